// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arithmetic.h"
#include "models/detail/curve_sampling.h"
#include "models/detail/loss_formulas.h"
#include "models/loss_curve.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace models::detail {

constexpr long double pi = 3.1415926535897932385L;
constexpr long double degreesPerRadian = 57;
constexpr int largestCurveAngle = 90;

// sqrt(2 D).
template <class Step> long double rootOfDoubledDifference(Step step, double delta) {
    return step(core::squareRoot(step(2 * static_cast<long double>(delta))));
}

// d = (pi n1) sqrt(2 D).
template <class Step> long double angularDenominator(Step step, long double n1, double delta) {
    const long double scaledCore = step(pi * n1);
    return step(scaledCore * rootOfDoubledDifference(step, delta));
}

// q = theta / 57 rounded to a double, r = (n0 q) / d, A = lg(1 - r) * (-10).
template <class Step>
double angularAttenuationAt(Step step, double theta, long double n0, long double denominator) {
    const double radians = step(static_cast<double>(step(theta / degreesPerRadian)));
    const long double ratio = step(step(n0 * radians) / denominator);
    return attenuationOfEfficiency(step, step(1.0L - ratio));
}

template <class Evaluation> struct AngularCurve {
    Evaluation evaluate;
    long double n0;
    long double denominator;

    // Whole degrees, 0 to 90: exact in a double.
    static constexpr double firstAbscissa = 0;
    static constexpr std::size_t pointLimit = largestCurveAngle + 1;

    static double nextAbscissa(double theta) { return theta + 1; }

    std::optional<CurveSample> pointAt(double theta) const {
        return CurveSample{evaluate(
            [&](auto step) { return angularAttenuationAt(step, theta, n0, denominator); })};
    }

    static void afterLimit(double) {}
};

template <class Evaluation>
void angularLossCurve(Evaluation evaluate, double n0, double n1, double n2,
                      const CurvePointSink& sink,
                      const CurveThreading& threading = machineCurveThreading()) {
    // The indices hold for every angle, so the denominator is formed once, ahead of the first
    // point.
    const long double denominator = evaluate(
        [&](auto step) { return angularDenominator(step, n1, indexDifference(step, n1, n2)); });
    sampleCurve(AngularCurve<Evaluation>{evaluate, n0, denominator}, threading, sink);
}

} // namespace models::detail
