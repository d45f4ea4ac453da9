// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The writer on Linux: the new file is an unnamed file (O_TMPFILE) in the target's folder, given
// its name by linkat once it is whole and on the disk; where the file system or a missing /proc
// refuses that, a file under a fresh hidden name, renamed over the target.
#include "core/atomic_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <locale.h>
#include <mutex>
#include <optional>
#include <random>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace core {

namespace {

// The system's message for an error code in Russian, from the C library's message catalogue;
// the C library's English where the Russian locale is not installed.
std::string systemReason(int errorNumber) {
    static const locale_t messages = [] {
        const locale_t russian =
            newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ru_RU.UTF-8", locale_t(nullptr));
        return russian != locale_t(nullptr) ? russian
                                            : newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    }();
    return strerror_l(errorNumber, messages);
}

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

Place placeOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return {".", name};
    return {slash == 0 ? "/" : name.substr(0, slash), name.substr(slash + 1)};
}

// What a name stands for once its symbolic links are followed: a name of the file system, or
// one of the process's open descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N).
struct Destination {
    std::string name;
    std::optional<int> descriptor;
};

std::optional<int> descriptorNamed(std::string_view name) {
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!name.starts_with(folder))
            continue;
        const std::string_view digits = name.substr(folder.size());
        int descriptor = -1;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), descriptor);
        if (error == std::errc() && end == digits.data() + digits.size() && descriptor >= 0)
            return descriptor;
    }
    return std::nullopt;
}

Destination followLinks(const std::string& path) {
    // As many links as the system itself follows in one name.
    constexpr int maxLinks = 40;
    std::string name = path;
    for (int links = 0;; ++links) {
        if (const std::optional<int> descriptor = descriptorNamed(name))
            return {name, descriptor};
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
        if (length < 0) {
            // Not a link, or a name still free: the file itself.
            if (errno == EINVAL || errno == ENOENT)
                return {name, std::nullopt};
            failToCreate(path, errno);
        }
        if (links == maxLinks)
            failToCreate(path, ELOOP);
        if (static_cast<std::size_t>(length) == target.size())
            failToCreate(path, ENAMETOOLONG);
        const std::string_view text(target.data(), static_cast<std::size_t>(length));
        // A relative link is read from the link's own folder.
        const std::size_t slash = name.rfind('/');
        const std::string linkFolder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        name = text.starts_with('/') ? std::string(text) : linkFolder + std::string(text);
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
bool linkDescriptor(int file, int folder, const char* name) {
    const std::string byProc = "/proc/self/fd/" + std::to_string(file);
    if (::linkat(AT_FDCWD, byProc.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    // No /proc: the descriptor itself, where the system lets this process link by it.
    return ::linkat(file, "", folder, name, AT_EMPTY_PATH) == 0;
}

enum class Outcome { Written, NoUnnamedFile };

// The file written as an unnamed file and then linked: nothing is left behind whatever happens
// to the process before the link.
Outcome writeThroughUnnamedFile(const std::string& path, int folder, const Place& place,
                                const struct stat* replaced, const ByteSource& bytes) {
    // Unreadable to others until it has the replaced file's permissions.
    const Descriptor file(
        ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, replaced != nullptr ? 0600 : 0666));
    if (!file.isOpen()) {
        if (errno == EOPNOTSUPP || errno == EISDIR)
            return Outcome::NoUnnamedFile;
        failToCreate(path, errno);
    }
    if (!takeOwnerAndPermissions(file.number(), replaced))
        failToCreate(path, errno);
    fill(path, file.number(), bytes);
    if (replaced == nullptr) {
        if (linkDescriptor(file.number(), folder, place.name.c_str()))
            return Outcome::Written;
        if (errno == ENOENT)
            return Outcome::NoUnnamedFile;
        if (errno != EEXIST)
            failToCreate(path, errno);
    }
    // A name cannot be linked over a file: the file gets a hidden name first, then that name
    // is renamed over the target in one step.
    HiddenName hidden(folder);
    if (!hidden.take(
            [&](const char* name) { return linkDescriptor(file.number(), folder, name); })) {
        if (errno == ENOENT)
            return Outcome::NoUnnamedFile;
        failToCreate(path, errno);
    }
    if (!hidden.renameTo(place.name))
        failToCreate(path, errno);
    return Outcome::Written;
}

void writeThroughNamedFile(const std::string& path, int folder, const Place& place,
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
    if (!hidden.renameTo(place.name))
        failToCreate(path, errno);
}

// The folder's entry for the new name on the disk too. A folder that cannot be synced (no
// right to read it, a file system without it) leaves the file written all the same.
void syncFolder(const std::string& folder) {
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.isOpen())
        ::fsync(opened.number());
}

void replaceFile(const std::string& path, const std::string& name, const struct stat* replaced,
                 const ByteSource& bytes) {
    const Place place = placeOf(name);
    if (place.name.empty())
        failToCreate(path, path.empty() ? ENOENT : EISDIR);
    const Descriptor folder(::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        failToCreate(path, errno);
    if (writeThroughUnnamedFile(path, folder.number(), place, replaced, bytes) ==
        Outcome::NoUnnamedFile)
        writeThroughNamedFile(path, folder.number(), place, replaced, bytes);
    syncFolder(place.folder);
}

void writeIntoExisting(const std::string& path, const std::string& name, const ByteSource& bytes) {
    const Descriptor file(::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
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
    if (destination.descriptor) {
        writeInPlace(path, *destination.descriptor, bytes);
        return;
    }
    struct stat existing {};
    if (::stat(destination.name.c_str(), &existing) != 0) {
        if (errno != ENOENT)
            failToCreate(path, errno);
        replaceFile(path, destination.name, nullptr, bytes);
        return;
    }
    if (S_ISDIR(existing.st_mode))
        failToCreate(path, EISDIR);
    if (!S_ISREG(existing.st_mode)) {
        writeIntoExisting(path, destination.name, bytes);
        return;
    }
    // A file the user may not write is refused, though its folder may let them replace it.
    if (::faccessat(AT_FDCWD, destination.name.c_str(), W_OK, AT_EACCESS) != 0)
        failToCreate(path, errno);
    replaceFile(path, destination.name, &existing, bytes);
}

} // namespace core
