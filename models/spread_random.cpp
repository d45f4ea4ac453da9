// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/spread_random.h"

#include "models/detail/portable_math.h"

#include <cmath>

namespace models {

// A point uniform in the unit disc, (0, 0) excluded, scaled by sqrt(−2·ln s / s), s its squared
// radius: the draws rejected outside the disc (a share of 1 − π/4) are part of the stream.
NormalPair SampleRandom::nextNormalPair() {
    for (;;) {
        const double u = nextSymmetric();
        const double v = nextSymmetric();
        const double s = u * u + v * v;
        if (s < 1.0 && s > 0.0) {
            const double factor = std::sqrt(-2.0 * detail::portableLog(s) / s);
            return {u * factor, v * factor};
        }
    }
}

} // namespace models
