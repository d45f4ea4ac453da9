// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace core {

namespace {

constexpr int significantDigits = 15;

struct Decimal {
    std::string digits; // significant digits, no trailing zeros, at least one
    int exponent;       // value = 0.digits x 10^exponent
};

// The digits of `magnitude` correctly rounded to `precision` digits after the first, and the
// exponent: value = 0.digits x 10^exponent.
Decimal scientificDigits(double magnitude, int precision) {
    // A double's exact expansion has at most 767 significant digits.
    std::array<char, 1100> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, precision);
    const std::string_view text(buffer.data(), written.ptr - buffer.data());
    const auto exponentMark = text.find('e');
    std::string digits;
    digits.reserve(exponentMark);
    for (char c : text.substr(0, exponentMark))
        if (c != '.')
            digits.push_back(c);
    return {digits, std::stoi(std::string(text.substr(exponentMark + 1))) + 1};
}

// Digits that decide the half-up rounding to 15 as the exact expansion does. 17 correctly
// rounded digits do, unless their last two are "50": the exact tail then lies within 0.005 of
// the half, and only the exact expansion (800 digits hold every double's) tells.
Decimal decidingDigits(double magnitude) {
    Decimal decimal = scientificDigits(magnitude, significantDigits + 1);
    if (decimal.digits.compare(significantDigits, 2, "50") == 0)
        return scientificDigits(magnitude, 800);
    return decimal;
}

// The value cut to 15 digits and rounded half up from its exact decimal expansion.
Decimal roundedDecimal(double magnitude) {
    auto [digits, exponent] = decidingDigits(magnitude);
    const bool roundUp = digits[significantDigits] >= '5';
    digits.resize(significantDigits);
    if (roundUp) {
        int position = significantDigits - 1;
        while (position >= 0 && digits[position] == '9')
            digits[position--] = '0';
        if (position < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[position];
        }
    }
    const auto lastNonZero = digits.find_last_not_of('0');
    digits.resize(lastNonZero + 1);
    return {digits, exponent};
}

std::string fixedNotation(const Decimal& decimal, std::string_view separator) {
    const int digitCount = static_cast<int>(decimal.digits.size());
    std::string text;
    if (decimal.exponent <= 0) {
        text.push_back('0');
        text += separator;
        text.append(static_cast<std::size_t>(-decimal.exponent), '0');
        text += decimal.digits;
    } else if (decimal.exponent >= digitCount) {
        text = decimal.digits;
        text.append(static_cast<std::size_t>(decimal.exponent - digitCount), '0');
    } else {
        text = decimal.digits.substr(0, decimal.exponent);
        text += separator;
        text += decimal.digits.substr(decimal.exponent);
    }
    return text;
}

std::string scientificNotation(const Decimal& decimal, std::string_view separator) {
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1) {
        text += separator;
        text += decimal.digits.substr(1);
    }
    text += 'E';
    text += std::to_string(decimal.exponent - 1);
    return text;
}

} // namespace

std::string formatGeneral(double value, std::string_view decimalSeparator) {
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const Decimal decimal = roundedDecimal(std::fabs(value));
    const bool fixed = decimal.exponent >= -3 && decimal.exponent <= 15;
    std::string text = value < 0 ? "-" : "";
    text += fixed ? fixedNotation(decimal, decimalSeparator)
                  : scientificNotation(decimal, decimalSeparator);
    return text;
}

} // namespace core
