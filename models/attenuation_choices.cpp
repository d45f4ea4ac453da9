// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/attenuation_choices.h"

namespace models {

std::array<double, attenuationChoiceCount> attenuationChoices() {
    std::array<double, attenuationChoiceCount> choices{};
    double accumulator = 0;
    for (double& choice : choices) {
        accumulator = static_cast<double>(accumulator + 0.1L);
        choice = accumulator;
    }
    return choices;
}

} // namespace models
