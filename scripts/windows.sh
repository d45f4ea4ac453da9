#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: core/, models/, tasks/, attenuator-cli and their tests cross-built for 64-bit
# Windows with MinGW-w64 in build-mingw/, the tests run under wine (no display), then the Windows
# attenuator-cli compared byte for byte with the Linux one of build/ (scripts/test.sh builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-mingw}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DATTENUATOR_BUILD_UI=OFF \
    -DATTENUATOR_BUILD_BENCHMARKS=OFF -DATTENUATOR_GTEST_SOURCES=/usr/src/googletest >/dev/null
cmake --build "$build"
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
for test in core/core_tests models/model_tests tasks/task_tests cli/cli_tests; do
    wine "$build/tests/$test.exe" --gtest_brief=1
done
scripts/compare_windows.sh build "$build"
