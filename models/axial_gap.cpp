// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/axial_gap.h"

#include "models/detail/axial_gap_formulas.h"

namespace models {

namespace {

// z = ((((w 8) a) n0) D) / n1 with w = (1 - eta)^2 and eta = 10^(-A/10), rounded to a double.
double gapForIndexDifference(std::int32_t attenuation, std::int32_t a, std::int32_t n0,
                             std::int32_t n1, double delta) {
    const std::int32_t negatedAttenuation = core::checkedNegate(attenuation);
    return core::evaluateChecked([&](auto step) {
        const long double efficiency = detail::efficiencyOfAttenuation(step, negatedAttenuation);
        const long double loss = step(1.0L - efficiency);
        const long double square = step(loss * loss);
        const long double scaled = step(step(step(square * 8) * a) * n0);
        const long double gap = step(step(scaled * delta) / n1);
        return step(static_cast<double>(gap));
    });
}

} // namespace

double SingleModeGapAttenuation(std::int32_t z, std::int32_t a) {
    const std::int32_t fourGapSquare = core::checkedMultiply(core::checkedMultiply(4, z), z);
    const std::int32_t gapSquare = core::checkedMultiply(z, z);
    return core::evaluateChecked([&](auto step) {
        return detail::singleModeAttenuation(step, fourGapSquare, gapSquare, a);
    });
}

double MultimodeGapAttenuation(std::int32_t z, std::int32_t a, double n0, double n1, double n2) {
    const double delta =
        core::evaluateChecked([&](auto step) { return detail::indexDifference(step, n1, n2); });
    const std::int32_t eightRadius = core::checkedMultiply(8, a);
    return core::evaluateChecked([&](auto step) {
        const long double denominator = detail::multimodeDenominator(step, eightRadius, n0, delta);
        const long double quotient = detail::multimodeQuotient(step, z, n1, denominator);
        return detail::multimodeAttenuation(step, step(core::squareRoot(quotient)));
    });
}

void SingleModeGapLossCurve(std::int32_t a, const CurvePointSink& sink) {
    detail::singleModeGapLossCurve(detail::CheckedEvaluation{}, a, sink);
}

void MultimodeGapLossCurve(std::int32_t a, double n0, double n1, double n2,
                           const CurvePointSink& sink) {
    detail::multimodeGapLossCurve(detail::CheckedEvaluation{}, a, n0, n1, n2, sink);
}

double GapForAttenuation(std::int32_t attenuation, std::int32_t a, std::int32_t n0, std::int32_t n1,
                         std::int32_t n2) {
    return gapForIndexDifference(attenuation, a, n0, n1, detail::integerIndexDifference(n1, n2));
}

void GapTableRows(std::int32_t attenuation, std::int32_t n0, std::int32_t n1, std::int32_t n2,
                  const TableRowSink& sink) {
    const double delta = detail::integerIndexDifference(n1, n2);
    for (std::int32_t a = firstTableRadius; a <= lastTableRadius; ++a)
        sink(a, gapForIndexDifference(attenuation, a, n0, n1, delta));
}

} // namespace models
