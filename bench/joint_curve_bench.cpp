// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-mode joint's million-point curves on the calling thread alone against the same
// curves shared with the machine's helper threads. Run under `taskset -c 0-3` with
// --benchmark_repetitions and compare within one run (bench/ratios.py).

#include "models/single_mode_joint.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t millionPoints = 1'000'000;

// An offset joint of unequal fibres in air with the Fresnel reflections, over the gap or over
// the wavelength (the mode field radii from the cores at every point).
void drawJointCurve(benchmark::State& state, const models::CurveThreading& threading) {
    const auto over = static_cast<models::JointVariable>(state.range(0));
    const models::SingleModeJoint joint{
        .second = models::StepIndexCore{.radius = 4.5, .numericalAperture = 0.11},
        .offsetX = 1,
        .gap = 20,
        .tiltX = 0.2,
        .coreIndex = 1.468};
    const models::JointCurveRange range =
        over == models::JointVariable::Wavelength
            ? models::JointCurveRange{over, 1260, 1650, millionPoints}
            : models::JointCurveRange{over, 0, 100, millionPoints};
    for (auto _ : state) {
        double sum = 0;
        models::jointLossCurve(
            joint, range, [&](double x, double y) { sum += x + y; }, threading);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["points"] = static_cast<double>(millionPoints);
}

void JointOneThread(benchmark::State& state) {
    drawJointCurve(state, models::oneThread);
}

void JointMachineThreading(benchmark::State& state) {
    drawJointCurve(state, models::machineCurveThreading());
}

constexpr int overGap = static_cast<int>(models::JointVariable::Gap);
constexpr int overWavelength = static_cast<int>(models::JointVariable::Wavelength);

BENCHMARK(JointOneThread)->Arg(overGap)->Arg(overWavelength)->Unit(benchmark::kMillisecond);
BENCHMARK(JointMachineThreading)->Arg(overGap)->Arg(overWavelength)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
