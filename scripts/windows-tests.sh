#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test program of a Windows build under wine, several at once, each in its own
# folder as CTest would, on Qt's offscreen platform with this machine's fonts; prints the
# output of the failing ones and fails if any failed; names every test that skipped there, with
# its reason.
#   scripts/windows-tests.sh BUILD_DIR [GTEST_FILTER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
filter=${2:-*}
export WINEPREFIX=${WINEPREFIX:-$build/wine} WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
# wine keeps QT_* variables of the host away from Windows programs; WINEQT_X reaches them as QT_X.
# The offscreen screen of CTest's runs (tests/CMakeLists.txt), its path read on wine's drive Z:.
export WINEQT_QPA_PLATFORM=offscreen:configfile=$PWD/tests/support/offscreen_screen.json
export WINEQT_QPA_FONTDIR=$build/fonts
unset DISPLAY WAYLAND_DISPLAY
logs=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$logs"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w
# One wine server for every program, keeping wine's services between them.
wineserver -p

# The help document's pictures retaken from the Windows build's windows, for
# help_pictures_tests (CTest's Help.RetakePictures on Linux).
retaken=$build/tests/help/retaken-pictures
rm -rf "$retaken"
mkdir -p "$retaken"
for ratio in 1 2; do
    WINEQT_SCALE_FACTOR=$ratio wine "$build/tools/help_pictures.exe" "$retaken" >/dev/null 2>&1
done

# program log: the program's output into log and its results into log.xml (through wine's drive
# Z:, the host's root), its name on failure. A test program always prints its summary; one that
# failed with no output at all was not started by wine, and runs again.
run_one() {
    local program=$1 log=$2
    for _ in 1 2; do
        if (cd "$(dirname "$program")" && wine "$program" --gtest_brief=1 \
            --gtest_filter="$filter" --gtest_output="xml:Z:$log.xml") >"$log" 2>&1; then
            return
        fi
        [[ -s $log ]] && break
    done
    echo "$program"
}
export -f run_one
export filter

mapfile -t programs < <(find "$build/tests" -name '*_tests.exe' | sort)
# A program's log, named by its path under tests/ (two folders may hold programs of one name).
log_of() {
    local name=${1#"$build"/tests/}
    echo "$logs/${name//\//_}.log"
}
failed=$(for program in "${programs[@]}"; do
    printf '%s\0%s\0' "$program" "$(log_of "$program")"
done | xargs -0 -n 2 -P "$(nproc)" bash -c 'run_one "$0" "$1"')
# Every skipped test by name and reason, so that a test newly skipping under wine is seen.
mapfile -t results < <(find "$logs" -name '*.log.xml' | sort)
mapfile -t skips < <(scripts/skipped_tests.py "${results[@]}")
echo "${#programs[@]} test programs run under wine, ${#skips[@]} tests skipped there:"
((${#skips[@]} == 0)) || printf '  SKIPPED %s\n' "${skips[@]}"
if [[ -n $failed ]]; then
    for program in $failed; do
        echo "FAILED under wine: $program"
        # wine's note on the root drive's volume label comes from every folder listing.
        grep -v 'FS volume label and serial are not available' "$(log_of "$program")" |
            tail -n 60
    done
    exit 1
fi
# A program that wrote no results did not run its tests.
missing=0
for program in "${programs[@]}"; do
    if [[ ! -s $(log_of "$program").xml ]]; then
        echo "NO RESULTS under wine: $program"
        missing=$((missing + 1))
    fi
done
((missing == 0)) || exit 1
