// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The format of a finite double is its value rounded half up to 15 significant digits, in fixed
// or scientific notation by its exponent, and converts back to the value that it shows. The
// reference digits are the exact decimal expansion that printf gives.

#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_format.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t shownDigits = 15;

// |value| = 0.d1d2... x 10^exponent, digits rounded half up to 15 and without trailing zeros.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal roundedDecimal(double value) {
    // 780 digits hold the exact expansion of every double.
    char exact[800];
    std::snprintf(exact, sizeof exact, "%.780e", std::fabs(value));
    const char* mark = std::strchr(exact, 'e');
    std::string digits =
        exact[0] + std::string(exact + 2, static_cast<std::size_t>(mark - exact - 2));
    int exponent = std::atoi(mark + 1) + 1;
    const bool roundUp = digits[shownDigits] >= '5';
    digits.resize(shownDigits);
    if (roundUp) {
        std::size_t position = shownDigits;
        while (position > 0 && digits[position - 1] == '9')
            digits[--position] = '0';
        if (position == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[position - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

std::string expectedText(double value, const std::string& separator) {
    if (value == 0)
        return "0";
    const auto [digits, exponent] = roundedDecimal(value);
    const std::string sign = value < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < -3 || exponent > 15) {
        const std::string rest = count > 1 ? separator + digits.substr(1) : "";
        return sign + digits[0] + rest + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0)
        return sign + "0" + separator + std::string(-exponent, '0') + digits;
    if (exponent >= count)
        return sign + digits + std::string(exponent - count, '0');
    return sign + digits.substr(0, exponent) + separator + digits.substr(exponent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value;
    if (size != 1 + sizeof value)
        return 0;
    const std::string separator = (data[0] & 1) != 0 ? "," : ".";
    std::memcpy(&value, data + 1, sizeof value);
    if (!std::isfinite(value))
        return 0;
    const std::string text = core::formatGeneral(value, separator);
    const std::string expected = expectedText(value, separator);
    fuzz::require(text == expected, ("the 15-digit text " + expected).c_str(), text);
    fuzz::require(text.size() <= core::generalFormatMaxLength + separator.size(),
                  "the text fits the longest length", text);
    // Near the largest double the text shows a value beyond the range: an overflow.
    const double shown = std::strtod(fuzz::cFloatText(text, separator).c_str(), nullptr);
    try {
        const double back = core::convertFloat(text, separator);
        fuzz::require(std::memcmp(&back, &shown, sizeof back) == 0,
                      "the text converts back to the value it shows", text);
    } catch (const core::ArithmeticFault&) {
        fuzz::require(std::isinf(shown), "the text converts back without a fault", text);
    }
    return 0;
}
