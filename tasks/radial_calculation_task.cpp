// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/radial_calculation_task.h"

#include "tasks/calculation_runs.h"

namespace tasks::radial_calculation {

// "Просчитать".
CommandOutcome command(const OptionValues& options, std::string_view separator) {
    const RadialCalculationOutcome outcome = radialCalculation(
        {.fields = filled(fields, options), .kind = radialKindOption(options.text("kind"))},
        separator);
    return calculated(descriptor, options, outcome, radialResetNotice, [&](std::string_view flag) {
        return flag == "efficiency" ? outcome.shown->efficiency : outcome.shown->attenuation;
    });
}

// The curves of whole-number fields take no separator.
CurveSource curve(const OptionValues& options, std::string_view) {
    return radialCurveSource(filled(fields, options), radialKindOption(options.text("kind")));
}

} // namespace tasks::radial_calculation
