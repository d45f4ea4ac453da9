// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shell folder controls: a drop-down of the shell namespace rooted at the desktop, and the
// list of the chosen folder's folders and files linked to it. A place without a file-system
// path (the computer) has an empty path.

#include <QComboBox>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QListView>
#include <QStandardItemModel>

namespace toolkit {

class ShellListView;

// The desktop at the top; under it the computer (its mounted volumes, on Windows its drives,
// beneath it), the home folder (on Windows the documents) and the desktop's own folders; the chosen
// folder with the folders that lead to it. The entries (icons, volumes, folders) are built when the
// drop-down is shown, not before.
class ShellComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ShellComboBox(QWidget* parent = nullptr);

    // The user's desktop folder (on Windows the shell's), else the home folder.
    static QString userDesktopFolder();
    // Roots the namespace at `folder` and chooses it.
    void setDesktopFolder(const QString& folder);

    // Lists the chosen place in `list` and follows the folders opened there.
    void setShellListView(ShellListView* list);

    // The chosen folder's file-system path; empty for the computer or when nothing is chosen.
    QString folderPath() const;
    // Chooses a folder, or the computer for an empty path, and lists it.
    void chooseFolder(const QString& path);
    // One level up: the desktop is the top; a volume's root goes up to the computer, the
    // computer to the desktop.
    void goUp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildEntries();
    void addEntry(const QIcon& icon, const QString& name, const QString& path, int depth);
    void addFolderChain(const QString& path);
    void chooseEntry(int index);
    // The chosen place as the drop-down names it.
    QString chosenName() const;
    // "Папка …": where the user's choice in the drop-down or the list has led.
    void announceChosen();
    int entryOf(const QString& path) const;

    QString desktop_;
    QString chosen_;
    ShellListView* list_ = nullptr;
    QFileIconProvider icons_;
};

// A folder's entries in one column, its name (the file system model's other columns, which the
// list never shows, would be cells without a view to a screen reader); each reads as its name
// and its kind ("Отчеты, папка", "заметки.txt, файл", a volume "…, диск").
class FolderEntries : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit FolderEntries(QObject* parent);
    // The folder of the source that the list shows.
    void setListedFolder(const QModelIndex& folder);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPersistentModelIndex listedFolder_;
};

// Sorted, with icons; names are renamed in place (F2 or a click on the selected item); the
// selection stays shown without focus. Double-click or Enter opens a folder or a volume
// (reported by folderOpened) or hands a file to its viewer; Backspace asks to go up. A folder
// is read when the list is shown.
class ShellListView : public QListView {
    Q_OBJECT
public:
    explicit ShellListView(QWidget* parent = nullptr);

    // Lists a folder, or the computer's volumes for an empty path.
    void showFolder(const QString& path);
    const QString& folder() const { return folder_; }

signals:
    void folderOpened(const QString& path);
    void upRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void listFolder();
    void openItem(const QModelIndex& index);
    void listVolumes();

    QFileIconProvider icons_;
    QFileSystemModel files_;
    QStandardItemModel volumes_;
    FolderEntries entries_;
    QString folder_;
};

ShellComboBox* addShellComboBox(QWidget* parent, int left, int top, int width, int height);
ShellListView* addShellListView(QWidget* parent, int left, int top, int width, int height);

} // namespace toolkit
