#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ and runs each for FUZZ_SECONDS (30) from its starting corpus in tests/fuzz/corpus/.
# New inputs go to a scratch folder; a failing input is left in build-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ BUILD_DIR=build-fuzz scripts/setup.sh -DATTENUATOR_BUILD_UI=OFF \
    -DATTENUATOR_BUILD_TESTS=OFF -DATTENUATOR_BUILD_BENCHMARKS=OFF -DATTENUATOR_BUILD_PYTHON=OFF \
    -DATTENUATOR_BUILD_FUZZERS=ON -DATTENUATOR_SANITIZE=address,undefined
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in integer_conversion_fuzz float_conversion_fuzz number_format_fuzz model_fuzz; do
    mkdir -p "$scratch/$target"
    log="$scratch/$target.log"
    if ! build-fuzz/tests/fuzz/$target -max_total_time="${FUZZ_SECONDS:-30}" \
        -artifact_prefix=build-fuzz/ "$scratch/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target failed"
        exit 1
    fi
    # A target that exits at once without running an input has checked nothing.
    done_line=$(grep -E '^Done [1-9][0-9]* runs' "$log") || {
        tail -n 40 "$log"
        echo "$target ran no input"
        exit 1
    }
    echo "$target: $done_line"
done
