// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The axial gap calculation window's task: the loss for a gap between the end faces, and its
// curve over the gap.

#include "tasks/field_rules.h"
#include "tasks/task_descriptor.h"

namespace tasks::gap_calculation {

using Input = GapFieldTexts;
inline constexpr auto fields = std::to_array<Field<Input>>({
    Field<Input>{options::mediumIndex, &Input::medium},
    Field<Input>{options::coreIndex, &Input::core},
    Field<Input>{{"gap", "Z", "0", "расстояние между торцами, мкм"}, &Input::gap},
    Field<Input>{options::radius, &Input::radius},
    Field<Input>{options::claddingIndex, &Input::cladding},
    Field<Input>{options::gapKind},
});
inline constexpr auto fieldOptions = optionsOf(fields);
inline constexpr auto flags = std::to_array<TaskOption>({options::valueFlag});

CommandOutcome command(const OptionValues& options, std::string_view separator);
CurveSource curve(const OptionValues& options, std::string_view separator);

inline constexpr TaskDescriptor descriptor{
    .window = "Form3",
    .reportStartsWithEmptyLine = false,
    .fields = fieldOptions,
    .flags = flags,
    .command = "gap",
    .summary = "осевой зазор: затухание; печатает 7 строк отчёта",
    .example = "attenuator-cli gap --gap 2 --kind multi",
    .run = command,
    .curve =
        CurveRequest{CurveTitles{"Расстояние между ВС, мкм",
                                 "График зависимости потерь от расстояния между торцами волоконных "
                                 "световодов"},
                     curve},
    .curveSummary = "кривая осевого зазора (параметры команды gap)",
    .curveExample = "attenuator-cli curve gap --kind multi --csv --output зазор.csv",
};

} // namespace tasks::gap_calculation
