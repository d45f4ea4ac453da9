// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arithmetic.h"
#include "models/detail/curve_sampling.h"
#include "models/detail/loss_formulas.h"
#include "models/loss_curve.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace models::detail {

constexpr double gapStep = 0.01;
constexpr std::size_t singleModeCurvePoints = 5000;
// The multimode curve ends with the first point whose root term is not below this.
constexpr long double multimodeStopRootTerm = 0.99L;

// g = (4 (X + 1)) / (((X + 2) (X + 2)) (Y + 4)) with X = (P / a) a and Y = (S / a) a, where P is
// 4 z z and S is z z; A = lg(g) * (-10), rounded to a double.
template <class Step>
double singleModeAttenuation(Step step, long double fourGapSquare, long double gapSquare,
                             std::int32_t a) {
    const long double radius = a;
    const long double x = step(step(fourGapSquare / radius) * radius);
    const long double y = step(step(gapSquare / radius) * radius);
    const long double numerator = step(4 * step(x + 1));
    const long double sum = step(x + 2);
    const long double square = step(sum * sum);
    const long double denominator = step(square * step(y + 4));
    return attenuationOfEfficiency(step, step(numerator / denominator));
}

// d = ((8 a) n0) D, with 8 a already formed as a 32-bit integer.
template <class Step>
long double multimodeDenominator(Step step, std::int32_t eightRadius, long double n0,
                                 double delta) {
    return step(step(static_cast<long double>(eightRadius) * n0) * delta);
}

// q = (z n1) / d.
template <class Step>
long double multimodeQuotient(Step step, long double gap, long double n1, long double denominator) {
    return step(step(gap * n1) / denominator);
}

// A = lg(1 - r) * (-10), rounded to a double.
template <class Step> double multimodeAttenuation(Step step, long double rootTerm) {
    return attenuationOfEfficiency(step, step(1.0L - rootTerm));
}

template <class Evaluation> struct SingleModeCurve {
    Evaluation evaluate;
    std::int32_t a;

    static constexpr double firstAbscissa = 0;
    static constexpr std::size_t pointLimit = singleModeCurvePoints;

    static double nextAbscissa(double gap) { return nextGridAbscissa(gap, gapStep); }

    std::optional<CurveSample> pointAt(double gap) const {
        return CurveSample{evaluate([&](auto step) {
            const long double fourGapSquare = step(step(4 * static_cast<long double>(gap)) * gap);
            const long double gapSquare = step(static_cast<long double>(gap) * gap);
            return singleModeAttenuation(step, fourGapSquare, gapSquare, a);
        })};
    }

    static void afterLimit(double) {}
};

template <class Evaluation>
void singleModeGapLossCurve(Evaluation evaluate, std::int32_t a, const CurvePointSink& sink,
                            const CurveThreading& threading = machineCurveThreading()) {
    sampleCurve(SingleModeCurve<Evaluation>{evaluate, a}, threading, sink);
}

struct MultimodeCurvePoint {
    double rootTerm;
    double attenuation;
};

template <class Evaluation> struct MultimodeCurve {
    Evaluation evaluate;
    long double n1;
    long double denominator;

    static constexpr double firstAbscissa = 0;
    static constexpr std::size_t pointLimit = maxCurvePoints;

    // Bounded by the point limit, the gap stays far inside the double range.
    static double nextAbscissa(double gap) { return nextGridAbscissa(gap, gapStep); }

    // The point whose root term first reaches the stop value is the last.
    std::optional<CurveSample> pointAt(double gap) const {
        const MultimodeCurvePoint point = evaluate([&](auto step) {
            const long double quotient = multimodeQuotient(step, gap, n1, denominator);
            const double rootTerm = step(static_cast<double>(step(core::squareRoot(quotient))));
            return MultimodeCurvePoint{rootTerm, multimodeAttenuation(step, rootTerm)};
        });
        return CurveSample{point.attenuation, !(point.rootTerm < multimodeStopRootTerm)};
    }

    [[noreturn]] static void afterLimit(double) { throw CurvePointLimitError(); }
};

template <class Evaluation>
void multimodeGapLossCurve(Evaluation evaluate, std::int32_t a, double n0, double n1, double n2,
                           const CurvePointSink& sink,
                           const CurveThreading& threading = machineCurveThreading()) {
    // The radius and the indices hold for every point, so the terms made of them alone are
    // formed once, ahead of the first point.
    const double delta = evaluate([&](auto step) { return indexDifference(step, n1, n2); });
    const std::int32_t eightRadius = core::checkedMultiply(8, a);
    const long double denominator =
        evaluate([&](auto step) { return multimodeDenominator(step, eightRadius, n0, delta); });
    sampleCurve(MultimodeCurve<Evaluation>{evaluate, n1, denominator}, threading, sink);
}

} // namespace models::detail
