// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// batch's input: the bytes of a file or of standard input, read as they come, and the text in
// them whatever of Windows' encodings with a byte-order mark holds it.

#include "core/input_file.h"

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

// The bytes of a file as a stream buffer: a read error raises core::ReadError out of the
// stream (which takes it as its bad state), where std::cin would take it for the end.
class InputFileBuffer : public std::streambuf {
public:
    explicit InputFileBuffer(core::InputFile file)
        : file_(std::move(file)) {}

protected:
    int_type underflow() override;

private:
    core::InputFile file_;
    std::array<char, 4096> bytes_{};
};

// The text of another buffer in UTF-8: a UTF-8 byte-order mark skipped, UTF-16 with its mark
// (little- or big-endian) converted; anything else passed on as it is.
class DecodedInput : public std::streambuf {
public:
    explicit DecodedInput(std::streambuf& source)
        : source_(source) {}

protected:
    int_type underflow() override;

private:
    enum class Encoding { Unknown, Bytes, Utf16LittleEndian, Utf16BigEndian };
    void takeMark();
    bool decodeUtf16();
    char32_t nextUnit(bool& ended);

    std::streambuf& source_;
    Encoding encoding_ = Encoding::Unknown;
    std::string pending_;
    std::string text_;
};

// For a line that is not UTF-8: the message that says so and which encoding it seems to be in.
std::string notUtf8Message(std::string_view line);

} // namespace cli
