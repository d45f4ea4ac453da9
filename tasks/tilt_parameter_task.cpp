// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/tilt_parameter_task.h"

namespace tasks::tilt_parameter {

// An attenuation chosen, and the save button's report.
CommandOutcome command(const OptionValues& options, std::string_view separator) {
    const Input input = filled(fields, options);
    const CommandOutcome shown = picked(tiltPick(input, separator));
    return {.lines = shown.lines, .report = saved(descriptor, tiltReport(input, separator)).report};
}

} // namespace tasks::tilt_parameter
