// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_input.h"

#include <algorithm>

namespace cli {

InputFileBuffer::int_type InputFileBuffer::underflow() {
    const std::size_t got = file_.read(bytes_.data(), bytes_.size());
    if (got == 0)
        return traits_type::eof();
    setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
    return traits_type::to_int_type(bytes_[0]);
}

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

constexpr char32_t replacement = 0xFFFD;

} // namespace

// Reads only as far as the bytes still look like a mark, so that a first line typed at a
// terminal is not held back.
void DecodedInput::takeMark() {
    const auto next = [&]() -> bool {
        const int_type byte = source_.sbumpc();
        if (traits_type::eq_int_type(byte, traits_type::eof()))
            return false;
        pending_ += traits_type::to_char_type(byte);
        return true;
    };
    encoding_ = Encoding::Bytes;
    while (pending_.size() < utf8Mark.size() && utf8Mark.starts_with(pending_) && next()) {
    }
    if (pending_ == utf8Mark) {
        pending_.clear();
        return;
    }
    if ((pending_ == "\xFF" || pending_ == "\xFE") && next()) {
        if (pending_ == "\xFF\xFE" || pending_ == "\xFE\xFF") {
            encoding_ =
                pending_[0] == '\xFF' ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
            pending_.clear();
        }
    }
}

// One UTF-16 unit, from the bytes kept back and then the source; `ended` at the end (a last
// odd byte stands for a broken unit).
char32_t DecodedInput::nextUnit(bool& ended) {
    std::array<unsigned char, 2> bytes{};
    for (unsigned char& byte : bytes) {
        const int_type read = source_.sbumpc();
        if (traits_type::eq_int_type(read, traits_type::eof())) {
            ended = true;
            return &byte == &bytes[1] ? replacement : 0;
        }
        byte = static_cast<unsigned char>(traits_type::to_char_type(read));
    }
    return encoding_ == Encoding::Utf16LittleEndian ? char32_t(bytes[0] | (bytes[1] << 8))
                                                    : char32_t((bytes[0] << 8) | bytes[1]);
}

// Up to a line of text decoded; false at the end.
bool DecodedInput::decodeUtf16() {
    text_.clear();
    bool ended = false;
    while (!ended && (text_.empty() || text_.back() != '\n') && text_.size() < 4096) {
        char32_t code = nextUnit(ended);
        if (ended) {
            if (code == replacement)
                appendUtf8(text_, code);
            break;
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            const char32_t low = nextUnit(ended);
            code = !ended && low >= 0xDC00 && low <= 0xDFFF
                       ? 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)
                       : replacement;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            code = replacement;
        }
        appendUtf8(text_, code);
    }
    return !text_.empty();
}

DecodedInput::int_type DecodedInput::underflow() {
    if (encoding_ == Encoding::Unknown)
        takeMark();
    if (encoding_ == Encoding::Utf16LittleEndian || encoding_ == Encoding::Utf16BigEndian) {
        if (!decodeUtf16())
            return traits_type::eof();
    } else if (!pending_.empty()) {
        text_ = std::move(pending_);
        pending_.clear();
    } else {
        const int_type byte = source_.sbumpc();
        if (traits_type::eq_int_type(byte, traits_type::eof()))
            return traits_type::eof();
        text_.assign(1, traits_type::to_char_type(byte));
        // What the source has at hand, without waiting for more.
        const std::streamsize ready = std::min<std::streamsize>(source_.in_avail(), 4096);
        if (ready > 0) {
            text_.resize(1 + static_cast<std::size_t>(ready));
            text_.resize(1 + static_cast<std::size_t>(source_.sgetn(text_.data() + 1, ready)));
        }
    }
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_[0]);
}

std::string notUtf8Message(std::string_view line) {
    std::size_t high = 0;
    std::size_t dosLetters = 0; // cp866: а-п and А-Я at 0x80-0xAF
    std::size_t lowerHalf = 0;  // 0xC0-0xDF: capitals in Windows-1251, small letters in KOI8-R
    bool nul = false;
    for (const char character : line) {
        const auto byte = static_cast<unsigned char>(character);
        nul = nul || byte == 0;
        if (byte < 0x80)
            continue;
        ++high;
        dosLetters += byte <= 0xAF;
        lowerHalf += byte >= 0xC0 && byte <= 0xDF;
    }
    std::string seems;
    if (nul)
        seems = "UTF-16 без метки порядка байтов";
    else if (dosLetters * 4 > high)
        seems = "DOS (cp866)";
    else if (lowerHalf * 2 > high)
        seems = "KOI8-R";
    else
        seems = "Windows-1251 (ANSI)";
    return "строка не в кодировке UTF-8, похоже, файл в кодировке " + seems +
           ": сохраните его в UTF-8 (с BOM или без) или в UTF-16 с BOM";
}

} // namespace cli
