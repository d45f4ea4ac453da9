// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/angular_misalignment.h"

#include "models/detail/angular_misalignment_formulas.h"

namespace models {

double AngularAttenuation(double theta, double n0, double n1, double n2) {
    return core::evaluateChecked([&](auto step) {
        const long double denominator =
            detail::angularDenominator(step, n1, detail::indexDifference(step, n1, n2));
        return detail::angularAttenuationAt(step, theta, n0, denominator);
    });
}

void AngularLossCurve(double n0, double n1, double n2, const CurvePointSink& sink) {
    detail::angularLossCurve(detail::CheckedEvaluation{}, n0, n1, n2, sink);
}

std::int64_t TiltAngleForAttenuation(double attenuation, std::int32_t n0, std::int32_t n1,
                                     std::int32_t n2) {
    const double delta = detail::integerIndexDifference(n1, n2);
    return core::evaluateChecked([&](auto step) {
        const long double efficiency =
            detail::efficiencyOfAttenuation(step, -static_cast<long double>(attenuation));
        const long double loss = step(1.0L - efficiency);
        const long double scaledLoss = step(step(loss * detail::pi) * n1);
        const long double root = detail::rootOfDoubledDifference(step, delta);
        const double radians = step(static_cast<double>(step(step(scaledLoss * root) / n0)));
        const long double degrees = step(detail::degreesPerRadian * radians);
        return step(static_cast<std::int64_t>(std::llrint(degrees)));
    });
}

} // namespace models
