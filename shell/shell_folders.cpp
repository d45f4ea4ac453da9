// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell_folders.h"

#include "toolkit/announcement.h"
#include "toolkit/dialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include <algorithm>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace toolkit {

namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
constexpr int indentWidth = 10;
constexpr int openRows = 8;
constexpr QSize smallIcon(16, 16);

const QString desktopName = QStringLiteral("Рабочий стол");
const QString computerName = QStringLiteral("Компьютер");

// What a screen reader says of a row: its name and its kind.
QString readAs(const QString& name, const QString& kind) {
    return name + ", " + kind;
}

// The drop-down's rows, each indented by its depth in the namespace.
class IndentedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(indentWidth * index.data(depthRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// An absolute path without "." or ".." steps; empty stays empty (the computer).
QString cleanFolderPath(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isVolumeRoot(const QString& path) {
    return path == QDir::rootPath() || QStorageInfo(path).rootPath() == path;
}

// True when `path` is `folder` or lies below it.
bool liesWithin(const QString& path, const QString& folder) {
    if (path == folder)
        return true;
    return path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

QString displayName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

#ifdef Q_OS_WIN
// A folder the shell knows by its id (the desktop, the documents); empty when it has none.
QString knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = cleanFolderPath(QDir::fromNativeSeparators(QString::fromWCharArray(path)));
    CoTaskMemFree(path);
    return folder;
}

// The name the shell shows for a folder or a drive, in the user's language ("Документы",
// "Локальный диск (C:)").
QString shellName(const QString& path) {
    SHFILEINFOW info{};
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    if (SHGetFileInfoW(native.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME) != 0 &&
        info.szDisplayName[0] != L'\0')
        return QString::fromWCharArray(info.szDisplayName);
    return displayName(path);
}
#endif

// The user's own folder under the desktop: the documents on Windows, the home folder here.
QString personalFolder() {
#ifdef Q_OS_WIN
    const QString documents = knownFolder(FOLDERID_Documents);
    if (QFileInfo(documents).isDir())
        return documents;
#endif
    return cleanFolderPath(QDir::homePath());
}

QString folderName(const QString& path) {
#ifdef Q_OS_WIN
    return shellName(path);
#else
    return displayName(path);
#endif
}

QString volumeName(const QStorageInfo& volume) {
#ifdef Q_OS_WIN
    return shellName(volume.rootPath());
#else
    return volume.displayName();
#endif
}

struct Volume {
    QString rootPath;
    QString name;
};

// The mounted volumes that are folders, by their root path, and the file system's root in any
// case: in a chroot or a container "/" need not be a mount point of its own.
QList<Volume> folderVolumes() {
    QList<Volume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            volumes.append({volume.rootPath(), volumeName(volume)});
    const QString root = QDir::rootPath();
    if (std::none_of(volumes.begin(), volumes.end(),
                     [&](const Volume& volume) { return volume.rootPath == root; }))
        volumes.append({root, root});
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return volumes;
}

} // namespace

ShellComboBox::ShellComboBox(QWidget* parent)
    : QComboBox(parent) {
    setMaxVisibleItems(openRows);
    setIconSize(smallIcon);
    view()->setIconSize(smallIcon);
    setItemDelegate(new IndentedRowDelegate(this));
    connect(this, &QComboBox::activated, this, &ShellComboBox::chooseEntry);
    setDesktopFolder(userDesktopFolder());
}

QString ShellComboBox::userDesktopFolder() {
#ifdef Q_OS_WIN
    const QString desktop = knownFolder(FOLDERID_Desktop);
#else
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
#endif
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

void ShellComboBox::setDesktopFolder(const QString& folder) {
    desktop_ = cleanFolderPath(folder);
    chooseFolder(desktop_);
}

void ShellComboBox::setShellListView(ShellListView* list) {
    list_ = list;
    // The folder reached by the list, as by the drop-down, is announced.
    connect(list_, &ShellListView::folderOpened, this, [this](const QString& path) {
        chooseFolder(path);
        announceChosen();
    });
    connect(list_, &ShellListView::upRequested, this, [this] {
        goUp();
        announceChosen();
    });
    list_->showFolder(folderPath());
}

QString ShellComboBox::folderPath() const {
    return chosen_;
}

void ShellComboBox::addEntry(const QIcon& icon, const QString& name, const QString& path,
                             int depth) {
    addItem(icon, name, path);
    setItemData(count() - 1, depth, depthRole);
}

void ShellComboBox::chooseFolder(const QString& path) {
    chosen_ = cleanFolderPath(path);
    if (isVisible())
        buildEntries();
    if (list_ != nullptr)
        list_->showFolder(chosen_);
}

void ShellComboBox::showEvent(QShowEvent* event) {
    buildEntries();
    QComboBox::showEvent(event);
}

void ShellComboBox::buildEntries() {
    clear();
    addEntry(icons_.icon(QFileIconProvider::Desktop), desktopName, desktop_, 0);
    addEntry(icons_.icon(QFileIconProvider::Computer), computerName, QString(), 1);
    for (const Volume& volume : folderVolumes())
        addEntry(icons_.icon(QFileIconProvider::Drive), volume.name, volume.rootPath, 2);
    const QString personal = personalFolder();
    if (personal != desktop_)
        addEntry(icons_.icon(QFileIconProvider::Folder), folderName(personal), personal, 1);
    const QFileInfoList desktopFolders = QDir(desktop_).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : desktopFolders)
        addEntry(icons_.icon(folder), folder.fileName(), cleanFolderPath(folder.filePath()), 1);
    if (!chosen_.isEmpty())
        addFolderChain(chosen_);
    setCurrentIndex(entryOf(chosen_));
}

// Inserts the folders from the nearest entry above `path` down to `path` itself.
void ShellComboBox::addFolderChain(const QString& path) {
    int anchor = -1;
    for (int index = 0; index < count(); ++index) {
        const QString entry = itemData(index, pathRole).toString();
        const bool nearer =
            anchor < 0 || entry.size() > itemData(anchor, pathRole).toString().size();
        if (!entry.isEmpty() && liesWithin(path, entry) && nearer)
            anchor = index;
    }
    if (anchor < 0) {
        addEntry(icons_.icon(QFileIconProvider::Folder), displayName(path), path, 1);
        return;
    }
    const QString anchorPath = itemData(anchor, pathRole).toString();
    const QStringList steps =
        QDir(anchorPath).relativeFilePath(path).split('/', Qt::SkipEmptyParts);
    QString folder = anchorPath;
    int depth = itemData(anchor, depthRole).toInt();
    int position = anchor;
    for (const QString& step : steps) {
        if (step == QLatin1String("."))
            continue;
        folder = cleanFolderPath(folder + '/' + step);
        insertItem(++position, icons_.icon(QFileIconProvider::Folder), step, folder);
        setItemData(position, ++depth, depthRole);
    }
}

int ShellComboBox::entryOf(const QString& path) const {
    // The computer is the only entry without a path; a folder's entry is its last one, the end
    // of its chain.
    for (int index = count() - 1; index >= 0; --index) {
        if (itemData(index, pathRole).toString() == path)
            return index;
    }
    return -1;
}

void ShellComboBox::chooseEntry(int index) {
    chooseFolder(itemData(index, pathRole).toString());
    announceChosen();
}

QString ShellComboBox::chosenName() const {
    if (chosen_.isEmpty())
        return computerName;
    return chosen_ == desktop_ ? desktopName : folderName(chosen_);
}

void ShellComboBox::announceChosen() {
    announce(this, "Папка " + chosenName());
}

void ShellComboBox::goUp() {
    const QString path = folderPath();
    if (path.isEmpty())
        chooseFolder(desktop_);
    else if (path == desktop_)
        return;
    else if (isVolumeRoot(path))
        chooseFolder(QString());
    else
        chooseFolder(QFileInfo(path).absolutePath());
}

FolderEntries::FolderEntries(QObject* parent)
    : QIdentityProxyModel(parent) {}

void FolderEntries::setListedFolder(const QModelIndex& folder) {
    listedFolder_ = folder;
}

int FolderEntries::rowCount(const QModelIndex& parent) const {
    // Qt's accessibility counts a list's rows at the top of its model, not at the folder the list
    // shows (and then reads the rows of that folder): the top answers for the folder.
    if (!parent.isValid() && listedFolder_.isValid() && listedFolder_.model() == sourceModel())
        return sourceModel()->rowCount(listedFolder_);
    return QIdentityProxyModel::rowCount(parent);
}

int FolderEntries::columnCount(const QModelIndex& parent) const {
    return sourceModel() != nullptr && sourceModel()->columnCount(mapToSource(parent)) > 0 ? 1 : 0;
}

QVariant FolderEntries::data(const QModelIndex& index, int role) const {
    if (role != Qt::AccessibleTextRole)
        return QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex entry = mapToSource(index);
    if (files == nullptr)
        return readAs(entry.data(Qt::DisplayRole).toString(), QStringLiteral("диск"));
    return readAs(files->fileName(entry),
                  files->isDir(entry) ? QStringLiteral("папка") : QStringLiteral("файл"));
}

ShellListView::ShellListView(QWidget* parent)
    : QListView(parent)
    , entries_(this) {
    files_.setIconProvider(&icons_);
    files_.setReadOnly(false);
    files_.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(smallIcon);
    setUniformItemSizes(true);
    // The selection stays shown, in its usual colours, when the list loses focus.
    QPalette shown = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        shown.setColor(QPalette::Inactive, role, shown.color(QPalette::Active, role));
    setPalette(shown);
    connect(this, &QAbstractItemView::doubleClicked, this, &ShellListView::openItem);
}

void ShellListView::showFolder(const QString& path) {
    folder_ = cleanFolderPath(path);
    if (isVisible())
        listFolder();
}

void ShellListView::showEvent(QShowEvent* event) {
    listFolder();
    QListView::showEvent(event);
}

void ShellListView::listFolder() {
    if (folder_.isEmpty()) {
        listVolumes();
        return;
    }
    if (entries_.sourceModel() != &files_) {
        files_.sort(0, Qt::AscendingOrder);
        entries_.setSourceModel(&files_);
    }
    if (model() != &entries_)
        setModel(&entries_);
    const QModelIndex listed = files_.setRootPath(folder_);
    entries_.setListedFolder(listed);
    setRootIndex(entries_.mapFromSource(listed));
}

void ShellListView::listVolumes() {
    volumes_.clear();
    for (const Volume& volume : folderVolumes()) {
        auto* item = new QStandardItem(icons_.icon(QFileIconProvider::Drive), volume.name);
        item->setData(volume.rootPath, pathRole);
        item->setEditable(false);
        volumes_.appendRow(item);
    }
    entries_.setSourceModel(&volumes_);
    entries_.setListedFolder({});
    if (model() != &entries_)
        setModel(&entries_);
}

void ShellListView::openItem(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QModelIndex source = entries_.mapToSource(index);
    if (source.model() == &volumes_) {
        emit folderOpened(source.data(pathRole).toString());
        return;
    }
    const QFileInfo entry = files_.fileInfo(source);
    if (entry.isDir())
        emit folderOpened(entry.absoluteFilePath());
    else
        openDocument(entry.absoluteFilePath());
}

void ShellListView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openItem(currentIndex());
        return;
    case Qt::Key_Backspace:
        emit upRequested();
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

ShellComboBox* addShellComboBox(QWidget* parent, int left, int top, int width, int height) {
    auto* combo = new ShellComboBox(parent);
    combo->setGeometry(left, top, width, height);
    return combo;
}

ShellListView* addShellListView(QWidget* parent, int left, int top, int width, int height) {
    auto* list = new ShellListView(parent);
    list->setGeometry(left, top, width, height);
    return list;
}

} // namespace toolkit
