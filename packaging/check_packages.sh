#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the three Debian packages scripts/package.sh built: lintian --pedantic reports nothing
# that is not overridden with its reason (no E:, W:, I: or P: line), the packaged menu entry and
# metainfo pass their validators, and attenuator-cli needs no Qt package, not even through its
# dependencies' dependencies.   check_packages.sh PACKAGE_FOLDER
set -euo pipefail
folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cli_deb=$(find "$folder" -maxdepth 1 -name 'attenuator-cli_*.deb')
gui_deb=$(find "$folder" -maxdepth 1 -name 'attenuator_*.deb')
python_deb=$(find "$folder" -maxdepth 1 -name 'python3-attenuator_*.deb')
[[ -f $cli_deb && -f $gui_deb && -f $python_deb ]] ||
    fail "no attenuator-cli, attenuator and python3-attenuator .deb in $folder"

# Root's lintian warns that it runs as root: that line is not about the packages.
lintian --pedantic --display-info --show-overrides "$cli_deb" "$gui_deb" "$python_deb" 2>&1 |
    grep -v '^running with root privileges' >"$work/lintian" || true
if grep -E '^[EWIPX]: ' "$work/lintian"; then
    fail "lintian --pedantic (above)"
fi

dpkg-deb --extract "$gui_deb" "$work/attenuator"
for metainfo in "$work"/attenuator/usr/share/metainfo/*.xml; do
    appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate: $metainfo"
done
for desktop in "$work"/attenuator/usr/share/applications/*.desktop; do
    desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
done

# Every package apt would bring for attenuator-cli, recommendations left out as apt-get's
# --no-install-recommends leaves them.
mapfile -t cli_needs < <(dpkg-deb --field "$cli_deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${cli_needs[@]}" | grep -v '^ ' | sort -u)
if grep -i 'qt' <<<"$closure"; then
    fail "attenuator-cli brings the Qt packages above"
fi
echo "lintian, appstreamcli and desktop-file-validate pass; attenuator-cli brings no Qt package"
