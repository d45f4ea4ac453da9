// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/messages.h"

namespace tasks {

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // A multi-byte character ends with a byte above '.', as its code point is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace tasks
