// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input_file.h"

#include "core/system_reason.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace core {

// Built in place: a copy would close the descriptor when the original goes.
struct InputFile::Handle {
    int descriptor;
    bool owned;
    ~Handle() {
        if (owned)
            ::close(descriptor);
    }
};

InputFile::InputFile(std::unique_ptr<Handle> handle)
    : handle_(std::move(handle)) {}
InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;
InputFile::~InputFile() = default;

InputFile InputFile::standardInput() {
    return InputFile(
        std::unique_ptr<Handle>(new Handle{.descriptor = STDIN_FILENO, .owned = false}));
}

InputFile InputFile::open(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw ReadError(systemReason(errno));
    return InputFile(std::unique_ptr<Handle>(new Handle{.descriptor = descriptor, .owned = true}));
}

std::size_t InputFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(handle_->descriptor, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw ReadError(systemReason(errno));
    }
}

} // namespace core
