// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/offset_parameter_task.h"

namespace tasks::offset_parameter {

// A radius picked, or the save button's table.
CommandOutcome command(const OptionValues& options, std::string_view separator) {
    Input input = filled(fields, options);
    input.kind = radialKindOption(options.text("kind"));
    if (options.given("radius"))
        return picked(offsetPick(input, separator));
    return saved(descriptor,
                 offsetTable({.attenuation = input.attenuation, .kind = input.kind}, separator));
}

} // namespace tasks::offset_parameter
