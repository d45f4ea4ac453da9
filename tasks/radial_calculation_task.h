// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The radial offset calculation window's task: the loss for a core radius, an offset and a
// fibre kind, and its curve over the offset.

#include "tasks/field_rules.h"
#include "tasks/task_descriptor.h"

namespace tasks::radial_calculation {

using Input = RadialFieldTexts;
inline constexpr auto fields = std::to_array<Field<Input>>({
    Field<Input>{options::radius, &Input::radius},
    Field<Input>{{"offset", "X", "0", "смещение, мкм"}, &Input::offset},
    Field<Input>{options::radialKind},
});
inline constexpr auto fieldOptions = optionsOf(fields);
inline constexpr auto flags = std::to_array<TaskOption>({
    options::valueFlag,
    TaskOption{"efficiency", "", "",
               "вместо отчёта — коэффициент эффективности совмещения, как его показывает окно"},
});

CommandOutcome command(const OptionValues& options, std::string_view separator);
CurveSource curve(const OptionValues& options, std::string_view separator);

inline constexpr TaskDescriptor descriptor{
    .window = "Form2",
    .reportStartsWithEmptyLine = true,
    .fields = fieldOptions,
    .flags = flags,
    .command = "radial",
    .summary = "радиальное смещение: коэффициент эффективности и затухание; печатает 4 "
               "строки отчёта",
    .example = "attenuator-cli radial --radius 3 --offset 2 --kind 1",
    .run = command,
    .curve =
        CurveRequest{CurveTitles{"Смещение, мкм", "График зависимости потерь от смещения"}, curve},
    .curveSummary = "кривая радиального смещения (параметры команды radial)",
    .curveExample = "attenuator-cli curve radial --radius 3 --kind 1",
};

} // namespace tasks::radial_calculation
