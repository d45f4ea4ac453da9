// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spread of a joint over 10⁷ matings on one and on four threads, against a bare loop of the
// same draws and the same closed form written out here (no blocks, no kept samples, no order
// statistics, no range checks), and how long a 10⁸-mating run takes to stop once cancelled.
// Ratios from one run:
//     taskset -c 0-3 build/bench/spread_bench --benchmark_repetitions=5
//         --benchmark_enable_random_interleaving=true --benchmark_format=json > run.json
//     bench/ratios.py run.json JointSpread/4,JointSpread/1 JointSpread/1,BareLoop

#include "models/detail/portable_math.h"
#include "models/joint_spread.h"
#include "models/spread_random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

namespace {

constexpr std::uint64_t matings = 10'000'000;

// A 1 dB gap attenuator of two standard fibres with every tolerance.
models::JointSpread attenuatorBatch() {
    models::JointSpread spread;
    spread.nominal.first = models::ModeFieldDiameter{10.4};
    spread.nominal.second = models::ModeFieldDiameter{10.4};
    spread.nominal.gap = 30;
    spread.nominal.coreIndex = 1.468;
    spread.tolerances = {.offset = 0.3, .tilt = 0.1, .gap = 1, .modeFieldDiameter = 0.2};
    return spread;
}

void JointSpread(benchmark::State& state) {
    const models::JointSpread spread = attenuatorBatch();
    for (auto _ : state) {
        const models::SpreadOutcome outcome = models::jointSpread(
            spread, {.samples = matings, .threads = static_cast<std::size_t>(state.range(0))});
        benchmark::DoNotOptimize(outcome.statistics.mean);
    }
    state.counters["matings"] = static_cast<double>(matings);
}

double square(double x) {
    return x * x;
}

// The joint's attenuation with the reflections, for one drawn mating (µm, radians).
double bareAttenuation(double k, double w1, double w2, double dx, double dy, double z,
                       double thetaX, double thetaY, double fresnel) {
    const double zr = k * w1 * w1 / 2;
    const double wz2 = w1 * w1 * (1 + square(z / zr));
    const double a2 = 1 / (w2 * w2);
    const double p = 1 / wz2 + a2;
    const double q = -k * z / (z * z + zr * zr) / 2;
    const double s = p * p + q * q;
    const double real =
        4 * a2 * a2 * (dx * dx + dy * dy) - k * k * (thetaX * thetaX + thetaY * thetaY);
    const double imaginary = -4 * a2 * k * (dx * thetaX + dy * thetaY);
    const double x = (real * p + imaginary * q) / (4 * s) - a2 * (dx * dx + dy * dy);
    const double loss =
        -4.342944819032518 * (2 * x + models::detail::portableLog(4 / (wz2 * w2 * w2 * s)));
    return z > 0 ? loss + fresnel : loss;
}

void BareLoop(benchmark::State& state) {
    const models::JointSpread spread = attenuatorBatch();
    const models::JointTolerances& sigma = spread.tolerances;
    constexpr double pi = 3.14159265358979323846;
    const double k = 2 * pi / 1.55;
    const double reflectance = square((1.468 - 1) / (1.468 + 1));
    const double fresnel = -4.342944819032518 * 2 * models::detail::portableLog(1 - reflectance);
    for (auto _ : state) {
        double sum = 0;
        for (std::uint64_t sample = 0; sample < matings; ++sample) {
            models::SampleRandom random(spread.seed, sample);
            const models::NormalPair o1 = random.nextNormalPair();
            const models::NormalPair o2 = random.nextNormalPair();
            const models::NormalPair t1 = random.nextNormalPair();
            const models::NormalPair t2 = random.nextNormalPair();
            const models::NormalPair gapMfd = random.nextNormalPair();
            const models::NormalPair mfd = random.nextNormalPair();
            const double degrees = pi / 180;
            sum += bareAttenuation(k, (10.4 + sigma.modeFieldDiameter * gapMfd.second) / 2,
                                   (10.4 + sigma.modeFieldDiameter * mfd.first) / 2,
                                   sigma.offset * (o2.first - o1.first),
                                   sigma.offset * (o2.second - o1.second),
                                   std::max(0.0, 30 + sigma.gap * gapMfd.first),
                                   sigma.tilt * (t2.first - t1.first) * degrees,
                                   sigma.tilt * (t2.second - t1.second) * degrees, fresnel);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["matings"] = static_cast<double>(matings);
}

// From setting the flag to the run's return, 200 ms into a 10⁸-mating run on all processors.
void CancelLatency(benchmark::State& state) {
    const models::JointSpread spread = attenuatorBatch();
    for (auto _ : state) {
        models::SpreadRunControl control;
        std::chrono::steady_clock::time_point stopped;
        std::thread run([&] {
            try {
                models::jointSpread(spread, {.samples = 100'000'000}, &control);
            } catch (const models::SpreadCancelled&) {
            }
            stopped = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto cancelled = std::chrono::steady_clock::now();
        control.cancelled = true;
        run.join();
        state.SetIterationTime(std::chrono::duration<double>(stopped - cancelled).count());
    }
}

BENCHMARK(JointSpread)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(CancelLatency)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
