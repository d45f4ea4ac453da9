#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference statistics for tests/models/joint_spread_tests.cpp: random matings of a
single-mode joint drawn as the published SplitMix64 and Marsaglia's polar method give them
(spread_random_reference.py), the loss from the Gaussian overlap integral written here with
complex numbers, independently of the C++ code."""

import cmath
import math
import statistics

from spread_random_reference import normal_pair, stream


def joint_loss(wavelength_nm, n0, w1, w2, dx, dy, z, tx_deg, ty_deg, n1=None):
    k = 2 * math.pi * n0 / (wavelength_nm * 1e-3)
    tx, ty = math.radians(tx_deg), math.radians(ty_deg)
    zr = k * w1 * w1 / 2
    wz2 = w1 * w1 * (1 + (z / zr) ** 2)
    inverse_r = z / (z * z + zr * zr)
    a1 = 1 / wz2 - 1j * k * inverse_r / 2
    a2 = 1 / (w2 * w2)
    x = ((2 * a2 * dx - 1j * k * tx) ** 2 + (2 * a2 * dy - 1j * k * ty) ** 2) / (4 * (a1 + a2)) \
        - a2 * (dx * dx + dy * dy)
    eta = 4 * math.exp(2 * x.real) / (wz2 * w2 * w2 * abs(a1 + a2) ** 2)
    if n1 is not None and z > 0:
        eta *= (1 - ((n1 - n0) / (n1 + n0)) ** 2) ** 2
    return -10 * math.log10(eta)


def joint_spread(seed, samples, mfd1, mfd2, gap, sigma_offset, sigma_tilt, sigma_gap, sigma_mfd,
                 wavelength=1550, n0=1, n1=None):
    losses = []
    for sample in range(samples):
        words = stream(seed, sample)
        o1, o2, t1, t2, gap_mfd1, mfd2_pair = (normal_pair(words) for _ in range(6))
        dx = sigma_offset * o2[0] - sigma_offset * o1[0]
        dy = sigma_offset * o2[1] - sigma_offset * o1[1]
        tx = sigma_tilt * t2[0] - sigma_tilt * t1[0]
        ty = sigma_tilt * t2[1] - sigma_tilt * t1[1]
        z = max(0.0, gap + sigma_gap * gap_mfd1[0])
        w1 = (mfd1 + sigma_mfd * gap_mfd1[1]) / 2
        w2 = (mfd2 + sigma_mfd * mfd2_pair[0]) / 2
        losses.append(joint_loss(wavelength, n0, w1, w2, dx, dy, z, tx, ty, n1))
    ordered = sorted(losses)
    rank97 = -(-97 * samples // 100)
    return (statistics.fmean(losses), statistics.stdev(losses), statistics.median(losses),
            ordered[rank97 - 1], ordered[-1])


if __name__ == "__main__":
    print("seed 36, 20000 matings, MFD 10.4 and 9.8, gap 20, sigmas 0.4 0.2 1.5 0.3, n1 1.468:",
          " ".join(repr(v) for v in joint_spread(36, 20000, 10.4, 9.8, 20, 0.4, 0.2, 1.5, 0.3,
                                                 n1=1.468)))
