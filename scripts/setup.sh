#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs (only the missing ones), then configures and
# builds into build/. Usage: scripts/setup.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

# The packages marked "setup" in the project's one package list, without version bounds.
mapfile -t PACKAGES < <(
    sed -nE 's/^[a-z+]*setup[a-z+]* \| [^|]*\| //p' packaging/debian-packages.txt |
        tr ',' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | grep .
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The system's reasons for a refused file come from the C library's Russian messages, which
# need the Russian locale.
if ! locale -a | grep -x 'ru_RU.utf8' >/dev/null; then
    echo "Generating the locale ru_RU.UTF-8"
    "${as_root[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${as_root[@]}" locale-gen
fi

BUILD_DIR=${BUILD_DIR:-build}
# Quiet when it works; the whole output when it does not.
if ! configure_output=$(cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" 2>&1); then
    printf '%s\n' "$configure_output" >&2
    echo "Configuring $BUILD_DIR failed: see the lines above." >&2
    exit 1
fi
cmake --build "$BUILD_DIR"
