#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows scripts' own checks, without wine: the comparison refuses to run without both
# builds' programs and says which one is missing; every test skipped under wine is named with
# its reason, from GoogleTest's results. Usage: windows_scripts_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkdir -p "$scratch/linux" "$scratch/windows"
status=0
"$source_dir/scripts/compare_windows.sh" "$scratch/linux" "$scratch/windows" \
    >"$scratch/out" 2>"$scratch/err" || status=$?
((status == 2)) || fail "compare_windows.sh without builds ended with status $status"
grep -qF "no $scratch/linux/cli/attenuator-cli: build both sides first" "$scratch/err" ||
    fail "compare_windows.sh did not name the missing Linux program: $(cat "$scratch/err")"
[[ ! -s $scratch/out ]] || fail "compare_windows.sh compared without builds: $(head -3 "$scratch/out")"

# GoogleTest 1.12's results: a passed test, a test skipped with a reason on two lines, one
# skipped with none, in two programs.
cat >"$scratch/first.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="2" failures="0" disabled="0" errors="0" time="0." name="AllTests">
  <testsuite name="Writer" tests="2" failures="0" disabled="0" skipped="1" errors="0" time="0.">
    <testcase name="KeepsTheMode" status="run" result="completed" time="0." classname="Writer" />
    <testcase name="RefusesAFullDisk" status="run" result="skipped" time="0." classname="Writer">
      <skipped message="tests/core/writer_tests.cpp:40&#x0A;no /dev/full&#x0A;on Windows"><![CDATA[tests/core/writer_tests.cpp:40
no /dev/full
on Windows]]></skipped>
    </testcase>
  </testsuite>
</testsuites>
XML
cat >"$scratch/second.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="1" failures="0" disabled="0" errors="0" time="0." name="AllTests">
  <testsuite name="Help/Rows" tests="1" failures="0" disabled="0" skipped="1" errors="0" time="0.">
    <testcase name="Opens/xdg" value_param="" status="run" result="skipped" time="0." classname="Help/Rows">
      <skipped message="tests/gui/help_command_tests.cpp:12&#x0A;"><![CDATA[tests/gui/help_command_tests.cpp:12
]]></skipped>
    </testcase>
  </testsuite>
</testsuites>
XML
listed=$("$source_dir/scripts/skipped_tests.py" "$scratch/first.xml" "$scratch/second.xml")
expected="Help/Rows.Opens/xdg: (no reason given)
Writer.RefusesAFullDisk: no /dev/full on Windows"
[[ $listed == "$expected" ]] || fail "skipped tests listed as:
$listed"
echo "Windows scripts: the comparison needs both builds; skipped tests are named with reasons"
