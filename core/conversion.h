// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// Field conversion. Accepted: an optional sign and decimal digits; a float may also have one
// decimal separator and an exponent ("E" or "e", optional sign, digits). Anything else (blanks,
// the other separator, hex, "inf", "nan") raises ConversionError with the field's text:
// "'%s' is not a valid integer value" / "'%s' is not a valid floating point value".

// A 32-bit signed decimal integer; a value outside the range is refused as not valid.
std::int32_t convertInteger(std::string_view text);

// A double, correctly rounded; beyond the double range raises "Floating point overflow",
// below it gives a denormal or zero.
double convertFloat(std::string_view text, std::string_view decimalSeparator);

} // namespace core
