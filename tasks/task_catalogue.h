// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tasks as the windows and the command line know them.

#include "tasks/field_rules.h"

namespace tasks {

// The fields' initial texts, to which the validating windows also reset them.
inline RadialFieldTexts radialInitialTexts() {
    return {.radius = "3", .offset = "0"};
}
inline GapFieldTexts gapInitialTexts() {
    return {.medium = "1", .core = "2", .gap = "0", .radius = "3", .cladding = "1"};
}

} // namespace tasks
