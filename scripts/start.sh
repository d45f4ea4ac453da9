#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds, then starts the program (its help is found beside it, in build/app/help/).
# Installs only what building and running need; a first build leaves the tests and the Python
# module out (scripts/test.sh adds them).
set -euo pipefail
cd "$(dirname "$0")/.."
first_build=()
if [[ ! -f ${BUILD_DIR:-build}/CMakeCache.txt ]]; then
    first_build=(-DATTENUATOR_BUILD_TESTS=OFF -DATTENUATOR_BUILD_BENCHMARKS=OFF
        -DATTENUATOR_BUILD_PYTHON=OFF)
fi
scripts/setup.sh "${first_build[@]}"
exec "${BUILD_DIR:-build}/app/attenuator"
