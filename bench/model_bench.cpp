// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost per point of each loss curve with fault checking, and of the same loop and formulas
// without it, all on one thread. Run with --benchmark_repetitions to compare medians.

#include "core/arithmetic.h"
#include "models/detail/angular_misalignment_formulas.h"
#include "models/detail/axial_gap_formulas.h"
#include "models/detail/radial_offset_formulas.h"

#include "models/angular_misalignment.h"
#include "models/axial_gap.h"
#include "models/radial_offset.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

// The formula run once with no flag test at all.
struct UncheckedEvaluation {
    template <class Formula> auto operator()(Formula&& formula) const {
        return formula(core::UncheckedStep{});
    }
};

constexpr std::int32_t radialRadius = 999; // about 200 000 points
constexpr auto radialKind = models::RadialFibreKind::StepCladdingModes;
constexpr std::int32_t singleModeRadius = 3;
constexpr std::int32_t multimodeRadius = 1000; // about 147 000 points
constexpr double n0 = 1;
constexpr double n1 = 2;
constexpr double n2 = 1;

template <class Draw> void measureCurve(benchmark::State& state, Draw draw) {
    std::size_t points = 0;
    const models::CurvePointSink sink = [&](double x, double y) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        ++points;
    };
    for (auto _ : state)
        draw(sink);
    state.counters["time_per_point"] = benchmark::Counter(
        static_cast<double>(points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RadialCurveChecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::radialLossCurve(models::detail::CheckedEvaluation{}, radialRadius,
                                        radialKind, sink, models::oneThread);
    });
}

void RadialCurveUnchecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::radialLossCurve(UncheckedEvaluation{}, radialRadius, radialKind, sink,
                                        models::oneThread);
    });
}

void SingleModeCurveChecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::singleModeGapLossCurve(models::detail::CheckedEvaluation{},
                                               singleModeRadius, sink, models::oneThread);
    });
}

void SingleModeCurveUnchecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::singleModeGapLossCurve(UncheckedEvaluation{}, singleModeRadius, sink,
                                               models::oneThread);
    });
}

void MultimodeCurveChecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::multimodeGapLossCurve(models::detail::CheckedEvaluation{}, multimodeRadius,
                                              n0, n1, n2, sink, models::oneThread);
    });
}

void MultimodeCurveUnchecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::multimodeGapLossCurve(UncheckedEvaluation{}, multimodeRadius, n0, n1, n2,
                                              sink, models::oneThread);
    });
}

void AngularCurveChecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::angularLossCurve(models::detail::CheckedEvaluation{}, n0, n1, n2, sink,
                                         models::oneThread);
    });
}

void AngularCurveUnchecked(benchmark::State& state) {
    measureCurve(state, [](const models::CurvePointSink& sink) {
        models::detail::angularLossCurve(UncheckedEvaluation{}, n0, n1, n2, sink,
                                         models::oneThread);
    });
}

BENCHMARK(RadialCurveChecked)->Unit(benchmark::kMillisecond);
BENCHMARK(RadialCurveUnchecked)->Unit(benchmark::kMillisecond);
BENCHMARK(SingleModeCurveChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(SingleModeCurveUnchecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(MultimodeCurveChecked)->Unit(benchmark::kMillisecond);
BENCHMARK(MultimodeCurveUnchecked)->Unit(benchmark::kMillisecond);
BENCHMARK(AngularCurveChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(AngularCurveUnchecked)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
