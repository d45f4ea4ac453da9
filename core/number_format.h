// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// The general number format of every computed value: 15 significant digits rounded half up
// from the exact value of the double, trailing zeros dropped; fixed notation when the value
// is 0.d1d2... x 10^E with -3 <= E <= 15, else "d.dddE-n" (no "+", no leading zeros).
// Zero of either sign is "0".
std::string formatGeneral(double value, std::string_view decimalSeparator);

// The longest text of formatGeneral besides its separator: "-0.000" and 15 digits, or "-", a
// digit, 14 more and "E-324".
inline constexpr std::size_t generalFormatMaxLength = 21;

// The same text written into `out`, which has room for generalFormatMaxLength bytes and the
// separator; returns the end of the text. Allocates nothing.
char* formatGeneral(char* out, double value, std::string_view decimalSeparator);

} // namespace core
