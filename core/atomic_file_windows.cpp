// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The writer on Windows: the new file under a fresh hidden name in the target's folder, flushed
// to the disk, then put in the target's place by ReplaceFileW (which keeps the replaced file's
// attributes and security) or, for a new name, MoveFileExW. A symbolic link's target is the
// file replaced, in its own folder.
#include "core/atomic_file.h"

#include "core/system_reason.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace core {

namespace {

std::wstring wide(std::string_view text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring converted(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                        size);
    return converted;
}

std::string utf8(std::wstring_view text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                        size, nullptr, nullptr);
    return converted;
}

// The name as the system takes it whole: a full path with the "\\?\" prefix, so that no
// MAX_PATH limit stands below the folder's own (a name of 255 characters in a deep folder).
// Device names (NUL, CON) come back as the system's own "\\.\" names.
std::wstring systemName(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
    if (full.starts_with(LR"(\\?\)") || full.starts_with(LR"(\\.\)"))
        return full;
    if (full.starts_with(LR"(\\)"))
        return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

// The name of the file an open handle reaches, its links followed (a symbolic link, a junction
// on the way), as a "\\?\" name; none where the system cannot tell it.
std::optional<std::wstring> finalName(HANDLE file) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return std::nullopt;
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(length);
    }
}

[[noreturn]] void failToCreate(const std::string& path, DWORD error) {
    core::failToCreate(path, systemReason(error));
}

[[noreturn]] void failToWrite(const std::string& path, DWORD error) {
    core::failToWrite(path, systemReason(error));
}

class Handle {
public:
    explicit Handle(HANDLE handle)
        : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (isOpen())
            CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

// Every byte, however many calls the system takes for them; false, with the last error, when
// it refuses.
bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

void writeInPlace(const std::string& path, HANDLE file, const ByteSource& bytes) {
    bytes([&](std::string_view piece) {
        if (!writeAll(file, piece))
            failToWrite(path, GetLastError());
    });
}

std::wstring freshHiddenName(const std::wstring& target) {
    thread_local std::mt19937_64 numbers{std::random_device{}()};
    std::wstring name = L".attenuator-";
    for (unsigned long long value = numbers(); value != 0; value /= 36)
        name += L"0123456789abcdefghijklmnopqrstuvwxyz"[value % 36];
    const std::size_t separator = target.find_last_of(L'\\');
    return (separator == std::wstring::npos ? L"" : target.substr(0, separator + 1)) + name;
}

// The temporary file's name while it exists: Ctrl+C, Ctrl+Break and closing the console, which
// end the process, remove it first.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const std::wstring& name) {
        const std::lock_guard lock(pendingGuard);
        pending = name;
        SetConsoleCtrlHandler(&RemovedOnInterrupt::remove, TRUE);
    }
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;
    ~RemovedOnInterrupt() {
        SetConsoleCtrlHandler(&RemovedOnInterrupt::remove, FALSE);
        const std::lock_guard lock(pendingGuard);
        pending.clear();
    }

private:
    // Runs in a thread of its own; the process then ends as it would have.
    static BOOL WINAPI remove(DWORD) {
        const std::lock_guard lock(pendingGuard);
        if (!pending.empty())
            DeleteFileW(pending.c_str());
        return FALSE;
    }

    static inline std::mutex pendingGuard;
    static inline std::wstring pending;
};

// The new file under a hidden name, removed again unless it has taken the target's place.
class Temporary {
public:
    Temporary(const std::string& path, const std::wstring& target)
        : file_(INVALID_HANDLE_VALUE) {
        for (;;) {
            name_ = freshHiddenName(target);
            // Shared for deleting, so that an interrupt can remove it while it is open.
            file_.reset(CreateFileW(name_.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (file_.isOpen())
                break;
            if (GetLastError() != ERROR_FILE_EXISTS)
                failToCreate(path, GetLastError());
        }
        removal_.emplace(name_);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        file_.reset();
        if (!committed_)
            DeleteFileW(name_.c_str());
    }

    // The whole file, flushed to the disk and closed.
    void fill(const std::string& path, const ByteSource& bytes) {
        bytes([&](std::string_view piece) {
            if (!writeAll(file_.get(), piece))
                failToWrite(path, removeAfterFailure());
        });
        if (!FlushFileBuffers(file_.get()))
            failToWrite(path, removeAfterFailure());
        file_.reset();
    }
    void takePlaceOf(const std::string& path, const std::wstring& target, bool replacing) {
        const BOOL moved =
            replacing
                ? ReplaceFileW(target.c_str(), name_.c_str(), nullptr,
                               REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS,
                               nullptr, nullptr)
                : MoveFileExW(name_.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!moved)
            failToCreate(path, removeAfterFailure());
        committed_ = true;
    }

private:
    // Closes and removes the file; the error that made it fail, taken before closing and
    // removing set errors of their own.
    DWORD removeAfterFailure() {
        const DWORD error = GetLastError();
        file_.reset();
        DeleteFileW(name_.c_str());
        committed_ = true;
        return error;
    }

    std::wstring name_;
    Handle file_;
    bool committed_ = false;
    std::optional<RemovedOnInterrupt> removal_;
};

} // namespace

std::string systemReason(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0)
        return "Код ошибки " + std::to_string(error);
    std::wstring_view message(text, length);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.remove_suffix(1);
    std::string reason = utf8(message);
    LocalFree(text);
    return reason;
}

void writeFileAtomically(const std::string& path, const ByteSource& bytes) {
    if (path.find('\0') != std::string::npos)
        failToCreate(path, ERROR_INVALID_NAME);
    if (path == standardOutputName) {
        writeInPlace(path, GetStdHandle(STD_OUTPUT_HANDLE), bytes);
        return;
    }
    std::wstring target = systemName(wide(path));
    bool replacing = false;
    {
        // Opening for writing asks what the system asks of a writer: a folder, a read-only file
        // or a file another program holds are refused here, with its reason.
        Handle existing(CreateFileW(target.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (existing.isOpen() && GetFileType(existing.get()) != FILE_TYPE_DISK) {
            // A device (NUL, CON) or a pipe: written in place.
            writeInPlace(path, existing.get(), bytes);
            return;
        }
        if (!existing.isOpen() && GetLastError() != ERROR_FILE_NOT_FOUND)
            failToCreate(path, GetLastError());
        // A link whose file is gone: the link stays as it is.
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (!existing.isOpen() && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
            failToCreate(path, ERROR_FILE_NOT_FOUND);
        replacing = existing.isOpen();
        // A symbolic link is written through and stays a link: the file it leads to is replaced.
        if (replacing)
            target = finalName(existing.get()).value_or(target);
    }
    Temporary temporary(path, target);
    temporary.fill(path, bytes);
    temporary.takePlaceOf(path, target, replacing);
}

} // namespace core
