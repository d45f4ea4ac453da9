// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The radial offset parameter window's task: the offset for an attenuation, for the radius
// picked or as a table over every radius.

#include "tasks/parameter_runs.h"
#include "tasks/task_descriptor.h"

namespace tasks::offset_parameter {

using Input = OffsetInput;
inline constexpr auto fields = std::to_array<Field<Input>>({
    Field<Input>{options::wholeAttenuation, &Input::attenuation},
    Field<Input>{options::radialKind},
    Field<Input>{options::pickedRadius, &Input::radius},
});
inline constexpr auto fieldOptions = optionsOf(fields);

CommandOutcome command(const OptionValues& options, std::string_view separator);

inline constexpr TaskDescriptor descriptor{
    .window = "Form9",
    .reportStartsWithEmptyLine = false,
    .fields = fieldOptions,
    .flags = {},
    .command = "offset",
    .summary = "смещение для заданного затухания: с --radius значение смещения, без него "
               "таблица из 64 строк",
    .example = "attenuator-cli offset --attenuation 10 --kind 2 --radius 3",
    .run = command,
};

} // namespace tasks::offset_parameter
