// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text in the single-byte Windows code page 1251 (Cyrillic), the code page of every report
// file. One byte per code point; a code point the code page has no byte for (a lone surrogate
// included) becomes "?", and U+001A is the byte 0x1A like every other ASCII character.

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Appends the code page 1251 bytes of UTF-16 `text` to `bytes`.
void appendWindows1251(std::string& bytes, std::u16string_view text);

std::string encodeWindows1251(std::u16string_view text);
// The same from UTF-8; every byte that does not belong to a well-formed sequence (overlong
// forms and encoded surrogates included) becomes one "?".
std::string encodeWindows1251FromUtf8(std::string_view utf8);

// A report file's bytes: every line followed by CR LF.
std::string reportBytes(const std::vector<std::string>& utf8Lines);

} // namespace core
