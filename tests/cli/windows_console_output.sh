#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# attenuator-cli.exe and the Windows console, under wine with a Russian locale (console code page
# 866): redirected output is UTF-8, the Linux program's bytes, unless ATTENUATOR_CLI_ENCODING=
# console asks for the console's code page (« » — … in their plain forms, what 866 lacks as ?);
# an unknown value is refused; without arguments from a shell it says that a command is missing,
# while started in a console of its own, as from Explorer, it shows the help and keeps the
# console open until a key is pressed.
#   windows_console_output.sh ATTENUATOR_CLI_EXE LINUX_ATTENUATOR_CLI
set -euo pipefail
cli=$(realpath "$1")
linux=$(realpath "$2")
work=$(mktemp -d)
# A prefix of its own on a display of its own, where wine's consoles are windows.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d LANG=ru_RU.UTF-8
unset ATTENUATOR_CLI_ENCODING WAYLAND_DISPLAY
coproc XVFB { exec Xvfb -displayfd 1 -nolisten tcp 2>/dev/null; }
xvfb=$XVFB_PID
read -r display <&"${XVFB[0]}"
export DISPLAY=:$display
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The Linux program's text as the console's code page 866 holds it.
in_cp866() {
    python3 -c '
import sys
text = sys.stdin.buffer.read().decode("utf-8")
for typographic, plain in (("«", "\""), ("»", "\""), ("—", "-"), ("–", "-"), ("…", "...")):
    text = text.replace(typographic, plain)
sys.stdout.buffer.write(text.encode("cp866", errors="replace"))'
}

"$linux" --help >"$work/help"
"$linux" radial --kind 9 2>"$work/error" || true
wine "$cli" --help >"$work/utf8"
cmp -s "$work/utf8" "$work/help" || fail "the redirected help is not the Linux program's UTF-8"
ATTENUATOR_CLI_ENCODING=UTF-8 wine "$cli" --help >"$work/utf8"
cmp -s "$work/utf8" "$work/help" || fail "ATTENUATOR_CLI_ENCODING=UTF-8 did not keep UTF-8"
ATTENUATOR_CLI_ENCODING=console wine "$cli" --help >"$work/console"
cmp -s "$work/console" <(in_cp866 <"$work/help") ||
    fail "ATTENUATOR_CLI_ENCODING=console: the help is not in code page 866"
status=0
ATTENUATOR_CLI_ENCODING=console wine "$cli" radial --kind 9 2>"$work/console" || status=$?
((status == 2)) || fail "radial --kind 9 ended with status $status"
cmp -s "$work/console" <(in_cp866 <"$work/error") ||
    fail "ATTENUATOR_CLI_ENCODING=console: the error is not in code page 866"

status=0
ATTENUATOR_CLI_ENCODING=cp866 wine "$cli" --help >"$work/out" 2>"$work/err" || status=$?
((status == 2)) && [[ ! -s $work/out ]] &&
    grep -qF "ATTENUATOR_CLI_ENCODING — console или utf-8" "$work/err" ||
    fail "an unknown ATTENUATOR_CLI_ENCODING: status $status, $(cat "$work/err")"

status=0
timeout 60 wine "$cli" </dev/null >"$work/out" 2>"$work/err" || status=$?
((status == 2)) && grep -qF "не указана команда" "$work/err" ||
    fail "no arguments from a shell: status $status, $(cat "$work/err")"

# A console of its own (wine's start makes one, in a window): the help stays until a key.
cp "$cli" "$work/attenuator-cli.exe"
wine start /wait /unix "$work/attenuator-cli.exe" &
started=$!
deadline=$((SECONDS + 120))
until console=$(xdotool search --name 'attenuator-cli\.exe$' 2>/dev/null); do
    ((SECONDS < deadline)) || fail "no console window for attenuator-cli.exe"
    sleep 0.2
done
sleep 2
kill -0 "$started" 2>/dev/null || fail "the console of its own closed without a key"
# Keys until it ends: one pressed before it waits is not taken.
while kill -0 "$started" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "a key did not close the console"
    xdotool windowfocus "$console" key space 2>/dev/null || true
    sleep 0.5
done
status=0
wait "$started" || status=$?
((status == 0)) || fail "started in a console of its own it ended with status $status"
echo "windows_console_output.sh: UTF-8 or the console's code page; the console of its own waits"
