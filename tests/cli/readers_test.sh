#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's default output and the graph export's plain CSV read by the tools of its
# users, Debian's gnuplot, numpy and pandas, under a Russian, an English and the C locale: each
# reads the numbers the models' descriptions give, the same in every locale.
#   readers_test.sh ATTENUATOR_CLI CLI_WINDOW_TESTS
# CLI_WINDOW_TESTS exports the Russian graph window's plain CSV of the multimode gap curve of
# radius 3 (CliCurve.PlainCsvIsTheGraphWindowsPlainExport, ATTENUATOR_EXPORT_FOLDER).
set -euo pipefail
cli=$1
window_tests=$2
python=/usr/bin/python3 # Debian's, with python3-numpy and python3-pandas
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ATTENUATOR_EXPORT_FOLDER=$work QT_QPA_PLATFORM=offscreen "$window_tests" \
    --gtest_filter=CliCurve.PlainCsvIsTheGraphWindowsPlainExport >"$work/export.log" 2>&1 ||
    { cat "$work/export.log" >&2 && fail "the graph window's export"; }
export_csv=$work/plain.csv
command -v gnuplot >/dev/null || fail "no gnuplot (gnuplot-nox)"
"$python" -c 'import numpy, pandas' || fail "no numpy or pandas for $python (python3-numpy, python3-pandas)"
[[ -s $export_csv ]] || fail "no exported plain CSV at $export_csv"
failures=0
check() { # WHAT EXPECTED ACTUAL
    if [[ $2 != "$3" ]]; then
        echo "FAIL: $1: expected $2, read $3" >&2
        failures=$((failures + 1))
    fi
}

for locale in ru_RU.UTF-8 en_US.UTF-8 C; do
    if [[ $locale != C ]] && ! locale -a | grep -qix "${locale/UTF-8/utf8}"; then
        fail "the locale $locale is not installed (scripts/setup.sh generates it)"
    fi
    export LC_ALL=$locale
    dir=$work/$locale
    mkdir "$dir"
    # Text: x, a tab and y a line. The multimode gap curve of radius 3: 443 points, the last at
    # 4.41999999999995 µm with 20.4920932817193 dB.
    "$cli" curve gap --kind multi >"$dir/curve.txt"
    # CSV: the single-mode gap curve, 5000 points from 6.0205999132796242 dB at 0 µm.
    "$cli" curve gap --kind single --csv >"$dir/curve.csv"
    # A --value column: 2.41592807812113 dB, then a total loss.
    "$cli" radial --radius 3 --offset 2 --kind 1 --value >"$dir/values.txt"
    "$cli" radial --radius 3 --offset 6 --kind 2 --value >>"$dir/values.txt"

    check "gnuplot, text, $locale" "443 4.41999999999995 20.4920932817193" "$(gnuplot <<GNUPLOT 2>&1
stats '$dir/curve.txt' using 1:2 nooutput
print sprintf('%d %.15g %.15g', STATS_records, STATS_max_x, STATS_max_y)
GNUPLOT
)"
    check "gnuplot, CSV, $locale" "5000 6.02059991327962" "$(gnuplot <<GNUPLOT 2>&1
set datafile separator comma
stats '$dir/curve.csv' using 1:2 skip 1 nooutput
print sprintf('%d %.15g', STATS_records, STATS_min_y)
GNUPLOT
)"
    check "gnuplot, the export's CSV, $locale" "443 4.41999999999995 20.4920932817193" "$(gnuplot <<GNUPLOT 2>&1
set datafile separator comma
stats '$export_csv' using 1:2 skip 1 nooutput
print sprintf('%d %.15g %.15g', STATS_records, STATS_max_x, STATS_max_y)
GNUPLOT
)"
    check "numpy and pandas, $locale" "ok" "$("$python" - "$dir" "$export_csv" <<'PYTHON' 2>&1
import sys
import numpy
import pandas

folder, exported = sys.argv[1], sys.argv[2]
text = numpy.loadtxt(folder + "/curve.txt")
assert text.shape == (443, 2), text.shape
assert tuple(text[-1]) == (4.41999999999995, 20.4920932817193), text[-1]
csv = numpy.loadtxt(folder + "/curve.csv", delimiter=",", skiprows=1)
assert csv.shape == (5000, 2) and tuple(csv[0]) == (0, 6.0205999132796242), csv[0]
frame = pandas.read_csv(folder + "/curve.csv")
assert list(frame.columns) == ["Расстояние между ВС (мкм)", "Затухание (дБ)"], frame.columns
assert frame.shape == (5000, 2) and frame.iloc[0].tolist() == [0, 6.0205999132796242]
values = numpy.loadtxt(folder + "/values.txt")
assert values[0] == 2.41592807812113 and numpy.isposinf(values[1]), values
exported_frame = pandas.read_csv(exported)
assert list(exported_frame.columns) == ["Расстояние между ВС (мкм)", "Затухание (дБ)"]
last = exported_frame.iloc[-1].tolist()
assert exported_frame.shape == (443, 2), exported_frame.shape
assert ["%.15g" % value for value in last] == ["4.41999999999995", "20.4920932817193"], last
# pandas' default parser is fast, not exact: a few units in the last of 17 digits; its
# round-trip parser reads every double back exactly, as numpy does.
exact = numpy.loadtxt(exported, delimiter=",", skiprows=1)
assert numpy.allclose(exported_frame.to_numpy(), exact, rtol=1e-14, atol=0)
round_trip = pandas.read_csv(exported, float_precision="round_trip").to_numpy()
assert numpy.array_equal(round_trip, exact)
print("ok")
PYTHON
)"
done
((failures == 0)) || exit 1
echo "gnuplot, numpy and pandas read the same numbers under ru_RU.UTF-8, en_US.UTF-8 and C"
