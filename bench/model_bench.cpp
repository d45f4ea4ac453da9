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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// 10^6 radial values, a model call each, at the points python/bench/radial_bench.py gives the
// module in one array call: radius 1 + i mod 999, offset i mod min(2 radius + 1, 1000), so
// every value is one the window computes.
constexpr std::size_t radialValueCount = 1'000'000;

void RadialValues(benchmark::State& state) {
    std::vector<std::int32_t> radii(radialValueCount);
    std::vector<std::int32_t> offsets(radialValueCount);
    for (std::size_t i = 0; i < radialValueCount; ++i) {
        radii[i] = static_cast<std::int32_t>(1 + i % 999);
        offsets[i] = static_cast<std::int32_t>(
            i % std::min<std::size_t>(static_cast<std::size_t>(2 * radii[i] + 1), 1000));
    }
    for (auto _ : state)
        for (std::size_t i = 0; i < radialValueCount; ++i)
            benchmark::DoNotOptimize(models::RadialAttenuation(radii[i], offsets[i], radialKind));
    state.counters["time_per_value"] =
        benchmark::Counter(static_cast<double>(state.iterations() * radialValueCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(RadialValues)->Unit(benchmark::kMillisecond);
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
