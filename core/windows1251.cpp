// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windows1251.h"

#include <algorithm>
#include <array>
#include <optional>

namespace core {

namespace {

struct CodePointByte {
    char32_t codePoint;
    unsigned char byte;
};

// The code points above U+007F that have a byte, sorted by code point, the Cyrillic letters
// А … я (U+0410 … U+044F, bytes 0xC0 … 0xFF) aside.
constexpr std::array<CodePointByte, 64> highBytes{{
    {0x0098, 0x98}, {0x00A0, 0xA0}, {0x00A4, 0xA4}, {0x00A6, 0xA6}, {0x00A7, 0xA7}, {0x00A9, 0xA9},
    {0x00AB, 0xAB}, {0x00AC, 0xAC}, {0x00AD, 0xAD}, {0x00AE, 0xAE}, {0x00B0, 0xB0}, {0x00B1, 0xB1},
    {0x00B5, 0xB5}, {0x00B6, 0xB6}, {0x00B7, 0xB7}, {0x00BB, 0xBB}, {0x0401, 0xA8}, {0x0402, 0x80},
    {0x0403, 0x81}, {0x0404, 0xAA}, {0x0405, 0xBD}, {0x0406, 0xB2}, {0x0407, 0xAF}, {0x0408, 0xA3},
    {0x0409, 0x8A}, {0x040A, 0x8C}, {0x040B, 0x8E}, {0x040C, 0x8D}, {0x040E, 0xA1}, {0x040F, 0x8F},
    {0x0451, 0xB8}, {0x0452, 0x90}, {0x0453, 0x83}, {0x0454, 0xBA}, {0x0455, 0xBE}, {0x0456, 0xB3},
    {0x0457, 0xBF}, {0x0458, 0xBC}, {0x0459, 0x9A}, {0x045A, 0x9C}, {0x045B, 0x9E}, {0x045C, 0x9D},
    {0x045E, 0xA2}, {0x045F, 0x9F}, {0x0490, 0xA5}, {0x0491, 0xB4}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B},
    {0x203A, 0x9B}, {0x20AC, 0x88}, {0x2116, 0xB9}, {0x2122, 0x99},
}};

static_assert(std::is_sorted(highBytes.begin(), highBytes.end(),
                             [](CodePointByte left, CodePointByte right) {
                                 return left.codePoint < right.codePoint;
                             }));

constexpr char32_t cyrillicA = 0x0410, cyrillicYa = 0x044F;
constexpr unsigned char cyrillicAByte = 0xC0;
constexpr char missing = '?';

char windows1251Byte(char32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    if (codePoint >= cyrillicA && codePoint <= cyrillicYa)
        return static_cast<char>(cyrillicAByte + (codePoint - cyrillicA));
    const auto found = std::lower_bound(
        highBytes.begin(), highBytes.end(), codePoint,
        [](CodePointByte entry, char32_t wanted) { return entry.codePoint < wanted; });
    if (found == highBytes.end() || found->codePoint != codePoint)
        return missing;
    return static_cast<char>(found->byte);
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point of the well-formed UTF-8 sequence of `length` bytes at the start of `bytes`,
// or nothing for an ill-formed one.
std::optional<char32_t> utf8CodePoint(std::string_view bytes, std::size_t length) {
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    constexpr std::array<unsigned char, 5> leadMask{0, 0x7F, 0x1F, 0x0F, 0x07};
    if (bytes.size() < length)
        return std::nullopt;
    char32_t codePoint = static_cast<unsigned char>(bytes[0]) & leadMask[length];
    for (std::size_t index = 1; index < length; ++index) {
        const auto continuation = static_cast<unsigned char>(bytes[index]);
        if ((continuation & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    const bool surrogate = isHighSurrogate(codePoint) || isLowSurrogate(codePoint);
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || surrogate)
        return std::nullopt;
    return codePoint;
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead one.
std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

void appendWindows1251FromUtf8(std::string& bytes, std::string_view utf8) {
    for (std::size_t position = 0; position < utf8.size();) {
        const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(utf8[position]));
        const std::optional<char32_t> codePoint =
            length == 0 ? std::nullopt : utf8CodePoint(utf8.substr(position), length);
        bytes += codePoint ? windows1251Byte(*codePoint) : missing;
        position += codePoint ? length : 1;
    }
}

} // namespace

void appendWindows1251(std::string& bytes, std::u16string_view text) {
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char32_t unit = text[position];
        if (unit < 0x80) {
            bytes += static_cast<char>(unit);
            continue;
        }
        // Code page 1251 has no byte above U+FFFF: a surrogate pair is one "?", like a lone
        // surrogate.
        const bool pair = isHighSurrogate(unit) && position + 1 < text.size() &&
                          isLowSurrogate(text[position + 1]);
        position += pair ? 1 : 0;
        bytes += pair ? missing : windows1251Byte(unit);
    }
}

std::string encodeWindows1251(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    appendWindows1251(bytes, text);
    return bytes;
}

std::string encodeWindows1251FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    appendWindows1251FromUtf8(bytes, utf8);
    return bytes;
}

std::string reportBytes(const std::vector<std::string>& utf8Lines) {
    std::size_t size = 0;
    for (const std::string& line : utf8Lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : utf8Lines) {
        appendWindows1251FromUtf8(bytes, line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace core
