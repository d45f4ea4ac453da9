// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The axial gap parameter window's task (multimode fibre only): the gap for an attenuation,
// for the radius picked or as a table over every radius.

#include "tasks/parameter_runs.h"
#include "tasks/task_descriptor.h"

namespace tasks::gap_parameter {

using Input = GapParameterTexts;
inline constexpr auto fields = std::to_array<Field<Input>>({
    Field<Input>{options::wholeAttenuation, &Input::attenuation},
    Field<Input>{options::mediumIndex, &Input::medium},
    Field<Input>{options::coreIndex, &Input::core},
    Field<Input>{options::claddingIndex, &Input::cladding},
    Field<Input>{options::pickedRadius},
});
inline constexpr auto fieldOptions = optionsOf(fields);

CommandOutcome command(const OptionValues& options, std::string_view separator);

inline constexpr TaskDescriptor descriptor{
    .window = "Form10",
    .reportStartsWithEmptyLine = false,
    .fields = fieldOptions,
    .flags = {},
    .command = "gap-table",
    .summary = "зазор для заданного затухания (многомодовое волокно): с --radius значение, "
               "без него таблица из 65 строк",
    .example = "attenuator-cli gap-table --attenuation 3 --report --output зазор.txt",
    .run = command,
};

} // namespace tasks::gap_parameter
