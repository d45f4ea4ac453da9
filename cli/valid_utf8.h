// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The text with every byte that is not part of well-formed UTF-8 written as \xHH and every
// control character but line feed and tab quoted as coreutils quotes it (\r, \a, \033), so
// that what goes to standard error is always readable text and never drives the terminal.
std::string validUtf8(std::string_view text);

// Whether the text is well-formed UTF-8 throughout.
bool isUtf8(std::string_view text);

} // namespace cli
