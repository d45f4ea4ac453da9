// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/angular_calculation_task.h"

#include "tasks/calculation_runs.h"

namespace tasks::angular_calculation {

// "Просчитать".
CommandOutcome command(const OptionValues& options, std::string_view separator) {
    const AngularCalculationOutcome outcome =
        angularCalculation(filled(fields, options), separator);
    // Its fields are never reset.
    return calculated(descriptor, options, outcome, {},
                      [&](std::string_view) { return *outcome.shown; });
}

CurveSource curve(const OptionValues& options, std::string_view separator) {
    return angularCurveSource(filled(fields, options), separator);
}

} // namespace tasks::angular_calculation
