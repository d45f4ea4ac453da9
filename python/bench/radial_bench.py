#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""10^6 radial values through one array call of the module against a C++ loop over the bare
model (bench/model_bench's RadialValues, the same points), in one run: the best of several
repetitions of each, and their ratio.

    PYTHONPATH=build/python python3 python/bench/radial_bench.py build/bench/model_bench
"""

import json
import subprocess
import sys
import time

import numpy as np

import attenuator

COUNT = 1_000_000
REPETITIONS = 7
KIND = 2  # the model benchmark's kind

index = np.arange(COUNT)
radius = (1 + index % 999).astype(np.float64)
offset = (index % np.minimum(2 * radius + 1, 1000)).astype(np.float64)


def module_seconds():
    best = float("inf")
    for _ in range(REPETITIONS):
        start = time.perf_counter()
        attenuator.radial(radius, offset, KIND)
        best = min(best, time.perf_counter() - start)
    return best


def loop_seconds(model_bench):
    run = subprocess.run(
        [model_bench, "--benchmark_filter=^RadialValues$", "--benchmark_format=json",
         f"--benchmark_repetitions={REPETITIONS}"],
        capture_output=True, text=True, check=True)
    runs = [each for each in json.loads(run.stdout)["benchmarks"]
            if each.get("run_type") == "iteration"]
    return min(each["real_time"] for each in runs) / 1000  # milliseconds


def main():
    module = module_seconds()
    loop = loop_seconds(sys.argv[1])
    print(f"module, one array call: {module * 1e9 / COUNT:.1f} ns a value")
    print(f"C++ loop, bare model:   {loop * 1e9 / COUNT:.1f} ns a value")
    print(f"ratio: {module / loop:.2f}")


if __name__ == "__main__":
    main()
