#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds, then runs every test (no display needed: the window tests run offscreen).
# Installs what the tests need besides what building needs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_packages.sh build test
scripts/setup.sh -DATTENUATOR_BUILD_TESTS=ON -DATTENUATOR_BUILD_BENCHMARKS=ON \
    -DATTENUATOR_BUILD_PYTHON=ON "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
