// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The writer on Linux: the new file is an unnamed file (O_TMPFILE) in the target's folder, given
// its name by linkat once it is whole and on the disk; where the file system or a missing /proc
// refuses that, a file under a fresh hidden name, renamed over the target.
#include "core/atomic_file.h"

#include "core/system_reason.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <linux/magic.h>
#include <locale.h>
#include <mutex>
#include <optional>
#include <random>
#include <string.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>

namespace core {

namespace {

// The Russian locale with its message catalogue loaded, or none where it is not installed.
// The C library remembers a locale or a catalogue it once failed to open (no descriptor left,
// say) for the rest of the process, so both are loaded at start-up, before any failure; some
// 0.13 ms.
locale_t loadRussianMessages() {
    const locale_t russian =
        newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ru_RU.UTF-8", locale_t(nullptr));
    if (russian != locale_t(nullptr))
        strerror_l(EPERM, russian);
    return russian;
}

const locale_t russianMessages = loadRussianMessages();

} // namespace

std::string systemReason(int errorNumber) {
    if (russianMessages != locale_t(nullptr))
        return strerror_l(errorNumber, russianMessages);
    // The C locale is built in: it needs no file.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strerror_l(errorNumber, english);
}

namespace {

[[noreturn]] void failToCreate(const std::string& path, int errorNumber) {
    core::failToCreate(path, systemReason(errorNumber));
}

[[noreturn]] void failToWrite(const std::string& path, int errorNumber) {
    core::failToWrite(path, systemReason(errorNumber));
}

class Descriptor {
public:
    explicit Descriptor(int number)
        : number_(number) {}
    Descriptor(Descriptor&& other) noexcept
        : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }
    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Every byte, however many calls the system takes for them; false, with errno, when it refuses.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void writeInPlace(const std::string& path, int descriptor, const ByteSource& bytes) {
    bytes([&](std::string_view piece) {
        if (!writeAll(descriptor, piece))
            failToWrite(path, errno);
    });
}
// A name split at its last "/": the folder ("." for none) and the name within it.
struct Place {
    std::string folder;
    std::string name;
};

Place placeOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return {".", std::string(name)};
    return {slash == 0 ? "/" : std::string(name.substr(0, slash)),
            std::string(name.substr(slash + 1))};
}

bool isProcfs(int descriptor) {
    struct statfs system {};
    return ::fstatfs(descriptor, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char character) {
        return character >= '0' && character <= '9';
    });
}

std::optional<int> numberOf(std::string_view digits) {
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0)
        return std::nullopt;
    return number;
}

// The process's own descriptor that a name stands for by its text alone, /proc there or not:
// /dev/fd/N, /proc/self/fd/N, /proc/thread-self/fd/N, /proc/PID/fd/N with this process's PID.
std::optional<int> ownDescriptorNamed(std::string_view name) {
    const std::string ownFolder = "/proc/" + std::to_string(::getpid()) + "/fd/";
    for (const std::string_view folder :
         {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
          std::string_view("/proc/thread-self/fd/"), std::string_view(ownFolder)}) {
        if (name.starts_with(folder) && allDigits(name.substr(folder.size())))
            return numberOf(name.substr(folder.size()));
    }
    return std::nullopt;
}

// The process whose descriptors a folder of procfs lists (…/PID/fd, …/PID/task/TID/fd), or none
// when the folder is none of these or its name cannot be told.
std::optional<int> processListedBy(int folder) {
    std::array<char, PATH_MAX> target{};
    const std::string byProc = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t length = ::readlink(byProc.c_str(), target.data(), target.size() - 1);
    if (length <= 0)
        return std::nullopt;
    std::string_view name(target.data(), static_cast<std::size_t>(length));
    if (!name.ends_with("/fd"))
        return std::nullopt;
    name.remove_suffix(3);
    if (const std::size_t task = name.rfind("/task/"); task != std::string_view::npos)
        name = name.substr(0, task);
    const std::string_view process = name.substr(name.rfind('/') + 1);
    return allDigits(process) ? numberOf(process) : std::nullopt;
}

// Where a name leads once its symbolic links are followed: a name in an open folder (`status`
// set when something has that name), one of the process's own descriptors, or another
// process's descriptor as procfs lists it, which is opened through its link.
struct Destination {
    Descriptor folder{-1};
    std::string name = {};
    std::optional<struct stat> status = {};
    std::optional<int> ownDescriptor = {};
    bool otherProcessDescriptor = false;
};

// A folder anyone may write into, with the sticky bit: there the kernel protects its users from
// each other (fs.protected_symlinks, fs.protected_regular, fs.protected_fifos), and the writer
// applies the same rules whatever the machine's settings. An entry is the caller's or the
// folder owner's, or it is refused.
void refuseStrangersInShared(const std::string& path, int folder, const struct stat& entry,
                             std::string_view what) {
    struct stat shared {};
    if (::fstat(folder, &shared) != 0)
        failToCreate(path, errno);
    const bool protects = (shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0;
    if (protects && entry.st_uid != shared.st_uid && entry.st_uid != ::geteuid())
        core::failToCreate(path, systemReason(EACCES) + ": " + std::string(what) +
                                     " другого пользователя в общем каталоге с битом sticky");
}

Destination followLinks(const std::string& path) {
    // As many links as the system itself follows in one name.
    constexpr int maxLinks = 40;
    // The name still to follow and the folder it is read from.
    std::string name = path;
    Descriptor from(-1);
    for (int links = 0;; ++links) {
        if (name.starts_with('/'))
            if (const std::optional<int> descriptor = ownDescriptorNamed(name))
                return {.ownDescriptor = descriptor};
        const Place place = placeOf(name);
        Destination destination{
            .folder = Descriptor(::openat(from.isOpen() ? from.number() : AT_FDCWD,
                                          place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
            .name = place.name};
        if (!destination.folder.isOpen())
            failToCreate(path, errno);
        const int folder = destination.folder.number();
        if (place.name.empty())
            failToCreate(path, path.empty() ? ENOENT : EISDIR);
        struct stat status {};
        if (::fstatat(folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                failToCreate(path, errno);
            return destination;
        }
        if (!S_ISLNK(status.st_mode)) {
            destination.status = status;
            return destination;
        }
        if (isProcfs(folder) && allDigits(place.name)) {
            const std::optional<int> process = processListedBy(folder);
            if (process == ::getpid())
                return {.ownDescriptor = numberOf(place.name)};
            destination.otherProcessDescriptor = true;
            return destination;
        }
        refuseStrangersInShared(path, folder, status, "символьная ссылка");
        if (links == maxLinks)
            failToCreate(path, ELOOP);
        std::array<char, PATH_MAX> target{};
        const ssize_t length =
            ::readlinkat(folder, place.name.c_str(), target.data(), target.size());
        if (length < 0)
            failToCreate(path, errno);
        if (static_cast<std::size_t>(length) == target.size())
            failToCreate(path, ENAMETOOLONG);
        // A relative link is read from the link's own folder.
        name.assign(target.data(), static_cast<std::size_t>(length));
        from = std::move(destination.folder);
    }
}

std::string freshHiddenName() {
    thread_local std::mt19937_64 numbers{std::random_device{}()};
    std::string name = ".attenuator-";
    for (std::uint64_t value = numbers(); value != 0; value /= 36)
        name += "0123456789abcdefghijklmnopqrstuvwxyz"[value % 36];
    return name;
}

// The hidden name of a temporary file while it has one. SIGINT, SIGTERM and SIGHUP, where they
// would end the process, remove it first; one name at a time, so writers in several threads
// wait for each other here.
class RemovedOnSignal {
public:
    RemovedOnSignal(int folder, const std::string& name);
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;
    ~RemovedOnSignal();

private:
    static void removeAndEnd(int signalNumber);

    static constexpr std::array endingSignals{SIGINT, SIGTERM, SIGHUP};
    static inline std::mutex oneAtATime;
    static inline int folder_ = -1;
    static inline std::array<char, NAME_MAX + 1> name_{};
    static inline std::atomic<bool> armed_{false};
    static_assert(std::atomic<bool>::is_always_lock_free);

    std::lock_guard<std::mutex> lock_{oneAtATime};
    std::array<bool, endingSignals.size()> installed_{};
};

RemovedOnSignal::RemovedOnSignal(int folder, const std::string& name) {
    folder_ = folder;
    name.copy(name_.data(), name_.size() - 1);
    name_[std::min(name.size(), name_.size() - 1)] = '\0';
    armed_.store(true);
    for (std::size_t index = 0; index < endingSignals.size(); ++index) {
        struct sigaction current {};
        if (::sigaction(endingSignals[index], nullptr, &current) != 0 ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction removing {};
        removing.sa_handler = &RemovedOnSignal::removeAndEnd;
        sigemptyset(&removing.sa_mask);
        installed_[index] = ::sigaction(endingSignals[index], &removing, nullptr) == 0;
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    armed_.store(false);
    for (std::size_t index = 0; index < endingSignals.size(); ++index) {
        if (!installed_[index])
            continue;
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        ::sigaction(endingSignals[index], &fallback, nullptr);
    }
}

void RemovedOnSignal::removeAndEnd(int signalNumber) {
    if (armed_.load())
        ::unlinkat(folder_, name_.data(), 0);
    // The signal again, now with its own action: it ends the process once this handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signalNumber, &fallback, nullptr);
    ::raise(signalNumber);
}

// A hidden name in the folder that is removed again unless it is renamed away.
class HiddenName {
public:
    explicit HiddenName(int folder)
        : folder_(folder) {}
    HiddenName(const HiddenName&) = delete;
    HiddenName& operator=(const HiddenName&) = delete;
    ~HiddenName() {
        if (taken_)
            ::unlinkat(folder_, name_.c_str(), 0);
    }

    // Gives `create` fresh names until one is free; false, with errno, when it fails otherwise.
    template <class Create> bool take(Create create) {
        for (;;) {
            name_ = freshHiddenName();
            removal_.emplace(folder_, name_);
            if (create(name_.c_str())) {
                taken_ = true;
                return true;
            }
            const int error = errno;
            removal_.reset();
            if (error != EEXIST) {
                errno = error;
                return false;
            }
        }
    }
    // Renames the file to `name`, replacing what had that name; false, with errno, on failure.
    bool renameTo(const std::string& name) {
        if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0)
            return false;
        taken_ = false;
        return true;
    }

private:
    int folder_;
    std::string name_;
    bool taken_ = false;
    std::optional<RemovedOnSignal> removal_;
};

// A replaced file's owner, where the writer may give it (root may; another user may keep the
// group of a file they belong to), and its permissions without set-user-ID and set-group-ID.
bool takeOwnerAndPermissions(int file, const struct stat* replaced) {
    if (replaced == nullptr)
        return true;
    if (::fchown(file, replaced->st_uid, replaced->st_gid) != 0 &&
        ::fchown(file, static_cast<uid_t>(-1), replaced->st_gid) != 0) {
        // The file stays the writer's own.
    }
    return ::fchmod(file, replaced->st_mode & 0777) == 0;
}

// Writes the whole file and brings it to the disk.
void fill(const std::string& path, int file, const ByteSource& bytes) {
    writeInPlace(path, file, bytes);
    if (::fdatasync(file) != 0)
        failToWrite(path, errno);
}
// Gives the file of the descriptor a name in the folder; false, with errno, when it cannot.
// Through /proc only where /proc is procfs (a /proc of one's own may name another file there),
// and the name is checked to stand for the file after.
bool linkDescriptor(int file, int folder, const char* name) {
    const Descriptor procFolder(::open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const std::string byProc = "/proc/self/fd/" + std::to_string(file);
    const bool linked =
        procFolder.isOpen() && isProcfs(procFolder.number())
            ? ::linkat(AT_FDCWD, byProc.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0
            // No /proc: the descriptor itself, where the system lets this process link by it.
            : ::linkat(file, "", folder, name, AT_EMPTY_PATH) == 0;
    if (!linked)
        return false;
    struct stat written {};
    struct stat named {};
    if (::fstat(file, &written) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        written.st_dev == named.st_dev && written.st_ino == named.st_ino)
        return true;
    ::unlinkat(folder, name, 0);
    errno = EXDEV;
    return false;
}

// Where the system refuses an unnamed file, or refuses to give one a name, a named temporary
// file may still be made: errors that say so rather than that the folder or disk cannot take a
// file at all.
bool refusesUnnamedFiles(int error) {
    switch (error) {
    case EOPNOTSUPP:
    case EISDIR: // a kernel without O_TMPFILE takes it for O_DIRECTORY
    case EPERM:
    case ENOSYS:
    case EINVAL:
    case EACCES:
    case ENOENT:
    case EXDEV:
        return true;
    default:
        return false;
    }
}

enum class Outcome { Written, NoUnnamedFile };

// The file written as an unnamed file and then linked: nothing is left behind whatever happens
// to the process before the link.
Outcome writeThroughUnnamedFile(const std::string& path, int folder, const std::string& target,
                                const struct stat* replaced, const ByteSource& bytes) {
    // Unreadable to others until it has the replaced file's permissions.
    const Descriptor file(
        ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, replaced != nullptr ? 0600 : 0666));
    if (!file.isOpen()) {
        if (refusesUnnamedFiles(errno))
            return Outcome::NoUnnamedFile;
        failToCreate(path, errno);
    }
    if (!takeOwnerAndPermissions(file.number(), replaced))
        failToCreate(path, errno);
    fill(path, file.number(), bytes);
    if (replaced == nullptr) {
        if (linkDescriptor(file.number(), folder, target.c_str()))
            return Outcome::Written;
        if (refusesUnnamedFiles(errno))
            return Outcome::NoUnnamedFile;
        if (errno != EEXIST)
            failToCreate(path, errno);
    }
    // A name cannot be linked over a file: the file gets a hidden name first, then that name
    // is renamed over the target in one step.
    HiddenName hidden(folder);
    if (!hidden.take(
            [&](const char* name) { return linkDescriptor(file.number(), folder, name); })) {
        if (refusesUnnamedFiles(errno))
            return Outcome::NoUnnamedFile;
        failToCreate(path, errno);
    }
    if (!hidden.renameTo(target))
        failToCreate(path, errno);
    return Outcome::Written;
}

void writeThroughNamedFile(const std::string& path, int folder, const std::string& target,
                           const struct stat* replaced, const ByteSource& bytes) {
    int file = -1;
    HiddenName hidden(folder);
    const mode_t mode = replaced != nullptr ? 0600 : 0666;
    if (!hidden.take([&](const char* name) {
            file = ::openat(folder, name, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            return file >= 0;
        }))
        failToCreate(path, errno);
    const Descriptor closed(file);
    if (!takeOwnerAndPermissions(file, replaced))
        failToCreate(path, errno);
    fill(path, file, bytes);
    if (!hidden.renameTo(target))
        failToCreate(path, errno);
}

// The folder's entry for the new name on the disk too. A folder that cannot be synced (no
// right to read it, a file system without it) leaves the file written all the same.
void syncFolder(int folder) {
    const Descriptor opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.isOpen())
        ::fsync(opened.number());
}

void replaceFile(const std::string& path, const Destination& destination, const ByteSource& bytes) {
    const int folder = destination.folder.number();
    const struct stat* replaced = destination.status ? &*destination.status : nullptr;
    if (writeThroughUnnamedFile(path, folder, destination.name, replaced, bytes) ==
        Outcome::NoUnnamedFile)
        writeThroughNamedFile(path, folder, destination.name, replaced, bytes);
    syncFolder(folder);
}

void writeIntoExisting(const std::string& path, const Destination& destination, int flags,
                       const ByteSource& bytes) {
    const Descriptor file(::openat(destination.folder.number(), destination.name.c_str(),
                                   O_WRONLY | O_NOCTTY | O_CLOEXEC | flags));
    if (!file.isOpen())
        failToCreate(path, errno);
    writeInPlace(path, file.number(), bytes);
}

} // namespace

void writeFileAtomically(const std::string& path, const ByteSource& bytes) {
    // No name can hold a NUL: the system would see the name cut short at it.
    if (path.find('\0') != std::string::npos)
        failToCreate(path, EINVAL);
    if (path == standardOutputName) {
        writeInPlace(path, STDOUT_FILENO, bytes);
        return;
    }
    const Destination destination = followLinks(path);
    if (destination.ownDescriptor) {
        writeInPlace(path, *destination.ownDescriptor, bytes);
        return;
    }
    if (destination.otherProcessDescriptor) {
        // Opened anew through its link: after what the other process has written.
        writeIntoExisting(path, destination, O_APPEND, bytes);
        return;
    }
    if (!destination.status) {
        replaceFile(path, destination, bytes);
        return;
    }
    const struct stat& existing = *destination.status;
    if (S_ISDIR(existing.st_mode))
        failToCreate(path, EISDIR);
    if (S_ISREG(existing.st_mode) || S_ISFIFO(existing.st_mode))
        refuseStrangersInShared(path, destination.folder.number(), existing, "файл");
    if (!S_ISREG(existing.st_mode)) {
        // A link put in its place since is not followed.
        writeIntoExisting(path, destination, O_NOFOLLOW, bytes);
        return;
    }
    // A file the user may not write is refused, though its folder may let them replace it.
    if (::faccessat(destination.folder.number(), destination.name.c_str(), W_OK, AT_EACCESS) != 0)
        failToCreate(path, errno);
    replaceFile(path, destination, bytes);
}

} // namespace core
