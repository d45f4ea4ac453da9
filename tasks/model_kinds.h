// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A chosen radial offset kind as the models take it; within tasks/ only.

#include "models/fibre_kinds.h"
#include "tasks/kind_texts.h"

#include <optional>

namespace tasks {

// None when nothing, or no item of the list, is chosen.
inline std::optional<models::RadialFibreKind> radialKind(Choice kind) {
    if (!kind || *kind >= models::fibreKinds.size())
        return std::nullopt;
    return static_cast<models::RadialFibreKind>(*kind);
}

} // namespace tasks
