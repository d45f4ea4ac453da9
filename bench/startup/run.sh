#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against a bare Qt dialog with one label (and an empty one): time from
# start to the first window mapped and peak resident memory, runs interleaved on one Xvfb
# without a window manager. Prints the medians and the ratios to the one-label dialog. Each run
# is stopped SETTLE_MS after its first map, so the peak memory includes work done just after.
#
#   bench/startup/run.sh [PROGRAM]     (default build/app/attenuator)
#   RUNS=20 SETTLE_MS=500 STARTUP_DISPLAY=:97 bench/startup/run.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../../build/app/attenuator}")
runs=${RUNS:-20}
settle=${SETTLE_MS:-500}
display=${STARTUP_DISPLAY:-:97}

work=$(mktemp -d)
xvfb=""
cleanup() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -Wall -Wextra -o "$work/map_timer" "$here/map_timer.c" $(pkg-config --cflags --libs x11)
c++ -O2 -std=c++20 -fPIC -Wall -Wextra -o "$work/label_dialog" "$here/label_dialog.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)

# Xvfb writes its display number to the descriptor once it accepts clients; -noreset keeps it
# from resetting (and refusing clients a moment) each time the last client leaves.
Xvfb "$display" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
[[ -s $work/display ]] || { echo "Xvfb did not start on $display" >&2; exit 1; }
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One warm-up run of each, so that the font and file caches are the same for all.
"$work/map_timer" 0 "$program" >/dev/null
"$work/map_timer" 0 "$work/label_dialog" >/dev/null

measure() { # kind command...
    local result
    result=$("$work/map_timer" "$settle" "${@:2}")
    echo "$1 $result" >>"$work/runs"
}
for _ in $(seq "$runs"); do
    measure program "$program"
    measure label "$work/label_dialog"
    measure empty "$work/label_dialog" --empty
done

median() { # kind column
    awk -v kind="$1" -v column="$2" '$1 == kind { print $column }' "$work/runs" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
label_ms=$(median label 2)
label_kb=$(median label 3)
printf '%-22s %10s %10s %10s %10s\n' "$runs runs, medians" "map ms" "peak MB" "ms ratio" "MB ratio"
for kind in program label empty; do
    ms=$(median "$kind" 2)
    kb=$(median "$kind" 3)
    awk -v k="$kind" -v ms="$ms" -v kb="$kb" -v lms="$label_ms" -v lkb="$label_kb" 'BEGIN {
        printf "%-22s %10.1f %10.1f %10.2f %10.2f\n", k, ms, kb / 1024, ms / lms, kb / lkb }'
done
