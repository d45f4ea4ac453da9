// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/task_catalogue.h"

#include <string>

namespace tasks {

namespace {

std::string initialTextOf(TaskId id, std::string_view option) {
    return std::string(initialText(id, option));
}

} // namespace

std::vector<std::string> initialReport(TaskId id) {
    return initialReport(task(id));
}

RadialFieldTexts radialInitialTexts() {
    constexpr TaskId radial = TaskId::RadialCalculation;
    return {.radius = initialTextOf(radial, "radius"), .offset = initialTextOf(radial, "offset")};
}

GapFieldTexts gapInitialTexts() {
    constexpr TaskId gap = TaskId::GapCalculation;
    return {.medium = initialTextOf(gap, "n0"),
            .core = initialTextOf(gap, "n1"),
            .gap = initialTextOf(gap, "gap"),
            .radius = initialTextOf(gap, "radius"),
            .cladding = initialTextOf(gap, "n2")};
}

} // namespace tasks
