#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and running need (only the missing ones), then
# configures and builds into build/ (BUILD_DIR). Usage: scripts/setup.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running needs; the second compiler when it is the one asked for.
steps=(build)
if [[ ${CXX:-} == clang* ]]; then
    steps+=(clang)
fi
scripts/install_packages.sh "${steps[@]}"

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

# The system's reasons for a refused file come from the C library's Russian messages, which
# need the Russian locale; the tests read the command line's numbers under it and en_US.UTF-8.
for wanted in ru_RU en_US; do
    if ! locale -a | grep -x "$wanted.utf8" >/dev/null; then
        echo "Generating the locale $wanted.UTF-8"
        "${as_root[@]}" sed -i "s/^# *\($wanted.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        "${as_root[@]}" locale-gen
    fi
done

BUILD_DIR=${BUILD_DIR:-build}
# Quiet when it works; the whole output when it does not.
if ! configure_output=$(cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" 2>&1); then
    printf '%s\n' "$configure_output" >&2
    echo "Configuring $BUILD_DIR failed: see the lines above." >&2
    exit 1
fi
cmake --build "$BUILD_DIR"
