// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file, or standard input, read a piece at a time, every failure with the system's reason
// as the writer names its own.

#include "core/errors.h"

#include <cstddef>
#include <memory>
#include <string>

namespace core {

// A file that cannot be opened or read; the message is the system's reason alone.
class ReadError : public FileError {
public:
    using FileError::FileError;
};

class InputFile {
public:
    // The process's standard input, left open at the end.
    static InputFile standardInput();
    // The file `path` (UTF-8) names; raises ReadError.
    static InputFile open(const std::string& path);

    InputFile(InputFile&&) noexcept;
    InputFile& operator=(InputFile&&) noexcept;
    ~InputFile();

    // Up to `size` bytes into `buffer`; 0 at the end. Raises ReadError, a closed standard input
    // included.
    std::size_t read(char* buffer, std::size_t size);

private:
    struct Handle;
    explicit InputFile(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

} // namespace core
