// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the six task windows show and write into their report buffers, as UTF-8 texts, from the
// field texts as they stand and the model results. Numbers are in the general number format
// with the given decimal separator.

#include "tasks/field_rules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

using Lines = std::vector<std::string>;

// The radial offset calculation window's four lines: the numbers as converted (0 after a reset),
// the chosen kind's list text and the attenuation as shown.
Lines radialReportLines(std::int32_t radius, std::int32_t offset, std::string_view kindText,
                        std::string_view attenuationShown);

// The axial gap calculation window's seven lines.
Lines gapReportLines(const GapFieldTexts& fields, std::string_view kindText,
                     std::string_view attenuationShown);

// The angular misalignment calculation window's five lines.
Lines angularReportLines(const AngularFieldTexts& fields, std::string_view attenuationShown);

// One row of an inverse table: the radius, a fixed gap of blanks (so one- and two-digit radii
// do not line up) and the value.
std::string tableRow(std::int32_t radius, double value, std::string_view separator);

// The radial offset parameter window's four header lines, above its rows.
Lines radialTableHeader(std::string_view attenuationText, std::string_view kindText);

// The axial gap parameter window's five header lines, above its rows.
struct GapTableTexts {
    std::string_view attenuation;
    std::string_view medium;
    std::string_view core;
    std::string_view cladding;
    std::string_view kind;
};
Lines gapTableHeader(const GapTableTexts& texts);

// The tilt parameter window: the angle as shown and its five lines.
std::string tiltAngleShown(std::int64_t angle, std::string_view separator);
struct TiltFieldTexts {
    std::string attenuation;
    std::string medium;
    std::string core;
    std::string cladding;
};
Lines tiltReportLines(const TiltFieldTexts& texts, std::int64_t angle, std::string_view separator);

} // namespace tasks
