#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command line of tests/cli/windows_commands.txt with the Linux attenuator-cli and
# with the Windows one under wine, and fails unless both print the same bytes on both streams,
# exit with the same status and write the same file. Then the six task windows' report files,
# written by report_files_tests for the same presses with each decimal separator, must be the
# same bytes, and the graph's bitmap the same size and format (its pixels differ with the fonts).
#   compare_windows.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$1/cli/attenuator-cli
windows=$2/cli/attenuator-cli.exe
for program in "$linux" "$1/tests/gui/report_files_tests" "$windows" \
    "$2/tests/gui/report_files_tests.exe"; do
    if [[ ! -x $program ]]; then
        echo "compare_windows.sh: no $program: build both sides first" \
            "(scripts/windows.sh builds them)" >&2
        exit 2
    fi
done
export WINEPREFIX=${WINEPREFIX:-$PWD/$2/wine} WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# One wine server for every run, in place of any earlier one of this prefix: it keeps wine's
# services between the runs, so that no run starts while they shut down.
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p

# Runs one side into $work/$side: stdout, stderr, the status and the file of --output.
run_side() {
    local side=$1
    shift
    mkdir -p "$work/$side"
    (
        set +e
        cd "$work/$side" || exit
        "$@" >stdout 2>stderr </dev/null
        echo $? >status
    )
}

# The Windows side. A run that failed and printed nothing on either stream never reached the
# program, which says why whenever it fails: wine did not start it. Once more, then.
run_windows() {
    run_side windows wine "$PWD/$windows" "$@"
    if [[ $(<"$work/windows/status") != 0 && ! -s $work/windows/stdout &&
        ! -s $work/windows/stderr ]] && ! diff -r "$work/linux" "$work/windows" >/dev/null; then
        echo "wine did not start the program (status $(<"$work/windows/status")): run again"
        rm -rf "$work/windows"
        run_side windows wine "$PWD/$windows" "$@"
    fi
}

commands=0
failed=0
while IFS= read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    eval "arguments=($line)"
    rm -rf "$work/linux" "$work/windows"
    run_side linux "$PWD/$linux" "${arguments[@]}"
    run_windows "${arguments[@]}"
    commands=$((commands + 1))
    if ! diff -r "$work/linux" "$work/windows" >/dev/null; then
        failed=$((failed + 1))
        echo "DIFFERS: attenuator-cli $line"
        diff -r <(cd "$work/linux" && cat status stderr) <(cd "$work/windows" && cat status stderr) | head -5 || true
        cmp "$work/linux/stdout" "$work/windows/stdout" || true
    fi
done <tests/cli/windows_commands.txt
echo "$commands command lines compared, $failed differ"

# Runs a command with its output in $work/log, shown only when it fails.
quietly() {
    "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2 && exit 1; }
}
quietly env QT_QPA_PLATFORM=offscreen ATTENUATOR_REPORT_FOLDER="$work/linux-reports" \
    "$1/tests/gui/report_files_tests" --gtest_brief=1
quietly env WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="$PWD/$2/fonts" \
    ATTENUATOR_REPORT_FOLDER="$work/windows-reports" \
    wine "$2/tests/gui/report_files_tests.exe" --gtest_brief=1
reports=0
for file in "$work"/linux-reports/*/*.txt; do
    reports=$((reports + 1))
    other=$work/windows-reports/${file#"$work"/linux-reports/}
    if ! cmp -s "$file" "$other"; then
        failed=$((failed + 1))
        echo "DIFFERS: report file ${file#"$work"/linux-reports/}"
        diff <(iconv -f cp1251 -t utf-8 "$file") <(iconv -f cp1251 -t utf-8 "$other") | head -5 || true
    fi
done
# A bitmap's file and information headers: its size, depth and format.
bitmaps=0
for file in "$work"/linux-reports/*/.bmp; do
    [[ -f $file ]] || continue
    bitmaps=$((bitmaps + 1))
    other=$work/windows-reports/${file#"$work"/linux-reports/}
    if [[ ! -f $other ]] || ! cmp -s <(head -c 54 "$file") <(head -c 54 "$other"); then
        failed=$((failed + 1))
        echo "DIFFERS: the graph's bitmap header, ${file#"$work"/linux-reports/}"
    fi
done
echo "$reports report files and $bitmaps of the graph's bitmaps compared"
((commands > 0 && reports == 12 && bitmaps == 2 && failed == 0))
