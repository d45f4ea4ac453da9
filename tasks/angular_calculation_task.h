// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The angular misalignment calculation window's task: the loss for an angle between the
// fibres' axes, and its curve over the angle.

#include "tasks/field_rules.h"
#include "tasks/task_descriptor.h"

namespace tasks::angular_calculation {

using Input = AngularFieldTexts;
inline constexpr auto fields = std::to_array<Field<Input>>({
    Field<Input>{{"angle", "УГОЛ", "0", "угол рассогласования, градусы"}, &Input::angle},
    Field<Input>{options::mediumIndex, &Input::medium},
    Field<Input>{options::coreIndex, &Input::core},
    Field<Input>{options::claddingIndex, &Input::cladding},
});
inline constexpr auto fieldOptions = optionsOf(fields);
inline constexpr auto flags = std::to_array<TaskOption>({options::valueFlag});

CommandOutcome command(const OptionValues& options, std::string_view separator);
CurveSource curve(const OptionValues& options, std::string_view separator);

inline constexpr TaskDescriptor descriptor{
    .window = "Form8",
    .reportStartsWithEmptyLine = false,
    .fields = fieldOptions,
    .flags = flags,
    .command = "angular",
    .summary = "угловое рассогласование: затухание; печатает 5 строк отчёта",
    .example = "attenuator-cli angular --angle 45 --n0 1 --n1 2 --n2 1",
    .run = command,
    .curve = CurveRequest{CurveTitles{"Угол рассогласования, градусы",
                                      "График зависимости потерь от угла рассогласования"},
                          curve},
    .curveSummary = "кривая углового рассогласования (параметры команды angular)",
    .curveExample = "attenuator-cli curve angular --n0 1 --n1 2 --n2 1",
};

} // namespace tasks::angular_calculation
