#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Min and median ratios of benchmarks from one Google Benchmark run.

Run the benchmark with repetitions, interleaved, into JSON:

    taskset -c 0-3 build/bench/graph_request_bench --benchmark_repetitions=15 \\
        --benchmark_enable_random_interleaving=true --benchmark_format=json > run.json
    bench/ratios.py run.json GraphRequestAndFirstDrawing/5000,ModelCurveOneThread/5000

Each pair is numerator,denominator; the times are the repetitions' real times.
"""

import json
import statistics
import sys


def repetition_times(run):
    times = {}
    for entry in run["benchmarks"]:
        if entry.get("run_type") == "iteration":
            times.setdefault(entry["run_name"], []).append(entry["real_time"])
    return times


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    with open(arguments[0], encoding="utf-8") as source:
        run = json.load(source)
    times = repetition_times(run)
    for pair in arguments[1:]:
        numerator, denominator = pair.split(",")
        top, bottom = times[numerator], times[denominator]
        print(f"{numerator} / {denominator}: "
              f"min {min(top) / min(bottom):.3g}, "
              f"median {statistics.median(top) / statistics.median(bottom):.3g} "
              f"({len(top)} and {len(bottom)} repetitions)")


if __name__ == "__main__":
    main(sys.argv[1:])
