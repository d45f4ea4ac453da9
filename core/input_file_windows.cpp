// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input_file.h"

#include "core/system_reason.h"

#include <windows.h>

#include <algorithm>

namespace core {

namespace {

std::wstring wide(const std::string& text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring converted(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                        size);
    return converted;
}

} // namespace

// Built in place: a copy would close the descriptor when the original goes.
struct InputFile::Handle {
    HANDLE file;
    bool owned;
    ~Handle() {
        if (owned)
            CloseHandle(file);
    }
};

InputFile::InputFile(std::unique_ptr<Handle> handle)
    : handle_(std::move(handle)) {}
InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;
InputFile::~InputFile() = default;

InputFile InputFile::standardInput() {
    return InputFile(std::unique_ptr<Handle>(
        new Handle{.file = GetStdHandle(STD_INPUT_HANDLE), .owned = false}));
}

InputFile InputFile::open(const std::string& path) {
    const HANDLE file =
        CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw ReadError(systemReason(GetLastError()));
    return InputFile(std::unique_ptr<Handle>(new Handle{.file = file, .owned = true}));
}

std::size_t InputFile::read(char* buffer, std::size_t size) {
    if (handle_->file == nullptr || handle_->file == INVALID_HANDLE_VALUE)
        throw ReadError(systemReason(ERROR_INVALID_HANDLE));
    DWORD got = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (ReadFile(handle_->file, buffer, asked, &got, nullptr))
        return got;
    // The writing end of a pipe closed: the end of the input.
    if (GetLastError() == ERROR_BROKEN_PIPE)
        return 0;
    throw ReadError(systemReason(GetLastError()));
}

} // namespace core
