// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/atomic_file.h"

#include "core/errors.h"

namespace core {

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    writeFileAtomically(path,
                        [&](const std::function<void(std::string_view)>& write) { write(bytes); });
}

void failToCreate(const std::string& path, const std::string& reason) {
    throw FileError("Cannot create file \"" + path + "\". " + reason);
}

void failToWrite(const std::string& path, const std::string& reason) {
    throw FileError("Stream write error \"" + path + "\". " + reason);
}

} // namespace core
