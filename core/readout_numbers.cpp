// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readout_numbers.h"

#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace core {

namespace {

// The most decimals an abscissa is written with: the general number format's 15 significant
// digits for values from 1 on.
constexpr int mostDecimals = 15;

// `value` as its nearest double of the decimal text with `precision` in `format`: rounded in
// decimal, exactly, then read back.
double roundedInDecimal(double value, std::chars_format format, int precision) {
    std::array<char, 64> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, format, precision);
    double rounded = value;
    std::from_chars(digits.data(), written.ptr, rounded);
    return rounded;
}

int decimalsOf(double value) {
    if (!std::isfinite(value))
        return 0;
    const double tolerance = std::abs(value) * 1e-9;
    for (int decimals = 0; decimals < mostDecimals; ++decimals)
        if (std::abs(roundedInDecimal(value, std::chars_format::fixed, decimals) - value) <=
            tolerance)
            return decimals;
    return mostDecimals;
}

} // namespace

int abscissaDecimals(double first, double second) {
    return std::max(decimalsOf(first), decimalsOf(second - first));
}

int abscissaDecimals(double only) {
    return decimalsOf(only);
}

std::string abscissaText(double x, int decimals, std::string_view decimalSeparator) {
    if (!std::isfinite(x))
        return formatGeneral(x, decimalSeparator);
    return formatGeneral(roundedInDecimal(x, std::chars_format::fixed, decimals), decimalSeparator);
}

std::string attenuationText(double y, std::string_view decimalSeparator) {
    if (!std::isfinite(y) || y == 0)
        return formatGeneral(y, decimalSeparator);
    // Six significant digits: five after the first in scientific notation.
    return formatGeneral(roundedInDecimal(y, std::chars_format::scientific, 5), decimalSeparator);
}

} // namespace core
