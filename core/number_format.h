// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The general number format of every computed value: 15 significant digits rounded half up
// from the exact value of the double, trailing zeros dropped; fixed notation when the value
// is 0.d1d2... x 10^E with -3 <= E <= 15, else "d.dddE-n" (no "+", no leading zeros).
// Zero of either sign is "0".
std::string formatGeneral(double value, std::string_view decimalSeparator);

// The decimal separator both faces use for a locale's decimal symbol: "." or "," as it stands,
// anything else (";", a blank, several characters) ".", so that numbers stay readable and a
// CSV's column separator never equals it.
std::string_view usableDecimalSeparator(std::string_view localeSymbol);

// The longest text of formatGeneral besides its separator: "-0.000" and 15 digits, or "-", a
// digit, 14 more and "E-324".
inline constexpr std::size_t generalFormatMaxLength = 21;

// The same text written into `out`, which has room for generalFormatMaxLength bytes and the
// separator; returns the end of the text. Allocates nothing.
char* formatGeneral(char* out, double value, std::string_view decimalSeparator);

// value = digits x 10^(exponent - count), with digits of exactly `count` figures.
struct SignificantDigits {
    std::uint64_t digits;
    int exponent;
};

enum class DigitRounding {
    HalfUp,   // the general format's rule
    HalfEven, // std::to_chars's
};

// The first `count` (1 to 17) significant digits of a positive finite double, rounded from its
// exact value by `rounding`, in 128-bit integer arithmetic where it fits: for values from
// about 10^(count - 23) to 2^52. Nothing elsewhere.
std::optional<SignificantDigits> exactSignificantDigits(double magnitude, int count,
                                                        DigitRounding rounding);

// Writes the `count` digits of `digits` (leading zeros included) into `out`; returns the end.
char* writeDigits(char* out, std::uint64_t digits, int count);

} // namespace core
