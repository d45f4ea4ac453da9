// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exponential and the natural logarithm built from additions, multiplications, divisions
// and exact scalings by powers of two only, so that they give the same bits with every C
// library (the C libraries' exp and log may differ in the last bit). Both are within one unit
// in the last place of the exact value.

namespace models::detail {

// e^x; +inf above about 709.78, +0 below about -745.13, NaN for NaN.
double portableExp(double x);

// ln x; -inf for ±0, NaN for x < 0 and NaN, +inf for +inf.
double portableLog(double x);

} // namespace models::detail
