// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Formulas that the three models share, written once over a step (see core::evaluateChecked).

#include "core/arithmetic.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace models::detail {

// Runs a formula with the fault flags tested once; the curves take it as a policy so that a
// benchmark can run the same loop without the checks.
struct CheckedEvaluation {
    template <class Formula> auto operator()(Formula&& formula) const {
        return core::evaluateChecked(std::forward<Formula>(formula));
    }
};

// A = lg(eta) * (-10), rounded to a double.
template <class Step> double attenuationOfEfficiency(Step step, long double efficiency) {
    const long double logarithm = step(std::log10(efficiency));
    return step(static_cast<double>(step(logarithm * -10.0L)));
}

// eta = 10^(negatedAttenuation / 10).
template <class Step>
long double efficiencyOfAttenuation(Step step, long double negatedAttenuation) {
    const long double exponent = step(negatedAttenuation / 10);
    return step(core::powerOfTen(exponent));
}

// Relative index difference (n1 * n1 - n2 * n2) / ((2 * n1) * n1), rounded to a double.
template <class Step> double indexDifference(Step step, long double n1, long double n2) {
    const long double coreSquare = step(n1 * n1);
    const long double claddingSquare = step(n2 * n2);
    const long double numerator = step(coreSquare - claddingSquare);
    const long double denominator = step(step(2 * n1) * n1);
    return step(static_cast<double>(step(numerator / denominator)));
}

// The same difference for whole indices: (n1 * n1 - n2 * n2) and ((n1 + n1) * n1) in 32-bit
// integers ("Integer overflow" beyond them), their quotient rounded to a double.
double integerIndexDifference(std::int32_t n1, std::int32_t n2);

} // namespace models::detail
