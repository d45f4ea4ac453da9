// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace core {

// The general number format of every computed value: 15 significant digits rounded half up
// from the exact value of the double, trailing zeros dropped; fixed notation when the value
// is 0.d1d2... x 10^E with -3 <= E <= 15, else "d.dddE-n" (no "+", no leading zeros).
// Zero of either sign is "0".
std::string formatGeneral(double value, std::string_view decimalSeparator);

} // namespace core
