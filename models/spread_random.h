// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Random numbers for the spread over tolerances, the same bits on every platform, compiler and
// thread count: word j of sample i under a seed is a pure function of (seed, i, j). Each sample
// has a SplitMix64 stream of its own (Steele, Lea and Flood, "Fast splittable pseudorandom number
// generators", OOPSLA 2014), started from the seed's SplitMix64 stream at position i. Normal
// deviates come from Marsaglia's polar method (Marsaglia and Bray, SIAM Review 6, 1964): only
// +, −, ×, ÷, sqrt and the portable logarithm, so no C library decides a bit.

#include <cstdint>

namespace models {

// SplitMix64's output function: a bijection of 64-bit words that mixes every input bit into
// every output bit.
constexpr std::uint64_t mixWord(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// SplitMix64's increment, the odd "golden gamma" 2^64/φ.
constexpr std::uint64_t goldenGamma = 0x9E3779B97F4A7C15u;

struct NormalPair {
    double first;
    double second;
};

// The random numbers of one sample.
class SampleRandom {
public:
    constexpr SampleRandom(std::uint64_t seed, std::uint64_t sample)
        : state_(mixWord(mixWord(seed) + (sample + 1) * goldenGamma)) {}

    constexpr std::uint64_t nextWord() {
        state_ += goldenGamma;
        return mixWord(state_);
    }

    // Uniform on [−1, 1) in steps of 2^−52: the word's top 53 bits, exactly.
    constexpr double nextSymmetric() {
        constexpr double step = 1.0 / 4503599627370496.0; // 2^−52
        return static_cast<double>(nextWord() >> 11) * step - 1.0;
    }

    // Two independent standard normal deviates.
    NormalPair nextNormalPair();

private:
    std::uint64_t state_;
};

} // namespace models
