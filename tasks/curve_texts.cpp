// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/curve_texts.h"

#include "core/number_format.h"

#include <array>
#include <charconv>

namespace tasks {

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
void appendFullPrecision(std::string& text, double value, std::string_view decimalSeparator) {
    constexpr int significantDigits = 17;
    std::array<char, 32> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                          std::chars_format::general, significantDigits)
                                .ptr;
    for (const char* character = digits.data(); character != end; ++character) {
        if (*character == '.')
            text += decimalSeparator;
        else
            text += *character;
    }
}

char csvColumnSeparator(std::string_view decimalSeparator) {
    return decimalSeparator == "," ? ';' : ',';
}

std::string curvePointLine(const CurvePoint& point, std::string_view separator) {
    return core::formatGeneral(point.x, separator) + '\t' + core::formatGeneral(point.y, separator);
}

std::string curveCsv(std::string_view xTitle, std::string_view yTitle,
                     const std::vector<CurvePoint>& points, std::string_view separator) {
    const char columnSeparator = csvColumnSeparator(separator);
    std::string text(csvByteOrderMark);
    appendCsvField(text, xTitle, columnSeparator);
    text += columnSeparator;
    appendCsvField(text, yTitle, columnSeparator);
    text += "\r\n";
    for (const CurvePoint& point : points) {
        appendFullPrecision(text, point.x, separator);
        text += columnSeparator;
        appendFullPrecision(text, point.y, separator);
        text += "\r\n";
    }
    return text;
}

} // namespace tasks
