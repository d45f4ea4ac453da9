// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/atomic_file.h"

#include "core/errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <windows.h>
#endif

namespace cli {

namespace {

[[noreturn]] void failToCreate(const std::string& path, int error) {
    throw core::FileError("Cannot create file \"" + path + "\". " + std::strerror(error));
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    std::random_device randomNumber;
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(randomNumber());
    return temporary;
}

bool replace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(
        std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
    const std::filesystem::path temporary = temporaryBeside(target);
#ifdef _WIN32
    std::FILE* file = _wfopen(temporary.c_str(), L"wbx");
#else
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
#endif
    if (file == nullptr)
        failToCreate(path, errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temporary);
        throw core::FileError("Stream write error");
    }
    if (!replace(temporary, target)) {
        const int error = errno;
        std::filesystem::remove(temporary);
        failToCreate(path, error);
    }
}

} // namespace cli
