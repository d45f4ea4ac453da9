// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radial offset curve on the calling thread alone against the same curve shared with helper
// threads: over curve lengths (where the helpers begin to pay), chunk sizes and helper counts.
// The machine's threading follows the affinity mask, so `taskset -c` chooses the cores it uses.
// Run with --benchmark_repetitions and compare within one run.

#include "radial_curve_run.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void OneThread(benchmark::State& state) {
    drawRadialCurve(state, static_cast<std::int32_t>(state.range(0)), models::oneThread);
}

// Helpers from the first point on, to find the length where they begin to pay.
void HelpersFromTheFirstPoint(benchmark::State& state) {
    models::CurveThreading threading = models::machineCurveThreading();
    threading.pointsBeforeHelpers = 0;
    drawRadialCurve(state, static_cast<std::int32_t>(state.range(0)), threading);
}

void MachineThreading(benchmark::State& state) {
    drawRadialCurve(state, static_cast<std::int32_t>(state.range(0)),
                    models::machineCurveThreading());
}

constexpr std::int32_t millionPointRadius = 5000;

void ChunkSize(benchmark::State& state) {
    models::CurveThreading threading = models::machineCurveThreading();
    threading.chunkPoints = static_cast<std::size_t>(state.range(0));
    drawRadialCurve(state, millionPointRadius, threading);
}

void HelperCount(benchmark::State& state) {
    models::CurveThreading threading = models::machineCurveThreading();
    threading.helperThreads = static_cast<std::size_t>(state.range(0));
    drawRadialCurve(state, millionPointRadius, threading);
}

// 1000 to 32000 points, and the largest curve.
BENCHMARK(OneThread)
    ->RangeMultiplier(2)
    ->Range(5, 160)
    ->Arg(millionPointRadius)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(HelpersFromTheFirstPoint)
    ->RangeMultiplier(2)
    ->Range(5, 160)
    ->Arg(millionPointRadius)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MachineThreading)
    ->RangeMultiplier(2)
    ->Range(5, 160)
    ->Arg(millionPointRadius)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ChunkSize)->RangeMultiplier(4)->Range(256, 65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(HelperCount)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
