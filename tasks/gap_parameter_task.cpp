// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/gap_parameter_task.h"

namespace tasks::gap_parameter {

// Its one kind, "Многомодовое", chosen.
CommandOutcome command(const OptionValues& options, std::string_view separator) {
    const Input input = filled(fields, options);
    if (options.given("radius"))
        return picked(gapPick(
            {.fields = input, .radius = options.text("radius"), .kindChosen = true}, separator));
    return saved(descriptor, gapTable(input, gapKindTexts[multimodeKind], separator));
}

} // namespace tasks::gap_parameter
