// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculation windows' field texts and the checks of the validating ones, on UTF-8 texts. A
// character is a whole code point, so a pasted character outside the basic plane counts as one.

#include <cstddef>
#include <string>
#include <string_view>

namespace tasks {

std::size_t characterCount(std::string_view text);
// The first character of a text that is not empty.
std::string_view firstCharacter(std::string_view text);

// The radial offset calculation window's two fields, as they stand (UTF-8).
struct RadialFieldTexts {
    std::string radius; // a, µm
    std::string offset; // x, µm
};

// The radial offset window: radius and offset of 1 to 3 characters, the radius not beginning
// with "0", the offset "0" alone or not beginning with "0". The leading characters are
// converted first (the radius's, then the offset's), so a non-digit raises ConversionError.
bool convertAndCheckRadialFields(std::string_view radius, std::string_view offset);

// The axial gap window's five fields, as they stand.
struct GapFieldTexts {
    std::string medium;   // n0
    std::string core;     // n1
    std::string gap;      // z, µm
    std::string radius;   // a, µm
    std::string cladding; // n2
};

// Each index of exactly one character; gap and radius of 1 to 3 characters, the radius not
// beginning with "0", a gap longer than one character not beginning with "0". The leading
// characters are converted first (the gap's, then the radius's), so a non-digit raises
// ConversionError.
bool convertAndCheckGapFields(const GapFieldTexts& fields);

// The angular misalignment calculation window's four fields, as they stand.
struct AngularFieldTexts {
    std::string angle;    // θ, degrees
    std::string medium;   // n0
    std::string core;     // n1
    std::string cladding; // n2
};

} // namespace tasks
