// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the graph's readout and its summary for screen readers write numbers: short enough to be
// read at a glance, in the general number format with the user's decimal separator. The copied
// data and the exports keep every digit; these texts never go into a file.

#include <string>
#include <string_view>

namespace core {

// The decimals that a curve's abscissas need: those of its first abscissa and of its step (the
// distance to the second), each the fewest that write it within a billionth of itself.
// 0.0001 + 0.01·i needs 4; whole degrees need none.
int abscissaDecimals(double first, double second);
int abscissaDecimals(double only);

// An abscissa rounded to `decimals` decimals, trailing zeros dropped: "2,8001" for
// 2.80009999999998 with 4.
std::string abscissaText(double x, int decimals, std::string_view decimalSeparator);
// An attenuation rounded to 6 significant digits: "5,97712", "9,26505E-5".
std::string attenuationText(double y, std::string_view decimalSeparator);

} // namespace core
