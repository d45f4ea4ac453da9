// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of place a file can be written to, one case each, shared by the tests of every
// writer's caller (the save dialog, the export, attenuator-cli --output): what the folder holds
// first, what the caller's process must be, and what the folder holds afterwards or the exact
// message. Standard C++ and POSIX only, so the command line's tests take it too.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace writer_kinds {

namespace fs = std::filesystem;

inline constexpr uid_t nobody = 65534;

inline std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void putFile(const fs::path& path, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

inline mode_t modeOf(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

// Every entry under a folder with its kind and mode, a regular file's bytes, a link's target.
using Snapshot = std::map<std::string, std::string>;

inline Snapshot snapshotOf(const fs::path& folder) {
    Snapshot entries;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const fs::path& path = entry->path();
        const mode_t mode = modeOf(path);
        std::string described = std::to_string(mode);
        if (S_ISLNK(mode))
            described += " -> " + fs::read_symlink(path, error).string();
        else if (S_ISREG(mode))
            described += ": " + contents(path);
        entries[path.lexically_relative(folder).string()] = described;
    }
    return entries;
}

inline bool holdsTemporaryFile(const Snapshot& entries) {
    for (const auto& [name, described] : entries)
        if (fs::path(name).filename().string().starts_with(".attenuator-"))
            return true;
    return false;
}

// A fresh folder open to every user (some kinds write as nobody), removed with what it holds.
struct Folder {
    Folder() {
        fs::create_directories(path);
        ::chmod(path.c_str(), 0777);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code error;
        ::umount2((path / "small").c_str(), MNT_DETACH);
        for (const char* locked : {"locked", "."})
            fs::permissions(path / locked, fs::perms::all, error);
        fs::remove_all(path, error);
    }
    const fs::path path =
        fs::temp_directory_path() / ("writer-kinds-" + std::to_string(std::random_device()()));
};

// What the caller's process must be while it writes.
enum class Process {
    AsItIs,
    Nobody,        // an ordinary user: root may write everything
    FileSizeLimit, // files of at most 1000 bytes, SIGXFSZ ignored as the programs do
    NoProc,        // /proc hidden under an empty file system
};

// The caller's own file name ("r.txt") stands for %f and the written path for %p; the folder
// written into is the case's `folder` within the test's folder.
struct Kind {
    const char* name;
    // Fills the test's folder around the file's name; false when the system forbids it.
    std::function<bool(const fs::path& folder, const std::string& file)> prepare =
        [](const fs::path&, const std::string&) { return true; };
    const char* folder = ".";
    Process process = Process::AsItIs;
    // A name of 255 bytes: the caller's name is padded to it.
    bool longestName = false;
    // The exact message, "%p" for the path written; empty when the write succeeds.
    std::string error = "";
    // After a successful write of `bytes`.
    std::function<void(const fs::path& folder, const std::string& file, const std::string& bytes)>
        check = [](const fs::path& folder, const std::string& file, const std::string& bytes) {
            EXPECT_EQ(contents(folder / file), bytes);
        };
};

inline std::string withPath(std::string pattern, const std::string& path) {
    const std::size_t at = pattern.find("%p");
    return at == std::string::npos ? pattern : pattern.replace(at, 2, path);
}

// The name `file` padded before its extension to the longest a folder takes, 255 bytes.
inline std::string longestNameLike(const std::string& file) {
    const std::string extension = fs::path(file).extension().string();
    return std::string(255 - extension.size(), 'n') + extension;
}

// Makes the caller's process what a kind asks while it lives; `ready` is false when the system
// forbids it (the case is then skipped).
class ProcessAs {
public:
    explicit ProcessAs(Process process)
        : process_(process) {
        switch (process) {
        case Process::AsItIs:
            break;
        case Process::Nobody:
            ready = ::setegid(nobody) == 0 && ::seteuid(nobody) == 0;
            break;
        case Process::FileSizeLimit: {
            ::getrlimit(RLIMIT_FSIZE, &previousLimit_);
            previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{.rlim_cur = 1000, .rlim_max = previousLimit_.rlim_max};
            ready = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            break;
        }
        case Process::NoProc:
            // This thread's own mount table, for the rest of the process.
            ready = ::unshare(CLONE_NEWNS) == 0 &&
                    ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") == 0;
            break;
        }
    }
    ProcessAs(const ProcessAs&) = delete;
    ProcessAs& operator=(const ProcessAs&) = delete;
    ~ProcessAs() {
        switch (process_) {
        case Process::AsItIs:
            break;
        case Process::Nobody:
            ::seteuid(0);
            ::setegid(0);
            break;
        case Process::FileSizeLimit:
            ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
            std::signal(SIGXFSZ, previousSignal_);
            break;
        case Process::NoProc:
            ::umount2("/proc", MNT_DETACH);
            break;
        }
    }

    bool ready = true;

private:
    Process process_;
    rlimit previousLimit_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

// A reader of a FIFO in a thread of its own: it takes what is written until the writer closes.
class FifoReader {
public:
    explicit FifoReader(const fs::path& fifo)
        : thread_([this, fifo] {
            const int end = ::open(fifo.c_str(), O_RDONLY);
            char buffer[4096];
            for (ssize_t got; (got = ::read(end, buffer, sizeof buffer)) > 0;)
                read_.append(buffer, static_cast<std::size_t>(got));
            ::close(end);
        }) {}
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    ~FifoReader() {
        if (thread_.joinable())
            thread_.detach();
    }
    // What it read, once the writer has closed.
    std::string taken() {
        thread_.join();
        return read_;
    }

private:
    std::string read_;
    std::thread thread_;
};

inline std::optional<FifoReader>& fifoReader() {
    static std::optional<FifoReader> reader;
    return reader;
}

inline const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all{
        {.name = "a new name"},
        {.name = "a file replaced whole keeps its mode 0600",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 putFile(folder / file, std::string(100000, 'o'), 0600);
                 return true;
             },
         .check =
             [](const fs::path& folder, const std::string& file, const std::string& bytes) {
                 EXPECT_EQ(contents(folder / file), bytes);
                 EXPECT_EQ(modeOf(folder / file), S_IFREG | 0600);
             }},
        {.name = "a link to a file of mode 0640 stays a link, the file gets the bytes",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 fs::create_directory(folder / "real");
                 putFile(folder / "real" / file, "old", 0640);
                 fs::create_symlink("real/" + file, folder / file);
                 return true;
             },
         .check =
             [](const fs::path& folder, const std::string& file, const std::string& bytes) {
                 EXPECT_EQ(fs::read_symlink(folder / file), "real/" + file);
                 EXPECT_EQ(contents(folder / "real" / file), bytes);
                 EXPECT_EQ(modeOf(folder / "real" / file), S_IFREG | 0640);
             }},
        {.name = "a dangling link makes the file it names",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 fs::create_symlink("made", folder / file);
                 return true;
             },
         .check =
             [](const fs::path& folder, const std::string& file, const std::string& bytes) {
                 EXPECT_EQ(fs::read_symlink(folder / file), "made");
                 EXPECT_EQ(contents(folder / "made"), bytes);
             }},
        {.name = "mode 0444 as an ordinary user is refused",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 putFile(folder / file, "old", 0444);
                 return ::chown((folder / file).c_str(), nobody, nobody) == 0;
             },
         .process = Process::Nobody,
         .error = "Cannot create file \"%p\". Отказано в доступе"},
        {.name = "a set-user-ID file loses the bit",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 putFile(folder / file, "old", 04755);
                 return true;
             },
         .check =
             [](const fs::path& folder, const std::string& file, const std::string& bytes) {
                 EXPECT_EQ(contents(folder / file), bytes);
                 EXPECT_EQ(modeOf(folder / file), S_IFREG | 0755);
             }},
        {.name = "a character device stays a device",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 // The null device, made here: whatever it is given it takes.
                 const fs::path device = folder / file;
                 if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                     return false;
                 const int opened = ::open(device.c_str(), O_WRONLY);
                 ::close(opened);
                 return opened >= 0;
             },
         .check =
             [](const fs::path& folder, const std::string& file, const std::string&) {
                 struct stat status {};
                 ASSERT_EQ(::lstat((folder / file).c_str(), &status), 0);
                 EXPECT_TRUE(S_ISCHR(status.st_mode));
                 EXPECT_EQ(status.st_rdev, makedev(1, 3));
             }},
        {.name = "a FIFO gives its reader the bytes",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 if (::mkfifo((folder / file).c_str(), 0644) != 0)
                     return false;
                 fifoReader().emplace(folder / file);
                 return true;
             },
         .check =
             [](const fs::path& folder, const std::string& file, const std::string& bytes) {
                 EXPECT_EQ(fifoReader()->taken(), bytes);
                 fifoReader().reset();
                 EXPECT_TRUE(S_ISFIFO(modeOf(folder / file)));
             }},
        {.name = "a folder as the target",
         .prepare = [](const fs::path& folder,
                       const std::string& file) { return fs::create_directory(folder / file); },
         .error = "Cannot create file \"%p\". Это каталог"},
        {.name = "a missing folder",
         .folder = "gone",
         .error = "Cannot create file \"%p\". Нет такого файла или каталога"},
        {.name = "a read-only folder as an ordinary user",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 fs::create_directory(folder / "locked");
                 putFile(folder / "locked" / file, "old", 0666);
                 return ::chmod((folder / "locked").c_str(), 0555) == 0;
             },
         .folder = "locked",
         .process = Process::Nobody,
         .error = "Cannot create file \"%p\". Отказано в доступе"},
        {.name = "a full small file system",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 const fs::path small = folder / "small";
                 fs::create_directory(small);
                 if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k,mode=0777") != 0)
                     return false;
                 putFile(small / file, "old");
                 return true;
             },
         .folder = "small",
         .error = "Stream write error \"%p\". На устройстве не осталось свободного места"},
        {.name = "a file-size limit",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 putFile(folder / file, "old");
                 return true;
             },
         .process = Process::FileSizeLimit,
         .error = "Stream write error \"%p\". Файл слишком велик"},
        {.name = "a name of 255 bytes", .longestName = true},
        {.name = "another user's link in a shared sticky folder is refused, as the kernel would",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 // The folder as /tmp is, the link planted there by another user.
                 fs::create_directory(folder / "home");
                 putFile(folder / "home" / file, "old");
                 fs::create_symlink(folder / "home" / file, folder / file);
                 return ::geteuid() == 0 && ::chmod(folder.c_str(), 01777) == 0 &&
                        ::lchown((folder / file).c_str(), nobody, nobody) == 0;
             },
         .error = "Cannot create file \"%p\". Отказано в доступе: символьная ссылка другого "
                  "пользователя в общем каталоге с битом sticky"},
        {.name = "no /proc",
         .prepare =
             [](const fs::path& folder, const std::string& file) {
                 putFile(folder / file, "old", 0640);
                 return true;
             },
         .process = Process::NoProc,
         .check =
             [](const fs::path& folder, const std::string& file, const std::string& bytes) {
                 EXPECT_EQ(contents(folder / file), bytes);
                 EXPECT_EQ(modeOf(folder / file), S_IFREG | 0640);
             }},
    };
    return all;
}

inline std::string testName(const testing::TestParamInfo<Kind>& info) {
    std::string name = info.param.name;
    for (char& character : name)
        if (!std::isalnum(static_cast<unsigned char>(character)))
            character = '_';
    return name;
}

inline void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// What a caller did: the path it wrote and the message it showed ("" for none).
struct Written {
    std::string path;
    std::string message;
};

// Runs a kind through a caller: `write` writes `bytes` into the folder under the file name
// through the caller, as its user would; `shown` is how the caller shows a writer's message.
// Call it as the whole body of a test: it skips the test where the system forbids the kind.
inline void
expectKind(const Kind& kind, const std::string& file, const std::string& bytes,
           const std::function<Written(const fs::path& into, const std::string& file)>& write,
           const std::function<std::string(const std::string&)>& shown) {
    Folder folder;
    const std::string name = kind.longestName ? longestNameLike(file) : file;
    if (!kind.prepare(folder.path, name))
        GTEST_SKIP() << "the system does not allow what the case needs";
    const fs::path into = kind.folder == std::string(".") ? folder.path : folder.path / kind.folder;
    const Snapshot before = snapshotOf(folder.path);
    Written written;
    {
        const ProcessAs process(kind.process);
        if (!process.ready)
            GTEST_SKIP() << "the system does not allow what the case needs";
        written = write(into, name);
    }
    const Snapshot after = snapshotOf(folder.path);
    EXPECT_FALSE(holdsTemporaryFile(after));
    if (!kind.error.empty()) {
        EXPECT_EQ(written.message, shown(withPath(kind.error, written.path)));
        EXPECT_EQ(after, before) << "a failure changes nothing";
        return;
    }
    EXPECT_EQ(written.message, "");
    EXPECT_EQ(written.path, (into / name).string());
    kind.check(into, name, bytes);
}

} // namespace writer_kinds
