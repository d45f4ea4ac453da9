#pragma once

#include "models/detail/loss_formulas.h"
#include "models/loss_curve.h"
#include "models/radial_offset.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace models::detail {

// eta = 1 - (x / a) * k in this order, rounded to a double.
template <class Step>
double radialEfficiency(Step step, long double offset, std::int32_t a, long double k) {
    const long double quotient = step(offset / static_cast<long double>(a));
    const long double product = step(quotient * k);
    return step(static_cast<double>(step(1.0L - product)));
}

// Whether the curve has a point at x: a / k > x for the step-index kinds, (k * x) / a < 1 for
// the graded ones.
template <class Step>
bool radialCurveContinues(Step step, RadialFibreKind kind, std::int32_t a, long double k,
                          double offset) {
    const long double radius = a;
    if (kind == RadialFibreKind::StepUniform || kind == RadialFibreKind::StepCladdingModes)
        return step(radius / k) > offset;
    return step(step(k * offset) / radius) < 1;
}

template <class Evaluation>
void radialLossCurve(Evaluation evaluate, std::int32_t a, RadialFibreKind kind,
                     const CurvePointSink& sink) {
    constexpr double firstOffset = 0.0001;
    constexpr double offsetStep = 0.01;
    const long double k = extendedProfileCoefficient(kind);
    double offset = firstOffset;
    for (std::size_t count = 0;; ++count) {
        if (count == maxCurvePoints) {
            if (evaluate([&](auto step) { return radialCurveContinues(step, kind, a, k, offset); }))
                throw CurvePointLimitError();
            return;
        }
        const std::optional<double> attenuation = evaluate([&](auto step) -> std::optional<double> {
            if (!radialCurveContinues(step, kind, a, k, offset))
                return std::nullopt;
            return attenuationOfEfficiency(step, radialEfficiency(step, offset, a, k));
        });
        if (!attenuation)
            return;
        sink(offset, *attenuation);
        // Bounded by the point limit, the offset stays far inside the double range.
        offset = static_cast<double>(static_cast<long double>(offset) + offsetStep);
    }
}

} // namespace models::detail
