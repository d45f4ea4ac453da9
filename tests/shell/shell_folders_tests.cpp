// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell_folders.h"
#include "toolkit/dialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using toolkit::ShellComboBox;
using toolkit::ShellListView;

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
const QStringList desktopNames{"A_folder", "b_folder", "c.txt", "z.txt"};

// The user's own folder under the desktop: the home folder, on Windows the documents.
QString personalFolder() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    return QDir::homePath();
#endif
}

// The drop-down and the list linked as in the save dialog, the desktop a temporary folder
// with two folders and two files.
class ShellFolders : public testing::Test {
protected:
    ShellFolders() {
        for (const char* folder : {"b_folder", "A_folder/inner"})
            QDir(desktop.path()).mkpath(folder);
        for (const char* file : {"z.txt", "c.txt"})
            QFile(desktop.filePath(file)).open(QIODevice::WriteOnly);
        combo->setDesktopFolder(desktop.path());
        combo->setShellListView(list);
        combo->setGeometry(0, 160, 177, 22);
        list->setGeometry(0, 0, 337, 153);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        toolkit::setDocumentOpener([this](const QString& path) { opened.append(path); });
    }
    ~ShellFolders() override { toolkit::setDocumentOpener({}); }

    QStringList names() const {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            shown.append(item(row).data().toString());
        return shown;
    }
    // The folder is read, and sorted, from the event loop.
    void expectListed(const QStringList& expected) {
        [&] { QTRY_COMPARE(names(), expected); }();
        EXPECT_EQ(names(), expected);
    }
    QModelIndex item(int row) const { return list->model()->index(row, 0, list->rootIndex()); }
    QModelIndex itemNamed(const QString& name) const { return item(names().indexOf(name)); }
    QModelIndex itemWithPath(const QString& path) const {
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            if (item(row).data(pathRole).toString() == path)
                return item(row);
        }
        return {};
    }
    void doubleClick(const QModelIndex& index) {
        [&] { QTRY_VERIFY(!list->visualRect(index).isEmpty()); }();
        const QPoint centre = list->visualRect(index).center();
        // A double-click follows the press of a first click on the same item.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
    void press(Qt::Key key) { QTest::keyClick(list, key); }
    QString dropDownPath(int row) const { return combo->itemData(row).toString(); }

    QTemporaryDir desktop;
    QWidget window;
    ShellComboBox* combo = new ShellComboBox(&window);
    ShellListView* list = new ShellListView(&window);
    QStringList opened;
};

TEST_F(ShellFolders, TheDropDownHoldsTheNamespaceRootedAtTheDesktop) {
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->folderPath(), desktop.path());
    EXPECT_EQ(combo->itemText(0), "Рабочий стол");
    EXPECT_EQ(combo->itemText(1), "Компьютер");
    EXPECT_EQ(dropDownPath(1), "");
    EXPECT_EQ(combo->itemData(1, depthRole), 1);
    EXPECT_EQ(dropDownPath(2), QDir::rootPath()); // the system's volume, under the computer
    EXPECT_EQ(combo->itemData(2, depthRole), 2);
    EXPECT_EQ(combo->itemText(combo->count() - 2), "A_folder");
    EXPECT_EQ(combo->itemText(combo->count() - 1), "b_folder");
    EXPECT_GE(combo->findData(personalFolder()), 0);
    EXPECT_EQ(combo->maxVisibleItems(), 8);
}

TEST_F(ShellFolders, TheListShowsFoldersThenFilesSortedWithIcons) {
    expectListed(desktopNames);
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(item(row).data(Qt::DecorationRole).value<QIcon>().isNull()) << row;
}

TEST_F(ShellFolders, OpeningFoldersMovesTheDropDownAndBackspaceGoesUp) {
    expectListed(desktopNames);
    doubleClick(itemNamed("A_folder"));
    EXPECT_EQ(combo->folderPath(), desktop.filePath("A_folder"));
    expectListed({"inner"});

    list->setCurrentIndex(item(0));
    press(Qt::Key_Return);
    const QString inner = desktop.filePath("A_folder/inner");
    EXPECT_EQ(combo->folderPath(), inner);
    EXPECT_EQ(combo->currentText(), "inner"); // shown below its parent
    EXPECT_EQ(combo->currentData(depthRole), 2);
    EXPECT_EQ(list->folder(), inner);

    press(Qt::Key_Backspace);
    EXPECT_EQ(combo->folderPath(), desktop.filePath("A_folder"));
    press(Qt::Key_Backspace);
    EXPECT_EQ(combo->folderPath(), desktop.path());
    press(Qt::Key_Backspace); // the desktop is the top
    EXPECT_EQ(combo->folderPath(), desktop.path());
}

TEST_F(ShellFolders, TheComputerListsTheVolumesAndHasNoPath) {
    QTest::keyClick(combo, Qt::Key_Home);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "Компьютер");
    EXPECT_EQ(combo->folderPath(), "");
    [&] { QTRY_VERIFY(itemWithPath(QDir::rootPath()).isValid()); }();
    const QModelIndex root = itemWithPath(QDir::rootPath());
    ASSERT_TRUE(root.isValid());
    list->setCurrentIndex(root);
    press(Qt::Key_Enter);
    EXPECT_EQ(combo->folderPath(), QDir::rootPath());
    press(Qt::Key_Backspace);
    EXPECT_EQ(combo->folderPath(), "");
    press(Qt::Key_Backspace);
    EXPECT_EQ(combo->folderPath(), desktop.path());
}

TEST_F(ShellFolders, AFolderOutsideTheDesktopIsShownBelowItsVolume) {
    QTemporaryDir elsewhere;
    const QString folder = QDir::cleanPath(elsewhere.path());
    combo->chooseFolder(folder);
    EXPECT_EQ(combo->folderPath(), folder);
    const int depth = folder.count('/');
    // The computer, the volume, then each step.
    EXPECT_EQ(combo->currentData(depthRole), 2 + depth);
    EXPECT_EQ(list->folder(), folder);
}

TEST_F(ShellFolders, OpeningAFileHandsItToItsViewer) {
    expectListed(desktopNames);
    doubleClick(itemNamed("c.txt"));
    EXPECT_EQ(opened, QStringList{desktop.filePath("c.txt")});
    EXPECT_EQ(combo->folderPath(), desktop.path());
}

TEST_F(ShellFolders, ANameIsRenamedInPlace) {
    expectListed(desktopNames);
    list->setFocus();
    list->setCurrentIndex(itemNamed("z.txt"));
    press(Qt::Key_F2);
    auto* editor = list->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "y.txt");
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the name from the event loop.
    QTRY_VERIFY(QFileInfo::exists(desktop.filePath("y.txt")));
    EXPECT_FALSE(QFileInfo::exists(desktop.filePath("z.txt")));
}

} // namespace
