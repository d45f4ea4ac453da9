// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The radial offset curve of the step-index kind with cladding modes (200 points per µm of
// radius) drawn into a sink that only sums, as the benchmarks' bare model loop.

#include "models/detail/radial_offset_formulas.h"

#include <benchmark/benchmark.h>

#include <cstdint>

inline void drawRadialCurve(benchmark::State& state, std::int32_t radius,
                            const models::CurveThreading& threading) {
    for (auto _ : state) {
        double sum = 0;
        models::detail::radialLossCurve(
            models::detail::CheckedEvaluation{}, radius, models::RadialFibreKind::StepCladdingModes,
            [&](double x, double y) { sum += x + y; }, threading);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["points"] = 200.0 * radius;
}
