// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/valid_utf8.h"

#include <cstddef>

namespace cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t index = 2; index < length; ++index)
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
    return length;
}

// A control character as C and coreutils' quoting write it: \a \b \f \r \v by name, the others
// in octal, so that none reaches a terminal (ESC starts a sequence, BEL ends one). Line feeds
// and tabs, which only move the cursor, stay.
std::string quotedControl(std::string_view character) {
    if (character == "\n" || character == "\t")
        return std::string(character);
    const auto code = static_cast<unsigned char>(character.back());
    switch (character.size() == 1 ? code : 0) {
    case '\a':
        return "\\a";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\r':
        return "\\r";
    case '\v':
        return "\\v";
    default:
        break;
    }
    std::string octal;
    for (const char byte : character) {
        const auto value = static_cast<unsigned char>(byte);
        octal += '\\';
        octal += static_cast<char>('0' + (value >> 6));
        octal += static_cast<char>('0' + ((value >> 3) & 7));
        octal += static_cast<char>('0' + (value & 7));
    }
    return octal;
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (two bytes in UTF-8).
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    return character.size() == 2 && lead == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

} // namespace

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string validUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            constexpr std::string_view hex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(text[0]);
            result += "\\x";
            result += hex[byte >> 4];
            result += hex[byte & 0xF];
            length = 1;
        } else if (isControl(text.substr(0, length))) {
            result += quotedControl(text.substr(0, length));
        } else {
            result += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return result;
}

} // namespace cli
