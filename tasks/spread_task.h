// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The spread of the single-mode joint over manufacturing tolerances: its fields as texts (the
// joint's, the tolerances, the number of matings and the seed), the run, and every text it
// shows: the statistics, the IEC 61755-1 grade, the histogram and the report.

#include "models/joint_spread.h"
#include "tasks/joint_task.h"
#include "tasks/task_texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tasks {

inline constexpr std::string_view spreadTitle = "Разброс затухания";

struct SpreadFieldTexts {
    JointFieldTexts joint = {};
    // Standard deviations: each fibre's offset and tilt per axis, the gap, each fibre's MFD.
    std::string sigmaOffset = "0"; // µm
    std::string sigmaTilt = "0";   // degrees
    std::string sigmaGap = "0";    // µm
    std::string sigmaMfd = "0";    // µm
    std::string samples = "1000000";
    std::string seed = "1";
};

// How a run is shared and shown, besides the fields; empty texts take the defaults.
struct SpreadRunTexts {
    std::string threads = {};  // all usable processors
    std::string binWidth = {}; // dB; chosen from the data
};

struct SpreadInputs {
    models::JointSpread spread;
    models::SpreadRunRequest request;
};

// Raises JointInputError with the field's name for a text that is no number or a value out of
// range; nothing is computed.
SpreadInputs readSpread(const SpreadFieldTexts& fields, const SpreadRunTexts& run,
                        std::string_view separator);

// "B", "C", "D" or "ниже D".
std::string_view gradeName(models::AttenuationGrade grade);

struct SpreadResult {
    models::SpreadOutcome outcome;
    std::string grade;
    // The count, mean, standard deviation, median, 97 %, maximum, then the grade line.
    Lines statistics;
    // Mean, standard deviation, median, 97 % and maximum, tab-separated.
    std::string values;
    // A line per bin: lower edge, upper edge, count, tab-separated.
    Lines histogram;
    // The joint, the tolerances, the statistics.
    Lines report;
};

// The run of read inputs; control, when given, watches and cancels it (SpreadCancelled).
SpreadResult spreadRun(const SpreadFieldTexts& fields, const SpreadInputs& inputs,
                       std::string_view separator, JointPrecision precision = JointPrecision::Shown,
                       models::SpreadRunControl* control = nullptr);

} // namespace tasks
