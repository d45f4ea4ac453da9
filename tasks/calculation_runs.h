// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Просчитать" of the three calculation windows, as a value: from the field texts, the chosen
// kind and the result as it is shown, what the window shows and the lines it inserts at the top
// of its report. A press stopped by an error changes nothing but shows the error box.

#include "tasks/field_rules.h"
#include "tasks/kind_texts.h"
#include "tasks/run_outcome.h"

#include <optional>
#include <string>
#include <string_view>

namespace tasks {

template <class Fields, class Shown> struct CalculationOutcome {
    // The error box's text: nothing else takes effect.
    std::optional<std::string> error = {};
    // The fields were not accepted and are reset to these texts.
    std::optional<Fields> reset = {};
    // Shown before the report lines go in; the result stays as it was.
    Notice notice = Notice::None;
    // The new result, when one was computed.
    std::optional<Shown> shown = {};
    Lines report = {};
};

struct RadialCalculationInput {
    RadialFieldTexts fields;
    Choice kind = {};
    // The attenuation as shown now: a press that computes nothing repeats it.
    std::string attenuationShown = {};
};
// The radial window's attenuation when the joint passes nothing.
inline constexpr std::string_view totalLossText = "полное затухание";
struct RadialShownTexts {
    std::string efficiency;
    std::string attenuation; // totalLossText when the joint passes nothing
};
using RadialCalculationOutcome = CalculationOutcome<RadialFieldTexts, RadialShownTexts>;
RadialCalculationOutcome radialCalculation(const RadialCalculationInput& input,
                                           std::string_view separator);

struct GapCalculationInput {
    GapFieldTexts fields;
    Choice kind = {};
    std::string attenuationShown = {};
};
using GapCalculationOutcome = CalculationOutcome<GapFieldTexts, std::string>;
GapCalculationOutcome gapCalculation(const GapCalculationInput& input, std::string_view separator);

// The angular misalignment window converts its fields as floating-point numbers and resets
// nothing.
using AngularCalculationOutcome = CalculationOutcome<AngularFieldTexts, std::string>;
AngularCalculationOutcome angularCalculation(const AngularFieldTexts& fields,
                                             std::string_view separator);

} // namespace tasks
