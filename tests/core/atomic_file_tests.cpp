// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer, case by case: what the folder holds afterwards and the exact message of
// every failure. The reasons are the C library's Russian messages (glibc's ru.po).
#include "core/atomic_file.h"
#include "core/errors.h"
#include "tests/support/writer_kinds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <map>
#include <optional>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using writer_kinds::contents;
using writer_kinds::Folder;
using writer_kinds::holdsTemporaryFile;
using writer_kinds::modeOf;
using writer_kinds::nobody;
using writer_kinds::putFile;
using writer_kinds::Snapshot;
using writer_kinds::snapshotOf;

constexpr const char* newBytes = "new\r\n";

std::string fileErrorOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const core::FileError& error) {
        return error.message();
    }
    return "";
}

// What a case needs that the system may forbid (the case is then skipped).
enum class Ready { Yes, Forbidden };

struct WriterCase {
    const char* name;
    // Fills the folder; returns the path written, relative to the folder unless absolute.
    std::function<std::string(const fs::path& folder)> prepare;
    // In a child process just before the write (a user, a limit, a mount table of its own).
    std::function<Ready(const fs::path& folder)> inChild = nullptr;
    std::string bytes = newBytes;
    // The exact error, "%p" standing for the path written; empty when the write succeeds.
    std::string error = "";
    // What the folder holds after a successful write.
    std::function<void(const fs::path& folder)> check = [](const fs::path&) {};
};

std::string expectedError(std::string pattern, const std::string& path) {
    const std::size_t at = pattern.find("%p");
    return at == std::string::npos ? pattern : pattern.replace(at, 2, path);
}

// What a write did, seen where it ran.
struct Result {
    std::string error = {};
    Snapshot before = {};
    Snapshot after = {};
    bool forbidden = false;
};

std::string readAll(int descriptor) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

void sendAll(int descriptor, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.data() + sent, bytes.size() - sent);
        if (written <= 0)
            return;
        sent += static_cast<std::size_t>(written);
    }
}

std::string serialised(const Snapshot& entries) {
    std::string text;
    for (const auto& [name, described] : entries)
        text += std::to_string(name.size()) + ":" + name + std::to_string(described.size()) + ":" +
                described;
    return text;
}

std::string takeCounted(std::string_view& text) {
    const std::size_t colon = text.find(':');
    const std::size_t size = std::stoul(std::string(text.substr(0, colon)));
    std::string taken(text.substr(colon + 1, size));
    text.remove_prefix(colon + 1 + size);
    return taken;
}

Snapshot deserialised(std::string_view text) {
    Snapshot entries;
    while (!text.empty()) {
        std::string name = takeCounted(text);
        entries[name] = takeCounted(text);
    }
    return entries;
}

Result writeHere(const fs::path& folder, const std::string& path, const std::string& bytes) {
    Result result;
    result.before = snapshotOf(folder);
    result.error = fileErrorOf([&] { core::writeFileAtomically(path, bytes); });
    result.after = snapshotOf(folder);
    return result;
}

Result writeInChild(const WriterCase& row, const fs::path& folder, const std::string& path) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {.error = "no pipe"};
    // What the parent has buffered for standard output is its own, not the child's.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        ::close(channel[0]);
        if (row.inChild(folder) == Ready::Forbidden)
            _exit(2);
        const Result result = writeHere(folder, path, row.bytes);
        std::string message;
        for (const std::string& part :
             {result.error, serialised(result.before), serialised(result.after)})
            message += std::to_string(part.size()) + ":" + part;
        sendAll(channel[1], message);
        _exit(0);
    }
    ::close(channel[1]);
    const std::string message = readAll(channel[0]);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return {.forbidden = true};
    if (message.empty())
        return {.error = "the child died: status " + std::to_string(status)};
    std::string_view text = message;
    Result result;
    result.error = takeCounted(text);
    result.before = deserialised(takeCounted(text));
    result.after = deserialised(takeCounted(text));
    return result;
}

void PrintTo(const WriterCase& row, std::ostream* out) {
    *out << row.name;
}

class Writer : public testing::TestWithParam<WriterCase> {};

TEST_P(Writer, LeavesTheFolderAsTheCaseSays) {
    const WriterCase& row = GetParam();
    Folder folder;
    const std::string written = row.prepare(folder.path);
    if (written.empty())
        GTEST_SKIP() << "the system does not allow what the case needs";
    const std::string path =
        written.starts_with('/') || written == "-" ? written : (folder.path / written).string();
    const Result result = row.inChild != nullptr ? writeInChild(row, folder.path, path)
                                                 : writeHere(folder.path, path, row.bytes);
    if (result.forbidden)
        GTEST_SKIP() << "the system does not allow what the case needs";
    EXPECT_EQ(result.error, expectedError(row.error, path));
    EXPECT_FALSE(holdsTemporaryFile(result.after));
    if (!row.error.empty())
        EXPECT_EQ(result.after, result.before) << "a failure changes nothing";
    else
        row.check(folder.path);
}

// As an ordinary user: root is let write everything.
Ready asNobody(const fs::path&) {
    return ::setgid(nobody) == 0 && ::setuid(nobody) == 0 ? Ready::Yes : Ready::Forbidden;
}

// A seccomp filter, for good: the system refuses with `error` every `call` whose third argument
// has one of `bits` (every call when `bits` is 0).
Ready refusing(int call, unsigned bits, int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    if (bits == 0)
        filter[3] = BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0);
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                   ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0
               ? Ready::Yes
               : Ready::Forbidden;
}

// Opening an unnamed file refused with `error`, as a file system without them, an old kernel
// or a security module refuses it.
std::function<Ready(const fs::path&)> unnamedFilesRefusedWith(int error) {
    return [error](const fs::path&) {
        constexpr unsigned tmpfileBit = O_TMPFILE & ~O_DIRECTORY;
        return refusing(__NR_openat, tmpfileBit, error);
    };
}

// A file system without unnamed files, as far as this process can tell.
Ready withoutUnnamedFiles(const fs::path& folder) {
    return unnamedFilesRefusedWith(EOPNOTSUPP)(folder);
}

// Giving a file a second name refused (a security module, a file system without hard links).
Ready withoutHardLinks(const fs::path&) {
    return refusing(__NR_linkat, 0, EPERM);
}

Ready withFileSizeLimit(const fs::path&) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{.rlim_cur = 1000, .rlim_max = RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? Ready::Yes : Ready::Forbidden;
}

// A mount table of its own, so that what the case mounts is gone with the child.
bool ownMountTable() {
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

const std::string bigReport(200000, 'x');

// The test's folder made a shared one, as /tmp is: anyone may write, the sticky bit set, owned
// by root. A victim's file lies in a folder of its own beside the planted entries.
bool makeShared(const fs::path& folder) {
    fs::create_directory(folder / "home");
    putFile(folder / "home" / "victim.txt", "old", 0666);
    return ::geteuid() == 0 && ::chmod((folder / "home").c_str(), 0777) == 0 &&
           ::chmod(folder.c_str(), 01777) == 0;
}

// A link planted in the folder, owned by `owner`.
bool plantLink(const fs::path& folder, const std::string& name, const fs::path& target,
               uid_t owner) {
    fs::create_symlink(target, folder / name);
    return ::lchown((folder / name).c_str(), owner, owner) == 0;
}

void expectVictimUntouched(const fs::path& folder) {
    EXPECT_EQ(contents(folder / "home" / "victim.txt"), "old");
}

void expectVictimWritten(const fs::path& folder) {
    EXPECT_EQ(contents(folder / "home" / "victim.txt"), newBytes);
}

const std::string strangersLink =
    "Cannot create file \"%p\". Отказано в доступе: символьная ссылка другого пользователя в "
    "общем каталоге с битом sticky";
const std::string strangersFile = "Cannot create file \"%p\". Отказано в доступе: файл другого "
                                  "пользователя в общем каталоге с битом sticky";

// A log the process holds open for appending, as a shell's `exec >> log` does, for the rows
// that write to it by its descriptor's name.
int openLog(const fs::path& folder) {
    putFile(folder / "log", "old\n");
    static int log = -1;
    if (log >= 0)
        ::close(log);
    log = ::open((folder / "log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return log;
}

void expectLogAppended(const fs::path& folder) {
    EXPECT_EQ(snapshotOf(folder),
              Snapshot({{"log", std::to_string(S_IFREG | 0644) + ": old\nnew\r\n"}}));
}

// A /proc of the process's own, a file system of links /proc/self/fd/N that all name `decoy`.
Ready procNamingAnotherFile(const fs::path& folder) {
    if (!ownMountTable() || ::mount("tmpfs", "/proc", "tmpfs", 0, "size=64k") != 0)
        return Ready::Forbidden;
    fs::create_directories("/proc/self/fd");
    for (int descriptor = 0; descriptor < 64; ++descriptor)
        fs::create_symlink(folder / "decoy", "/proc/self/fd/" + std::to_string(descriptor));
    return Ready::Yes;
}

// Folders nested to some 3000 bytes of absolute name: with a link's text it passes PATH_MAX,
// though each name the system reads stays below it.
fs::path deepFolder(const fs::path& folder) {
    fs::path deep = folder;
    while (deep.string().size() < 3000)
        deep /= std::string(200, 'd');
    fs::create_directories(deep);
    return deep;
}

std::string longRelativeLink() {
    std::string text;
    for (int step = 0; step < 700; ++step)
        text += "./";
    return text + "r.txt";
}

const WriterCase writerCases[] = {
    {.name = "a new name",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"r.txt", std::to_string(S_IFREG | 0644) + ": new\r\n"}}));
         }},
    {.name = "a file replaced whole",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", std::string(1000, 'o'), 0600);
             return "r.txt";
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"r.txt", std::to_string(S_IFREG | 0600) + ": new\r\n"}}));
         }},
    {.name = "a link to a file of mode 0640: the link stays, the file gets the bytes",
     .prepare =
         [](const fs::path& folder) {
             fs::create_directory(folder / "real");
             putFile(folder / "real" / "r.txt", "old", 0640);
             fs::create_symlink("real/r.txt", folder / "link.txt");
             return "link.txt";
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(fs::read_symlink(folder / "link.txt"), "real/r.txt");
             EXPECT_EQ(contents(folder / "real" / "r.txt"), newBytes);
             EXPECT_EQ(modeOf(folder / "real" / "r.txt"), S_IFREG | 0640);
         }},
    {.name = "a dangling link: the file it names is made",
     .prepare =
         [](const fs::path& folder) {
             fs::create_symlink("made.txt", folder / "link.txt");
             return "link.txt";
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(fs::read_symlink(folder / "link.txt"), "made.txt");
             EXPECT_EQ(contents(folder / "made.txt"), newBytes);
         }},
    {.name = "a link to a link to a link",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old");
             fs::create_symlink("r.txt", folder / "1");
             fs::create_symlink(folder / "1", folder / "2");
             fs::create_symlink("2", folder / "3");
             return "3";
         },
     .check = [](const fs::path& folder) { EXPECT_EQ(contents(folder / "r.txt"), newBytes); }},
    {.name = "a loop of links",
     .prepare =
         [](const fs::path& folder) {
             fs::create_symlink("b", folder / "a");
             fs::create_symlink("a", folder / "b");
             return "a";
         },
     .error = "Cannot create file \"%p\". Слишком много уровней символьных ссылок"},
    {.name = "mode 0444 as an ordinary user: refused though the folder allows replacing",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "ro.txt", "old", 0444);
             ::chown((folder / "ro.txt").c_str(), nobody, nobody);
             return "ro.txt";
         },
     .inChild = asNobody,
     .error = "Cannot create file \"%p\". Отказано в доступе"},
    {.name = "another user's file, as root: it keeps its owner",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old", 0640);
             return ::geteuid() == 0 && ::chown((folder / "r.txt").c_str(), nobody, nobody) == 0
                        ? "r.txt"
                        : "";
         },
     .check =
         [](const fs::path& folder) {
             struct stat status {};
             ASSERT_EQ(::stat((folder / "r.txt").c_str(), &status), 0);
             EXPECT_EQ(status.st_uid, nobody);
             EXPECT_EQ(status.st_gid, nobody);
             EXPECT_EQ(status.st_mode, S_IFREG | 0640);
             EXPECT_EQ(contents(folder / "r.txt"), newBytes);
         }},
    {.name = "a set-user-ID file loses the bit",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "tool", "old", 06755);
             return "tool";
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(modeOf(folder / "tool"), S_IFREG | 0755);
             EXPECT_EQ(contents(folder / "tool"), newBytes);
         }},
    {.name = "a character device made with mknod stays a device",
     .prepare = [](const fs::path& folder) -> std::string {
         // The null device: whatever it is given it takes.
         const fs::path device = folder / "null";
         if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             return "";
         const int opened = ::open(device.c_str(), O_WRONLY);
         if (opened < 0)
             return "";
         ::close(opened);
         return "null";
     },
     .check =
         [](const fs::path& folder) {
             struct stat status {};
             ASSERT_EQ(::lstat((folder / "null").c_str(), &status), 0);
             EXPECT_TRUE(S_ISCHR(status.st_mode));
             EXPECT_EQ(status.st_rdev, makedev(1, 3));
         }},
    {.name = "the full device: written in place, the system's reason",
     .prepare = [](const fs::path&) { return "/dev/full"; },
     .error = "Stream write error \"%p\". На устройстве не осталось свободного места"},
    {.name = "standard output as \"-\"",
     .prepare = [](const fs::path&) { return "-"; },
     .inChild =
         [](const fs::path& folder) {
             const int file = ::open((folder / "out").c_str(), O_WRONLY | O_CREAT, 0644);
             return file >= 0 && ::dup2(file, STDOUT_FILENO) == STDOUT_FILENO ? Ready::Yes
                                                                              : Ready::Forbidden;
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"out", std::to_string(S_IFREG | 0644) + ": new\r\n"}}));
         }},
    {.name = "standard output as /dev/stdout, appending to a log",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "log", "old\n");
             return "/dev/stdout";
         },
     .inChild =
         [](const fs::path& folder) {
             const int file = ::open((folder / "log").c_str(), O_WRONLY | O_APPEND);
             return file >= 0 && ::dup2(file, STDOUT_FILENO) == STDOUT_FILENO ? Ready::Yes
                                                                              : Ready::Forbidden;
         },
     .check = [](const fs::path& folder) { EXPECT_EQ(contents(folder / "log"), "old\nnew\r\n"); }},
    {.name = "a folder as the target",
     .prepare =
         [](const fs::path& folder) {
             fs::create_directory(folder / "taken.txt");
             return "taken.txt";
         },
     .error = "Cannot create file \"%p\". Это каталог"},
    {.name = "a missing folder",
     .prepare = [](const fs::path&) { return "gone/r.txt"; },
     .error = "Cannot create file \"%p\". Нет такого файла или каталога"},
    {.name = "a file as the folder",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r", "old");
             return "r/x.txt";
         },
     .error = "Cannot create file \"%p\". Это не каталог"},
    {.name = "a read-only folder, as an ordinary user",
     .prepare =
         [](const fs::path& folder) {
             fs::create_directory(folder / "locked");
             putFile(folder / "locked" / "r.txt", "old", 0666);
             ::chmod((folder / "locked").c_str(), 0555);
             return "locked/r.txt";
         },
     .inChild = asNobody,
     .error = "Cannot create file \"%p\". Отказано в доступе"},
    {.name = "a name of 255 bytes",
     .prepare =
         [](const fs::path& folder) {
             const std::string name = std::string(251, 'n') + ".txt";
             putFile(folder / name, "old");
             return name;
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(contents(folder / (std::string(251, 'n') + ".txt")), newBytes);
         }},
    {.name = "a name of 256 bytes",
     .prepare = [](const fs::path&) { return std::string(252, 'n') + ".txt"; },
     .error = "Cannot create file \"%p\". Слишком длинное имя файла"},
    {.name = "a NUL in the name",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r", "old");
             return std::string("r\0.txt", 6);
         },
     .error = "Cannot create file \"%p\". Недопустимый аргумент"},
    {.name = "a full small file system",
     .prepare =
         [](const fs::path& folder) {
             fs::create_directory(folder / "small");
             return "small/r.txt";
         },
     .inChild =
         [](const fs::path& folder) {
             const fs::path small = folder / "small";
             if (!ownMountTable() ||
                 ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0)
                 return Ready::Forbidden;
             putFile(small / "r.txt", "old");
             return Ready::Yes;
         },
     .bytes = bigReport,
     .error = "Stream write error \"%p\". На устройстве не осталось свободного места"},
    {.name = "a file-size limit",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old");
             return "r.txt";
         },
     .inChild = withFileSizeLimit,
     .bytes = bigReport,
     .error = "Stream write error \"%p\". Файл слишком велик"},
    {.name = "no /proc, as root",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old", 0640);
             return "r.txt";
         },
     .inChild =
         [](const fs::path&) {
             return ownMountTable() && ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") == 0
                        ? Ready::Yes
                        : Ready::Forbidden;
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"r.txt", std::to_string(S_IFREG | 0640) + ": new\r\n"}}));
         }},
    {.name = "no unnamed files: a new name",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .inChild = withoutUnnamedFiles,
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"r.txt", std::to_string(S_IFREG | 0644) + ": new\r\n"}}));
         }},
    {.name = "no unnamed files: a file replaced keeps its mode",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old", 0640);
             return "r.txt";
         },
     .inChild = withoutUnnamedFiles,
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"r.txt", std::to_string(S_IFREG | 0640) + ": new\r\n"}}));
         }},
    {.name = "no unnamed files: a file-size limit leaves no hidden file",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old");
             return "r.txt";
         },
     .inChild =
         [](const fs::path& folder) {
             return withoutUnnamedFiles(folder) == Ready::Yes ? withFileSizeLimit(folder)
                                                              : Ready::Forbidden;
         },
     .bytes = bigReport,
     .error = "Stream write error \"%p\". Файл слишком велик"},
    {.name = "no unnamed files: a read-only folder as an ordinary user",
     .prepare =
         [](const fs::path& folder) {
             fs::create_directory(folder / "locked");
             ::chmod((folder / "locked").c_str(), 0555);
             return "locked/r.txt";
         },
     .inChild =
         [](const fs::path& folder) {
             return withoutUnnamedFiles(folder) == Ready::Yes ? asNobody(folder) : Ready::Forbidden;
         },
     .error = "Cannot create file \"%p\". Отказано в доступе"},
    {.name = "no /proc, as an ordinary user",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .inChild =
         [](const fs::path& folder) {
             if (!ownMountTable() || ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
                 return Ready::Forbidden;
             return asNobody(folder);
         },
     .check = [](const fs::path& folder) { EXPECT_EQ(contents(folder / "r.txt"), newBytes); }},
    {.name = "a stranger's link in a shared sticky folder, as root: refused",
     .prepare =
         [](const fs::path& folder) {
             return makeShared(folder) &&
                            plantLink(folder, "report.txt", folder / "home/victim.txt", nobody)
                        ? "report.txt"
                        : "";
         },
     .error = strangersLink},
    {.name = "a stranger's dangling link in a shared sticky folder: refused, nothing made",
     .prepare =
         [](const fs::path& folder) {
             return makeShared(folder) && plantLink(folder, "report.txt", "home/made.txt", nobody)
                        ? "report.txt"
                        : "";
         },
     .error = strangersLink},
    {.name = "a stranger's link in a shared folder further down the links: refused",
     .prepare =
         [](const fs::path& folder) {
             if (!makeShared(folder) ||
                 !plantLink(folder, "planted", folder / "home/victim.txt", nobody))
                 return "";
             fs::create_symlink(folder / "planted", folder / "home" / "mine.txt");
             return "home/mine.txt";
         },
     .error = strangersLink},
    {.name = "one's own link in a shared sticky folder, as an ordinary user: followed",
     .prepare =
         [](const fs::path& folder) {
             return makeShared(folder) &&
                            plantLink(folder, "report.txt", folder / "home/victim.txt", nobody)
                        ? "report.txt"
                        : "";
         },
     .inChild = asNobody,
     .check = expectVictimWritten},
    {.name = "the folder owner's link in a shared sticky folder, as an ordinary user: followed",
     .prepare =
         [](const fs::path& folder) {
             return makeShared(folder) &&
                            plantLink(folder, "report.txt", folder / "home/victim.txt", 0)
                        ? "report.txt"
                        : "";
         },
     .inChild = asNobody,
     .check = expectVictimWritten},
    {.name = "a stranger's link in a folder that is not sticky, as root: followed",
     .prepare =
         [](const fs::path& folder) {
             fs::create_directory(folder / "home");
             putFile(folder / "home" / "victim.txt", "old", 0666);
             return plantLink(folder, "report.txt", "home/victim.txt", nobody) ? "report.txt" : "";
         },
     .check = expectVictimWritten},
    {.name = "a stranger's file in a shared sticky folder, as root: refused",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "report.txt", "old", 0666);
             return makeShared(folder) &&
                            ::chown((folder / "report.txt").c_str(), nobody, nobody) == 0
                        ? "report.txt"
                        : "";
         },
     .error = strangersFile},
    {.name = "a stranger's FIFO in a shared sticky folder, as root: refused",
     .prepare =
         [](const fs::path& folder) {
             return makeShared(folder) && ::mkfifo((folder / "report").c_str(), 0666) == 0 &&
                            ::chown((folder / "report").c_str(), nobody, nobody) == 0
                        ? "report"
                        : "";
         },
     .error = strangersFile},
    {.name = "one's own file in a shared sticky folder, as an ordinary user: replaced",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "report.txt", "old", 0640);
             return makeShared(folder) &&
                            ::chown((folder / "report.txt").c_str(), nobody, nobody) == 0
                        ? "report.txt"
                        : "";
         },
     .inChild = asNobody,
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(contents(folder / "report.txt"), newBytes);
             EXPECT_EQ(modeOf(folder / "report.txt"), S_IFREG | 0640);
             expectVictimUntouched(folder);
         }},
    {.name = "/dev/fd/N appending to a log",
     .prepare = [](const fs::path& folder) { return "/dev/fd/" + std::to_string(openLog(folder)); },
     .check = expectLogAppended},
    {.name = "/proc/thread-self/fd/N appending to a log",
     .prepare =
         [](const fs::path& folder) {
             return "/proc/thread-self/fd/" + std::to_string(openLog(folder));
         },
     .check = expectLogAppended},
    {.name = "/proc/PID/fd/N of the writing process appending to a log",
     .prepare =
         [](const fs::path& folder) {
             return "/proc/" + std::to_string(::getpid()) + "/fd/" +
                    std::to_string(openLog(folder));
         },
     .check = expectLogAppended},
    {.name = "/proc/PID/fd/N of another process, as a shell's /proc/$$/fd/1: appended",
     .prepare =
         [](const fs::path& folder) {
             return "/proc/" + std::to_string(::getpid()) + "/fd/" +
                    std::to_string(openLog(folder));
         },
     // The child writes into the parent's descriptor.
     .inChild = [](const fs::path&) { return Ready::Yes; },
     .check = expectLogAppended},
    {.name = "a /proc of one's own naming another file: the written file gets the name",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "decoy", "decoy");
             return "r.txt";
         },
     .inChild = procNamingAnotherFile,
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"decoy", std::to_string(S_IFREG | 0644) + ": decoy"},
                                 {"r.txt", std::to_string(S_IFREG | 0644) + ": new\r\n"}}));
         }},
    {.name = "a long absolute name and a long relative link, as the system follows them",
     .prepare =
         [](const fs::path& folder) {
             const fs::path deep = deepFolder(folder);
             putFile(deep / "r.txt", "old");
             fs::create_symlink(longRelativeLink(), deep / "link");
             return (deep / "link").string();
         },
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(contents(deepFolder(folder) / "r.txt"), newBytes);
         }},
    {.name = "unnamed files refused with EPERM: a named temporary file",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old", 0640);
             return "r.txt";
         },
     .inChild = unnamedFilesRefusedWith(EPERM),
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"r.txt", std::to_string(S_IFREG | 0640) + ": new\r\n"}}));
         }},
    {.name = "unnamed files refused with ENOSYS: a named temporary file",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .inChild = unnamedFilesRefusedWith(ENOSYS),
     .check = [](const fs::path& folder) { EXPECT_EQ(contents(folder / "r.txt"), newBytes); }},
    {.name = "unnamed files refused with EINVAL: a named temporary file",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .inChild = unnamedFilesRefusedWith(EINVAL),
     .check = [](const fs::path& folder) { EXPECT_EQ(contents(folder / "r.txt"), newBytes); }},
    {.name = "unnamed files refused with EACCES: a named temporary file",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .inChild = unnamedFilesRefusedWith(EACCES),
     .check = [](const fs::path& folder) { EXPECT_EQ(contents(folder / "r.txt"), newBytes); }},
    {.name = "linking refused: a named temporary file, renamed",
     .prepare =
         [](const fs::path& folder) {
             putFile(folder / "r.txt", "old", 0640);
             return "r.txt";
         },
     .inChild = withoutHardLinks,
     .check =
         [](const fs::path& folder) {
             EXPECT_EQ(snapshotOf(folder),
                       Snapshot({{"r.txt", std::to_string(S_IFREG | 0640) + ": new\r\n"}}));
         }},
    {.name = "linking a new name refused: a named temporary file",
     .prepare = [](const fs::path&) { return "r.txt"; },
     .inChild = withoutHardLinks,
     .check = [](const fs::path& folder) { EXPECT_EQ(contents(folder / "r.txt"), newBytes); }},
};

INSTANTIATE_TEST_SUITE_P(AtomicFile, Writer, testing::ValuesIn(writerCases),
                         [](const testing::TestParamInfo<WriterCase>& info) {
                             std::string name = info.param.name;
                             for (char& character : name)
                                 if (!std::isalnum(static_cast<unsigned char>(character)))
                                     character = '_';
                             return name;
                         });

TEST(AtomicFile, AFifoWithAReaderGivesItTheBytesAndStaysAFifo) {
    Folder folder;
    const fs::path fifo = folder.path / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string read;
    std::thread reader([&] {
        const int end = ::open(fifo.c_str(), O_RDONLY);
        read = readAll(end);
        ::close(end);
    });
    const std::string error =
        fileErrorOf([&] { core::writeFileAtomically(fifo.string(), bigReport); });
    reader.join();
    EXPECT_EQ(error, "");
    EXPECT_EQ(read, bigReport);
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    EXPECT_EQ(snapshotOf(folder.path).size(), 1u);
}

// The kernel's own rule, where the machine has it on (fs.protected_symlinks = 1), refuses what
// the writer refuses: the shell's `>` through a stranger's link in a shared sticky folder.
TEST(AtomicFile, AStrangersLinkInASharedFolderIsRefusedAsTheKernelRefusesIt) {
    Folder folder;
    if (!makeShared(folder.path) ||
        !plantLink(folder.path, "report.txt", folder.path / "home/victim.txt", nobody))
        GTEST_SKIP() << "needs root";
    const std::string path = (folder.path / "report.txt").string();
    EXPECT_EQ(fileErrorOf([&] { core::writeFileAtomically(path, newBytes); }),
              expectedError(strangersLink, path));
    expectVictimUntouched(folder.path);
    if (contents("/proc/sys/fs/protected_symlinks") == "1\n") {
        const int opened = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        EXPECT_EQ(opened < 0 ? errno : 0, EACCES) << "the shell's > is refused";
        expectVictimUntouched(folder.path);
    }
}

// The messages of a process that has no descriptor left when its first write fails, then has
// them again: both Russian. Exits 0 when they are.
[[noreturn]] void reasonsWithoutDescriptorsThenWith() {
    const auto missingFolderError = [] {
        return fileErrorOf([] { core::writeFileAtomically("/nonexistent/r.txt", newBytes); });
    };
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    const rlimit none{.rlim_cur = static_cast<rlim_t>(lowestFree), .rlim_max = limit.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &none);
    const std::string withoutDescriptors = missingFolderError();
    ::setrlimit(RLIMIT_NOFILE, &limit);
    const std::string later = missingFolderError();
    std::fprintf(stderr, "%s\n%s\n", withoutDescriptors.c_str(), later.c_str());
    const std::string folder = "Cannot create file \"/nonexistent/r.txt\". ";
    std::exit(withoutDescriptors == folder + "Слишком много открытых файлов" &&
                      later == folder + "Нет такого файла или каталога"
                  ? 0
                  : 1);
}

// No descriptor left at the first failure (the C library could not load its messages then, and
// would not try again): the reasons are Russian all the same. Run in a process of its own,
// where no message has been asked for yet.
TEST(AtomicFileDeathTest, ReasonsAreRussianThoughNoDescriptorIsLeftAtTheFirstFailure) {
#ifdef ATTENUATOR_SANITIZED
    GTEST_SKIP() << "the sanitizers check an object's type through a pipe of their own, which a "
                    "process without a descriptor cannot open: run in the builds without them";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(reasonsWithoutDescriptorsThenWith(), testing::ExitedWithCode(0), "");
}

// A child that writes `bytes` to `path`, killed with SIGKILL `delay` after it has begun to
// write unless the delay is none; how long the write had gone on until then (or until its end)
// and whether the kill ended the child.
struct Kill {
    std::chrono::microseconds after;
    bool killed;
};

Kill killWhileWriting(const fs::path& path, const std::string& bytes,
                      std::optional<std::chrono::microseconds> delay) {
    int begun[2];
    if (::pipe(begun) != 0)
        return {};
    // What the parent has buffered for standard output is its own, not the child's.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        ::close(begun[0]);
        core::writeFileAtomically(path, [&](const std::function<void(std::string_view)>& write) {
            sendAll(begun[1], "w");
            constexpr std::size_t piece = 1 << 20;
            for (std::size_t at = 0; at < bytes.size(); at += piece)
                write(std::string_view(bytes).substr(at, piece));
        });
        _exit(0);
    }
    ::close(begun[1]);
    char signal = 0;
    const bool started = ::read(begun[0], &signal, 1) == 1;
    ::close(begun[0]);
    const auto start = std::chrono::steady_clock::now();
    if (started && delay) {
        std::this_thread::sleep_for(*delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {.after = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start),
            .killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
}

// Killed at random moments while it writes, the file is the old one or the new one, whole. A
// new name leaves nothing else. A replaced file killed in the microseconds between linking the
// new file under its hidden name and renaming that over the target leaves the new file, whole,
// under the hidden name beside the old one: no call links a file over an existing name, so no
// writer on Linux closes that moment; it is counted, never a torn or lost file.
TEST(AtomicFile, KilledAtRandomMomentsLeavesTheOldFileOrTheNewOneWhole) {
    Folder folder;
    const fs::path path = folder.path / "r.csv";
    const std::string old(100000, 'o');
    const std::string written(32 << 20, 'n');
    const Kill whole = killWhileWriting(path, written, std::nullopt);
    ASSERT_FALSE(whole.killed);
    ASSERT_EQ(contents(path), written);
    std::mt19937 moments(26);
    // Up to twice the time of a whole write: later writes meet the earlier ones' syncs, so
    // some are killed, some finish.
    std::uniform_int_distribution<long> delay(0, 2 * whole.after.count());
    int unfinished = 0;
    int betweenLinkAndRename = 0;
    for (int run = 0; run < 30; ++run) {
        const bool replacing = run % 2 == 0;
        if (replacing)
            putFile(path, old);
        else
            fs::remove(path);
        const Kill kill =
            killWhileWriting(path, written, std::chrono::microseconds(delay(moments)));
        std::map<std::string, std::string> left;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path))
            left[entry.path().filename().string()] = contents(entry.path());
        const auto target = left.find("r.csv");
        const bool finished = target != left.end() && target->second == written;
        EXPECT_TRUE(finished || kill.killed) << "run " << run << ": unfinished, never killed";
        if (target == left.end()) {
            EXPECT_FALSE(replacing) << "run " << run << ": the old file is lost";
            EXPECT_TRUE(left.empty()) << "run " << run << ": " << left.begin()->first;
            ++unfinished;
            continue;
        }
        EXPECT_TRUE(finished || (replacing && target->second == old)) << "run " << run;
        unfinished += !finished;
        left.erase(target);
        if (left.empty())
            continue;
        ++betweenLinkAndRename;
        EXPECT_TRUE(replacing && left.size() == 1 &&
                    left.begin()->first.starts_with(".attenuator-") &&
                    left.begin()->second == written)
            << "run " << run << ": " << left.begin()->first;
        fs::remove(folder.path / left.begin()->first);
    }
    // How the kills fell, for whoever reads the test's output.
    RecordProperty("killed before the end", unfinished);
    RecordProperty("killed between link and rename", betweenLinkAndRename);
    EXPECT_GT(unfinished + betweenLinkAndRename, 0) << "no kill landed while the file was written";
}

// A child that writes a large file where there are no unnamed files, sent `signalNumber` once
// its hidden file stands in the folder: the hidden file is removed, the old file kept, and the
// signal ends the child as it would have.
class EndedWhileWriting : public testing::TestWithParam<int> {};

TEST_P(EndedWhileWriting, RemovesTheHiddenFileAndKeepsTheOldOne) {
    Folder folder;
    const fs::path path = folder.path / "r.csv";
    putFile(path, "old");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The signal's own action, whatever the test runner left it.
        std::signal(GetParam(), SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, GetParam());
        ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
        if (withoutUnnamedFiles(folder.path) == Ready::Forbidden)
            _exit(2);
        core::writeFileAtomically(path.string(), std::string(256 << 20, 'n'));
        _exit(0);
    }
    bool hiddenSeen = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!hiddenSeen && std::chrono::steady_clock::now() < giveUp) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path))
            hiddenSeen = hiddenSeen || entry.path().filename().string().starts_with(".attenuator-");
    }
    if (hiddenSeen)
        ::kill(child, GetParam());
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no seccomp filter here";
    ASSERT_TRUE(hiddenSeen) << "the write went another way";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << status;
    EXPECT_EQ(snapshotOf(folder.path),
              Snapshot({{"r.csv", std::to_string(S_IFREG | 0644) + ": old"}}));
}

INSTANTIATE_TEST_SUITE_P(AtomicFile, EndedWhileWriting, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace
