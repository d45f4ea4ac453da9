#!/usr/bin/env bash
# Sets up and builds, then runs every test (no display needed: the window tests run offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
