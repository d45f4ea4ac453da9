// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tilt parameter window's task: the angle in whole degrees for an attenuation.

#include "tasks/parameter_runs.h"
#include "tasks/task_descriptor.h"

namespace tasks::tilt_parameter {

using Input = TiltFieldTexts;
// The tilt window reads the indices as whole numbers; its list starts with an empty text.
inline constexpr auto fields = std::to_array<Field<Input>>({
    Field<Input>{{"attenuation", "ДБ", "",
                  "затухание, дБ: одно из 50 значений списка (0.1 .. 5) или любое число"},
                 &Input::attenuation},
    Field<Input>{options::mediumIndex, &Input::medium},
    Field<Input>{options::coreIndex, &Input::core},
    Field<Input>{options::claddingIndex, &Input::cladding},
});
inline constexpr auto fieldOptions = optionsOf(fields);

CommandOutcome command(const OptionValues& options, std::string_view separator);

inline constexpr TaskDescriptor descriptor{
    .window = "Form11",
    .reportStartsWithEmptyLine = true,
    .fields = fieldOptions,
    .flags = {},
    .command = "tilt",
    .summary = "угол рассогласования в целых градусах для заданного затухания; с --report "
               "отчёт из 5 строк",
    .example = "attenuator-cli tilt --attenuation 1,5 --separator ,",
    .run = command,
};

} // namespace tasks::tilt_parameter
