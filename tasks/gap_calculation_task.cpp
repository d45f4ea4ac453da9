// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/gap_calculation_task.h"

#include "tasks/calculation_runs.h"

namespace tasks::gap_calculation {

// "Просчитать".
CommandOutcome command(const OptionValues& options, std::string_view separator) {
    const GapCalculationOutcome outcome = gapCalculation(
        {.fields = filled(fields, options), .kind = gapKindOption(options.text("kind"))},
        separator);
    return calculated(descriptor, options, outcome, gapResetNotice,
                      [&](std::string_view) { return *outcome.shown; });
}

CurveSource curve(const OptionValues& options, std::string_view) {
    return gapCurveSource(filled(fields, options), gapKindOption(options.text("kind")));
}

} // namespace tasks::gap_calculation
