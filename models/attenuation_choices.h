// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The attenuations offered by the tilt parameter window's list.

#include <array>

namespace models {

constexpr int attenuationChoiceCount = 50;

// 0.1, 0.2, ... 5 dB: a double accumulator, starting at 0, adds the extended value of 0.1
// fifty times and is rounded to a double after each addition; each sum is one choice.
std::array<double, attenuationChoiceCount> attenuationChoices();

} // namespace models
