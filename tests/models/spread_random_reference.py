#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for tests/models/spread_tests.cpp, written from the published SplitMix64
(Steele, Lea and Flood 2014) and Marsaglia's polar method, independently of the C++ code:
the first words of a few samples' streams, and their first normal pairs."""

MASK = (1 << 64) - 1
GAMMA = 0x9E3779B97F4A7C15


def mix(z):
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return z ^ (z >> 31)


def stream(seed, sample):
    state = mix((mix(seed) + (sample + 1) * GAMMA) & MASK)
    while True:
        state = (state + GAMMA) & MASK
        yield mix(state)


def normal_pair(words):
    import math
    while True:
        u = (next(words) >> 11) / 2.0**52 - 1.0
        v = (next(words) >> 11) / 2.0**52 - 1.0
        s = u * u + v * v
        if 0.0 < s < 1.0:
            factor = math.sqrt(-2.0 * math.log(s) / s)
            return u * factor, v * factor


def offset_spread(seed, samples, sigma, radius):
    """The spread of the offset loss 10/ln10 · |d1 − d2|²/w², d per axis normal with sigma:
    mean, sample standard deviation, median, nearest-rank 97 %, maximum."""
    import math
    import statistics
    losses = []
    for sample in range(samples):
        words = stream(seed, sample)
        x1, y1 = normal_pair(words)
        x2, y2 = normal_pair(words)
        dx, dy = sigma * x1 - sigma * x2, sigma * y1 - sigma * y2
        losses.append(10.0 / math.log(10.0) * (dx * dx + dy * dy) / (radius * radius))
    ordered = sorted(losses)
    rank97 = -(-97 * samples // 100)
    return (statistics.fmean(losses), statistics.stdev(losses), statistics.median(losses),
            ordered[rank97 - 1], ordered[-1])


if __name__ == "__main__":
    for seed, sample in [(0, 0), (1, 0), (0, 1), (12345, 9999999)]:
        words = stream(seed, sample)
        print(f"seed {seed} sample {sample}:", ", ".join(f"0x{next(words):016X}u" for _ in range(3)))
        first, second = normal_pair(stream(seed, sample))
        print(f"    normals {first!r} {second!r}")

    print("offset spread seed 2027, 10000 samples, sigma 0.5, w 5.2:",
          " ".join(repr(value) for value in offset_spread(2027, 10000, 0.5, 5.2)))
