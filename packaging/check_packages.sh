#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the three Debian packages scripts/package.sh built, or the source package and binary
# packages of scripts/source_package.sh (lintian on its .changes): lintian --pedantic exits
# with 0 and reports nothing that is not overridden with its reason (no E:, W:, I: or P: line),
# the packaged menu entry and metainfo pass their validators, and attenuator-cli needs no Qt
# package, not even through its dependencies' dependencies.   check_packages.sh PACKAGE_FOLDER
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

# lintian's own status decides: 0 when it checked them and found nothing that is not overridden,
# else its report is shown. A tag line in a report with status 0 fails too.
command -v lintian >/dev/null || fail "lintian is not installed"
lintian_status=0
# A source package's build is checked through its .changes: the source and every .deb of it.
mapfile -t checked < <(find "$folder" -maxdepth 1 -name '*.changes')
((${#checked[@]} > 0)) || checked=("$cli_deb" "$gui_deb" "$python_deb")
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${checked[@]}" \
    >"$work/lintian" 2>&1 || lintian_status=$?
if ((lintian_status != 0)) || grep -qE '^[EWIPX]: ' "$work/lintian"; then
    cat "$work/lintian" >&2
    fail "lintian --pedantic exited with $lintian_status (its report above)"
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
