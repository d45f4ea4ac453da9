// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One value in the program's general number format (15 digits rounded half up from the exact
// value) against std::to_chars with 17 significant digits, over the points of a loss curve and
// over random doubles. Run with --benchmark_repetitions and compare within one run.

#include "core/number_format.h"
#include "models/radial_offset.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Both coordinates of the radial offset curve of radius 50, kind 2 (10000 points).
std::vector<double> curveValues() {
    std::vector<double> values;
    models::RadialLossCurve(50, models::RadialFibreKind::StepCladdingModes,
                            [&](double x, double y) {
                                values.push_back(x);
                                values.push_back(y);
                            });
    return values;
}

// Finite doubles of every exponent, from random bits.
std::vector<double> randomValues() {
    std::mt19937_64 bits(29);
    std::vector<double> values;
    while (values.size() < 20000) {
        const std::uint64_t word = bits();
        double value = 0;
        std::memcpy(&value, &word, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    return values;
}

const std::vector<double>& valuesOf(std::int64_t set) {
    static const std::vector<double> curve = curveValues();
    static const std::vector<double> random = randomValues();
    return set == 0 ? curve : random;
}

void GeneralFormat(benchmark::State& state) {
    const std::vector<double>& values = valuesOf(state.range(0));
    std::array<char, 64> text{};
    for (auto _ : state)
        for (const double value : values) {
            benchmark::DoNotOptimize(core::formatGeneral(text.data(), value, "."));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void ToChars17(benchmark::State& state) {
    const std::vector<double>& values = valuesOf(state.range(0));
    std::array<char, 64> text{};
    for (auto _ : state)
        for (const double value : values) {
            benchmark::DoNotOptimize(std::to_chars(text.data(), text.data() + text.size(), value,
                                                   std::chars_format::general, 17));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// 0: the curve's values; 1: random doubles.
BENCHMARK(GeneralFormat)->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToChars17)->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
