// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/curve_texts.h"

#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace tasks {

namespace {

// As std::to_chars writes 17 significant digits in its general form: fixed notation for
// exponents -5 to 16, else "d.ddde-XX"; trailing zeros and a bare point dropped.
char* fullPrecisionText(char* out, core::SignificantDigits decimal,
                        std::string_view decimalSeparator) {
    constexpr int count = 17;
    std::array<char, count> digits{};
    core::writeDigits(digits.data(), decimal.digits, count);
    int used = count;
    while (used > 1 && digits[static_cast<std::size_t>(used - 1)] == '0')
        --used;
    const std::string_view shown(digits.data(), static_cast<std::size_t>(used));
    const int exponent = decimal.exponent - 1;
    if (exponent < -4 || exponent >= count) {
        *out++ = shown[0];
        if (used > 1) {
            out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
            out = std::copy(shown.begin() + 1, shown.end(), out);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        return core::writeDigits(out, static_cast<std::uint64_t>(magnitude),
                                 magnitude >= 100 ? 3 : 2);
    }
    if (exponent < 0) {
        *out++ = '0';
        out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(shown.begin(), shown.end(), out);
    }
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    if (shown.size() <= integerDigits)
        return std::fill_n(std::copy(shown.begin(), shown.end(), out), integerDigits - shown.size(),
                           '0');
    out = std::copy(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(integerDigits), out);
    out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
    return std::copy(shown.begin() + static_cast<std::ptrdiff_t>(integerDigits), shown.end(), out);
}

} // namespace

void appendCsvField(std::string& text, std::string_view field, char columnSeparator) {
    if (field.find_first_of(std::string{columnSeparator, '"', '\r', '\n'}) ==
        std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (const char character : field) {
        if (character == '"')
            text += '"';
        text += character;
    }
    text += '"';
}

// No printf, so the digits are the same on every C runtime.
char* formatFullPrecision(char* out, double value, std::string_view decimalSeparator) {
    constexpr int significantDigits = 17;
    if (value == 0) {
        *out = '0';
        return out + 1;
    }
    if (std::isfinite(value)) {
        if (const std::optional<core::SignificantDigits> fast = core::exactSignificantDigits(
                std::fabs(value), significantDigits, core::DigitRounding::HalfEven)) {
            if (value < 0)
                *out++ = '-';
            return fullPrecisionText(out, *fast, decimalSeparator);
        }
    }
    // The longest text and its point.
    std::array<char, fullPrecisionMaxLength + 1> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                          std::chars_format::general, significantDigits)
                                .ptr;
    const char* const begin = digits.data();
    const char* const point = std::find(begin, end, '.');
    out = std::copy(begin, point, out);
    if (point == end)
        return out;
    out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
    return std::copy(point + 1, end, out);
}

void appendFullPrecision(std::string& text, double value, std::string_view decimalSeparator) {
    std::array<char, 32> buffer{};
    text.append(buffer.data(), formatFullPrecision(buffer.data(), value, decimalSeparator));
}

char csvColumnSeparator(std::string_view decimalSeparator) {
    return decimalSeparator == "," ? ';' : ',';
}

std::string plainCsvTitle(std::string_view title) {
    const std::size_t unit = title.rfind(", ");
    const std::string_view name = unit == std::string_view::npos ? title : title.substr(0, unit);
    std::string plain;
    for (const char character : name)
        plain += character == ',' ? ';' : character == '"' ? '\'' : character;
    if (unit != std::string_view::npos)
        plain += " (" + plainCsvTitle(title.substr(unit + 2)) + ")";
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return plain;
}

namespace {

constexpr std::size_t blockSize = 64 * 1024;

} // namespace

CurveWriter::CurveWriter(CurveFormat format, const CurveTitles& titles,
                         std::string_view decimalSeparator, BlockWrite writeBlock)
    : format_(format)
    , separator_(format == CurveFormat::PlainCsv ? "." : decimalSeparator)
    , columnSeparator_(csvColumnSeparator(separator_))
    , writeBlock_(std::move(writeBlock))
    , block_(blockSize) {
    if (format_ == CurveFormat::PlainCsv) {
        header_ = plainCsvTitle(titles.bottomAxis) + ',' + plainCsvTitle(leftAxisTitle) + "\r\n";
        return;
    }
    if (format_ != CurveFormat::Csv)
        return;
    header_ = csvByteOrderMark;
    appendCsvField(header_, titles.bottomAxis, columnSeparator_);
    header_ += columnSeparator_;
    appendCsvField(header_, leftAxisTitle, columnSeparator_);
    header_ += "\r\n";
}

void CurveWriter::writeHeader() {
    if (header_.empty())
        return;
    writeBlock_(header_);
    header_.clear();
}

void CurveWriter::makeRoom() {
    // The longest line: two numbers with their separators, a column separator and CR LF.
    const std::size_t longestLine =
        2 * (std::max(core::generalFormatMaxLength, fullPrecisionMaxLength) + separator_.size()) +
        3;
    if (block_.size() - used_ >= longestLine)
        return;
    writeBlock_(std::string_view(block_.data(), used_));
    used_ = 0;
}

void CurveWriter::write(std::span<const double> x, std::span<const double> y) {
    if (!x.empty())
        writeHeader();
    for (std::size_t index = 0; index < x.size(); ++index) {
        makeRoom();
        char* out = block_.data() + used_;
        if (format_ == CurveFormat::Text) {
            out = core::formatGeneral(out, x[index], separator_);
            *out++ = '\t';
            out = core::formatGeneral(out, y[index], separator_);
            *out++ = '\n';
        } else {
            out = formatFullPrecision(out, x[index], separator_);
            *out++ = columnSeparator_;
            out = formatFullPrecision(out, y[index], separator_);
            *out++ = '\r';
            *out++ = '\n';
        }
        used_ = static_cast<std::size_t>(out - block_.data());
    }
    points_ += x.size();
}

void CurveWriter::finish() {
    writeHeader();
    if (used_ > 0)
        writeBlock_(std::string_view(block_.data(), used_));
    used_ = 0;
}

} // namespace tasks
