// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/detail/curve_sampling.h"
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

template <class Evaluation> struct RadialCurve {
    Evaluation evaluate;
    std::int32_t a;
    RadialFibreKind kind;
    long double k;

    static constexpr double firstAbscissa = 0.0001;
    static constexpr std::size_t pointLimit = maxCurvePoints;

    static double nextAbscissa(double offset) { return nextGridAbscissa(offset, 0.01); }

    bool continuesAt(double offset) const {
        return evaluate([&](auto step) { return radialCurveContinues(step, kind, a, k, offset); });
    }

    std::optional<CurveSample> pointAt(double offset) const {
        return evaluate([&](auto step) -> std::optional<CurveSample> {
            if (!radialCurveContinues(step, kind, a, k, offset))
                return std::nullopt;
            return CurveSample{attenuationOfEfficiency(step, radialEfficiency(step, offset, a, k))};
        });
    }

    void afterLimit(double offset) const {
        if (continuesAt(offset))
            throw CurvePointLimitError();
    }
};

template <class Evaluation>
void radialLossCurve(Evaluation evaluate, std::int32_t a, RadialFibreKind kind,
                     const CurvePointSink& sink,
                     const CurveThreading& threading = machineCurveThreading()) {
    const RadialCurve<Evaluation> curve{evaluate, a, kind, extendedProfileCoefficient(kind)};
    sampleCurve(curve, threading, sink);
}

} // namespace models::detail
