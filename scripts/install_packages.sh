#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, through apt-get, the packages of packaging/debian-packages.txt that the given steps
# need and that are missing; nothing when none is. apt-get waits for the package system's lock
# (held by unattended upgrades, say) up to ATTENUATOR_APT_LOCK_WAIT seconds (600).
#   scripts/install_packages.sh STEP...     e.g. build test
set -euo pipefail
cd "$(dirname "$0")/.."
(($# > 0)) || {
    echo "usage: $0 STEP... (the first column of packaging/debian-packages.txt)" >&2
    exit 2
}

# The packages of the lines whose steps name one of the given, without version bounds.
packages_of() {
    local step=$1
    sed -nE "s/^([a-z+-]+\+)?$step(\+[a-z+-]+)? \| [^|]*\| //p" packaging/debian-packages.txt |
        tr ',' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | grep .
}

wanted=()
for step in "$@"; do
    found=$(packages_of "$step") || {
        echo "$0: no package line names the step \"$step\"" >&2
        exit 2
    }
    mapfile -t -O "${#wanted[@]}" wanted <<<"$found"
done

missing=()
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
apt_options=(-o "DPkg::Lock::Timeout=${ATTENUATOR_APT_LOCK_WAIT:-600}")
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get "${apt_options[@]}" update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${apt_options[@]}" install -y \
    --no-install-recommends "${missing[@]}"
