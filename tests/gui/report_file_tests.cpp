// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "output/report_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/system_texts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using gui_test::contents;
using gui_test::putFile;

// The message of the file error that `write` raises, or "" when it raises none.
template <class Write> std::string fileErrorOf(Write write) {
    try {
        write();
    } catch (const core::FileError& error) {
        return error.message();
    }
    return "";
}

struct TextCase {
    const char* name;
    QStringList lines;
    QByteArray bytes; // code page 1251, from its table
};

const TextCase textCases[] = {
    {.name = "Cyrillic and ASCII",
     .lines = {"Аа Яя", "x = 1,5"},
     .bytes = "\xC0\xE0 \xDF\xFF\r\nx = 1,5\r\n"},
    {.name = "an empty line gives an empty line",
     .lines = {"a", "", "b"},
     .bytes = "a\r\n\r\nb\r\n"},
    {.name = "trailing empty line, as a fresh report has", .lines = {""}, .bytes = "\r\n"},
    {.name = "no lines, no bytes", .lines = {}, .bytes = ""},
    {.name = "Ё, ё, № and the euro sign have bytes",
     .lines = {"Ёё№€"},
     .bytes = "\xA8\xB8\xB9\x88\r\n"},
    {.name = "characters without a byte become one ? each",
     .lines = {"Ω中é", "a😀b", QString(QChar(0xD800)) + "c"},
     .bytes = "?\?\?\r\na?b\r\n?c\r\n"},
    {.name = "the control character SUB is its own byte",
     .lines = {QString(QChar(0x1A))},
     .bytes = "\x1A\r\n"},
};

TEST(ReportFile, LinesAreWrittenInCodePage1251EachEndedByCrLf) {
    QTemporaryDir folder;
    const QString path = folder.filePath("report.txt");
    for (const TextCase& row : textCases) {
        SCOPED_TRACE(row.name);
        report_file::writeReport(path, row.lines);
        EXPECT_EQ(contents(path), row.bytes);
    }
}

TEST(ReportFile, ReplacesAnExistingFileWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath("report.txt");
    putFile(path, "a much longer old content that must not survive\r\n");
    report_file::writeReport(path, {"new"});
    EXPECT_EQ(contents(path), "new\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.txt"});
}

QImage testPicture() {
    QImage image(682, 416, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    painter.drawLine(0, 415, 681, 0);
    painter.fillRect(10, 10, 30, 20, QColor(200, 30, 40));
    return image;
}

quint32 little32(const QByteArray& bytes, int offset) {
    quint32 value = 0;
    for (int byte = 3; byte >= 0; --byte)
        value = value << 8 | static_cast<quint8>(bytes[offset + byte]);
    return value;
}

quint16 little16(const QByteArray& bytes, int offset) {
    return static_cast<quint16>(static_cast<quint8>(bytes[offset]) |
                                static_cast<quint8>(bytes[offset + 1]) << 8);
}

TEST(ReportFile, TheBitmapIsAnUncompressedBmpWithFileAndInformationHeaders) {
    QTemporaryDir folder;
    const QString path = folder.filePath(".bmp");
    const QImage picture = testPicture();
    report_file::writeBitmap(path, picture);
    const QByteArray bytes = contents(path);
    // 24-bit rows of 682 × 3 = 2046 bytes, padded to 2048.
    const quint32 pixelBytes = 2048 * 416;
    ASSERT_EQ(bytes.size(), 14 + 40 + pixelBytes);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(little32(bytes, 2), 14 + 40 + pixelBytes); // file size
    EXPECT_EQ(little32(bytes, 10), 54u);                 // pixel offset
    EXPECT_EQ(little32(bytes, 14), 40u);                 // information header size
    EXPECT_EQ(little32(bytes, 18), 682u);
    EXPECT_EQ(little32(bytes, 22), 416u); // positive: rows bottom-up
    EXPECT_EQ(little16(bytes, 26), 1);    // planes
    EXPECT_EQ(little16(bytes, 28), 24);   // bits per pixel
    EXPECT_EQ(little32(bytes, 30), 0u);   // no compression
    QImage written(path, "BMP");
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), picture);
}

// A name the system refuses, in a folder holding "r.txt" ("old") and "r" ("cut"): the reason is
// the C library's Russian message for the error code, and nothing is written or replaced.
using gui_test::WindowsError;

struct RefusalCase {
    const char* name;
    QString fileName; // within the folder
    const char* reason;
    // On Windows the reason is the system's message for this error code.
    WindowsError windowsError = gui_test::pathNotFound;
    std::function<void(const QString& folder)> prepare = [](const QString&) {};
};

std::string reasonOf(const RefusalCase& refusal) {
    return gui_test::systemReason(refusal.reason, refusal.windowsError).toStdString();
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesThePathAndTheSystemsReasonAndWritesNothing) {
#ifdef _WIN32
    if (GetParam().windowsError == gui_test::variesOnWindows)
        GTEST_SKIP() << "the reason differs between Windows versions and wine";
#endif
    QTemporaryDir folder;
    putFile(folder.filePath("r.txt"), "old");
    putFile(folder.filePath("r"), "cut");
    GetParam().prepare(folder.path());
    const QString path = folder.path() + "/" + GetParam().fileName;
    // The path as the user reads it, with the system's separators.
    const std::string expected = "Cannot create file \"" +
                                 QDir::toNativeSeparators(path).toStdString() + "\". " +
                                 reasonOf(GetParam());
    EXPECT_EQ(fileErrorOf([&] { report_file::writeReport(path, {"a"}); }), expected);
    EXPECT_EQ(fileErrorOf([&] { report_file::writeBitmap(path, testPicture()); }), expected);
    EXPECT_EQ(contents(folder.filePath("r.txt")), "old");
    EXPECT_EQ(contents(folder.filePath("r")), "cut");
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(files, QStringList({"r", "r.txt"}));
}

const RefusalCase refusalCases[] = {
    {.name = "vanished folder",
     .fileName = "gone/r.txt",
     .reason = "Нет такого файла или каталога",
     .windowsError = gui_test::pathNotFound},
    {.name = "name of an existing folder",
     .fileName = "taken.txt",
     .reason = "Это каталог",
     .windowsError = gui_test::accessDenied,
     .prepare = [](const QString& folder) { QDir(folder).mkdir("taken.txt"); }},
    {.name = "NUL in the name, the cut name existing",
     .fileName = QString("r") + QChar(0) + ".txt",
     .reason = "Недопустимый аргумент",
     .windowsError = gui_test::invalidName},
    {.name = "NUL in the name, the cut name free",
     .fileName = QString("new") + QChar(0) + ".txt",
     .reason = "Недопустимый аргумент",
     .windowsError = gui_test::invalidName},
    {.name = "252 letters and the extension",
     .fileName = QString(252, 'n') + ".txt",
     .reason = "Слишком длинное имя файла",
     .windowsError = gui_test::variesOnWindows},
    {.name = "a file given as the folder",
     .fileName = "r/x.txt",
     .reason = "Это не каталог",
     .windowsError = gui_test::pathNotFound},
};

INSTANTIATE_TEST_SUITE_P(ReportFile, Refusal, testing::ValuesIn(refusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return QString(info.param.name)
                                 .replace(QRegularExpression("[^A-Za-z0-9]"), "_")
                                 .toStdString();
                         });

#ifndef _WIN32
// Runs `body` in a child process; its exit code, or -1 when it did not exit by itself.
int exitCodeInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The immutable file and the mounted file systems need the privileges to make them; where the
// system refuses those, the test is skipped.
bool makeImmutable(const QString& path, bool immutable) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    int flags = 0;
    bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

TEST(ReportFile, AnImmutableFileIsRefusedWithTheSystemsReason) {
    QTemporaryDir folder;
    const QString path = folder.filePath("r.txt");
    putFile(path, "old");
    if (!makeImmutable(path, true))
        GTEST_SKIP() << "no immutable files here";
    const std::string error = fileErrorOf([&] { report_file::writeReport(path, {"a"}); });
    makeImmutable(path, false);
    EXPECT_EQ(error, "Cannot create file \"" + path.toStdString() + "\". Операция не позволена");
    EXPECT_EQ(contents(path), "old");
}

// A file system mounted over the folder, in a child process with a mount table of its own.
struct MountCase {
    const char* name;
    unsigned long flags;
    const char* options;
    const char* reason;
};

// 0 when a save into the mounted file system is refused with the case's reason, 1 when not, 2
// when no such file system can be mounted.
int saveIntoMountedFileSystem(const QString& folder, const MountCase& mounted) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", mounted.flags,
                mounted.options) != 0)
        return 2;
    const QString path = folder + "/r.txt";
    const std::string error = fileErrorOf([&] { report_file::writeReport(path, {"a"}); });
    return error == "Cannot create file \"" + path.toStdString() + "\". " + mounted.reason ? 0 : 1;
}

class MountedRefusal : public testing::TestWithParam<MountCase> {};

TEST_P(MountedRefusal, GivesTheSystemsReason) {
    QTemporaryDir folder;
    const int exitCode =
        exitCodeInChild([&] { return saveIntoMountedFileSystem(folder.path(), GetParam()); });
    if (exitCode == 2)
        GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(exitCode, 0);
}

const MountCase mountCases[] = {
    {.name = "read_only",
     .flags = MS_RDONLY,
     .options = "size=64k",
     .reason = "Файловая система доступна только для чтения"},
    {.name = "no_inode_left",
     .flags = 0,
     .options = "size=64k,nr_inodes=1",
     .reason = "На устройстве не осталось свободного места"},
};

INSTANTIATE_TEST_SUITE_P(ReportFile, MountedRefusal, testing::ValuesIn(mountCases),
                         [](const testing::TestParamInfo<MountCase>& info) {
                             return std::string(info.param.name);
                         });

// In a child process, as a user without the right to write into `folder` (root gives up its
// rights first): 0 when the save is refused with the reason, 1 when not, 2 when the rights
// cannot be given up.
int saveWithoutPermission(const QString& folder) {
    constexpr uid_t nobody = 65534;
    if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
        return 2;
    const QString path = folder + "/r.txt";
    const std::string error = fileErrorOf([&] { report_file::writeReport(path, {"a"}); });
    return error == "Cannot create file \"" + path.toStdString() + "\". Отказано в доступе" ? 0 : 1;
}

TEST(ReportFile, AFolderWithoutWritePermissionIsRefusedWithTheSystemsReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
    const int exitCode = exitCodeInChild([&] { return saveWithoutPermission(folder.path()); });
    if (exitCode == 2)
        GTEST_SKIP() << "the rights cannot be given up here";
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

#else
// Immutable files, mount namespaces and giving up root's rights are Linux's.
TEST(ReportFile, AnImmutableFileIsRefusedWithTheSystemsReason) {
    GTEST_SKIP() << "no immutable flag on Windows";
}
TEST(ReportFile, MountedRefusalsGiveTheSystemsReason) {
    GTEST_SKIP() << "no mount namespaces on Windows";
}
TEST(ReportFile, AFolderWithoutWritePermissionIsRefusedWithTheSystemsReason) {
    GTEST_SKIP() << "no setuid on Windows to give up the rights";
}
#endif

TEST(ReportFile, TheLongestNameIsTaken) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString(251, 'n') + ".txt");
    report_file::writeReport(path, {"a"});
    EXPECT_EQ(contents(path), "a\r\n");
}

#ifndef _WIN32
TEST(ReportFile, AReplacedFileKeepsItsPermissionsAndALinkKeepsPointingAtIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath("r.txt");
    putFile(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(path, folder.filePath("link.txt")));
    report_file::writeReport(folder.filePath("link.txt"), {"new"});
    EXPECT_EQ(contents(path), "new\r\n");
    EXPECT_TRUE(QFileInfo(folder.filePath("link.txt")).isSymLink());
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// Run in a child process: a file-size limit makes the write fail after the file was created.
int writeOverTheLimit(const QString& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{.rlim_cur = 100, .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    const QStringList lines(200, "Затухание 1,04209251749556 дБ");
    const std::string error = fileErrorOf([&] { report_file::writeReport(path, lines); });
    return error == "Stream write error \"" + path.toStdString() + "\". Файл слишком велик" ? 0 : 1;
}

TEST(ReportFile, AWriteFailingPartWayLeavesTheOldFileWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath("report.txt");
    putFile(path, "old\r\n");
    const int exitCode = exitCodeInChild([&] { return writeOverTheLimit(path); });
    EXPECT_EQ(exitCode, 0) << "-1: killed; 1: not the message with the reason; 3: no limit";
    EXPECT_EQ(contents(path), "old\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.txt"});
}
#else
// Windows' links are shell shortcuts, and it has no file-size limit.
TEST(ReportFile, AReplacedFileKeepsItsPermissionsAndALinkKeepsPointingAtIt) {
    GTEST_SKIP() << "no POSIX permissions or symbolic links from QFile::link on Windows";
}
TEST(ReportFile, AWriteFailingPartWayLeavesTheOldFileWhole) {
    GTEST_SKIP() << "no file-size limit (RLIMIT_FSIZE) on Windows";
}
#endif

} // namespace
