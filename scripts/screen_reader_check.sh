#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: runs Orca and the program under Xvfb on a private D-Bus session and
# AT-SPI bus, drives the program by keys alone under LANG=ru_RU.UTF-8 (the radial offset window,
# the axial gap window, the radial offset parameter window and the graph), writes every line
# Orca speaks to SPEECH_LOG and fails unless Orca spoke each result after the key that asked for
# it, a field's caption and value, the results in flat review, the chosen fibre kind, the error
# box and a readout step.
#
# Usage: scripts/screen_reader_check.sh SPEECH_LOG
#   ATTENUATOR=path of the program (default build/app/attenuator)
#   SCREEN_READER_DISPLAY=X display number (default: the first free one)
#   SCREEN_READER_PAUSE=seconds to wait after each key (default 1.5)
#   SCREEN_READER_DEBUG_LOG=a file for the whole of Orca's debug output
#
# Every wait is bounded and the whole check ends after at most five minutes. As root it runs in
# a process namespace of its own, so Orca sees no other Orca of the machine and every process it
# started ends with it.
set -euo pipefail

if (($# != 1)); then
    echo "Usage: $0 SPEECH_LOG" >&2
    exit 2
fi
SPEECH_LOG=$(realpath -m "$1")
cd "$(dirname "$0")/.."
ROOT=$PWD
ATTENUATOR=$(realpath -m "${ATTENUATOR:-build/app/attenuator}")
PAUSE=${SCREEN_READER_PAUSE:-1.5}

phase=${SCREEN_READER_PHASE:-start}

# --- start: check the tools, then the rest inside a namespace and under a time limit ----------
if [[ $phase == start ]]; then
    scripts/install_packages.sh screen-reader
    for tool in orca Xvfb xdotool openbox dbus-run-session /usr/libexec/at-spi-bus-launcher \
        speech-dispatcher; do
        if ! command -v "$tool" >/dev/null; then
            echo "$0: $tool is missing (scripts/install_packages.sh screen-reader installs it)" >&2
            exit 1
        fi
    done
    if [[ ! -x $ATTENUATOR ]]; then
        echo "$0: no program at $ATTENUATOR (build it first)" >&2
        exit 1
    fi
    isolate=()
    if [[ $(id -u) -eq 0 ]] && unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
        isolate=(unshare --pid --fork --mount-proc --kill-child=SIGTERM)
    fi
    status=0
    SCREEN_READER_PHASE=display timeout --kill-after=10 300 "${isolate[@]}" "$0" "$SPEECH_LOG" ||
        status=$?
    if ((status == 124 || status == 137)); then
        echo "$0: gave up after five minutes" >&2
    fi
    exit "$status"
fi

# --- display: a private X server and temporary home, then the D-Bus session --------------------
if [[ $phase == display ]]; then
    WORK=$(mktemp -d)
    xvfb_pid=
    cleanup() {
        if [[ -n $xvfb_pid ]]; then
            kill "$xvfb_pid" 2>/dev/null || true
            wait "$xvfb_pid" 2>/dev/null || true
        fi
        rm -rf "$WORK"
    }
    trap cleanup EXIT
    trap 'exit 143' TERM INT
    if [[ -n ${SCREEN_READER_DISPLAY:-} ]]; then
        Xvfb ":$SCREEN_READER_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp \
            >"$WORK/xvfb.log" 2>&1 &
        xvfb_pid=$!
        display=$SCREEN_READER_DISPLAY
    else
        # Xvfb takes the first free display and writes its number into the file.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" \
            >"$WORK/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            grep -q . "$WORK/display" && break
            sleep 0.1
        done
        display=$(head -n 1 "$WORK/display")
        if [[ -z $display ]]; then
            cat "$WORK/xvfb.log" >&2
            echo "$0: Xvfb did not start" >&2
            exit 1
        fi
    fi
    export DISPLAY=":$display"
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/home/.config
    mkdir -p "$HOME/Desktop" "$XDG_CONFIG_HOME/speech-dispatcher"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # No sound card here: speech goes to ALSA's null device.
    printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' \
        >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    status=0
    # The session bus's own notices (its file limit, the services it starts) are left out.
    WORK=$WORK SCREEN_READER_PHASE=session dbus-run-session -- "$0" "$SPEECH_LOG" \
        2> >(grep -v '^dbus-daemon\[' >&2) || status=$?
    exit "$status"
fi

# --- session: the AT-SPI bus, Orca, the program, the keys, then what Orca said -----------------
started=()
# Ends the started processes, the last started first (the program, then Orca, which writes out
# its debug file as it stops); one that has not ended after ten seconds is killed.
stop_started() {
    local index pid
    for ((index = ${#started[@]} - 1; index >= 0; --index)); do
        pid=${started[index]}
        kill "$pid" 2>/dev/null || true
        if ! timeout 10 tail --pid="$pid" -f /dev/null; then
            kill -9 "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
    done
    started=()
}
trap stop_started EXIT
trap 'exit 143' TERM INT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
started+=($!)
openbox >"$WORK/openbox.log" 2>&1 &
started+=($!)
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
orca --user-prefs "$WORK/orca" --debug-file "$WORK/orca.debug" >"$WORK/orca.log" 2>&1 &
orca_pid=$!
started+=("$orca_pid")
# Orca greets once it listens ("Чтение с экрана включено"); its debug file is written in
# blocks, so wait for the start-up lines that come well before.
for _ in $(seq 100); do
    grep -q "SPEECH: Initialized" "$WORK/orca.debug" 2>/dev/null && break
    sleep 0.2
done
sleep 2

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ATTENUATOR" >"$WORK/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")
if ! timeout 30 xdotool search --sync --onlyvisible --name "Математическая модель" >/dev/null; then
    cat "$WORK/program.log" >&2
    echo "$0: the program showed no window" >&2
    exit 1
fi
sleep 2

# Each step: a name, then keys for xdotool ("type:TEXT" types TEXT). The time each step starts
# is noted, so that what Orca said can be told step by step afterwards.
: >"$WORK/steps"
step() {
    local name=$1 key
    shift
    printf '%s\t%s\n' "$(date +%H:%M:%S.%N | cut -c1-15)" "$name" >>"$WORK/steps"
    for key in "$@"; do
        if [[ $key == type:* ]]; then
            xdotool type --delay 50 "${key#type:}"
        else
            xdotool key "$key"
        fi
        sleep "$PAUSE"
    done
}

step "intro: Ok" Return
step "main: radial offset" Down
step "main: direct problem" Tab space
step "main: OK" Tab Return
step "radial: radius field" Tab shift+Tab
step "radial: offset 2" Tab BackSpace type:2
step "radial: first fibre kind" Tab Tab Tab Down
step "radial: Просчитать" shift+Tab shift+Tab space
# Flat review (the keypad of Orca's desktop layout): the focus's line, then six lines down.
step "radial: flat review down to the results" KP_Up KP_Page_Up KP_Page_Up KP_Page_Up \
    KP_Page_Up KP_Page_Up KP_Page_Up
step "radial: the kind list again" Tab Tab
step "radial: empty radius" shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a BackSpace
step "radial: Показать график fails" Tab Tab Tab space
step "radial: error box closed" Return
step "radial: radius 3 again" shift+Tab shift+Tab shift+Tab type:3
step "radial: Показать график" Tab Tab Tab space
step "graph: readout to the first point" shift+Home
step "graph: readout one point on" shift+Right
step "graph: closed" alt+F4
step "radial: exit" F10 Down Down Return
step "main: axial gap" shift+Tab shift+Tab Down
step "main: OK again" Tab Tab Return
step "gap: gap 2" Tab Tab BackSpace type:2
step "gap: multimode" Tab Tab Tab Tab Down Down
step "gap: Просчитать" shift+Tab shift+Tab space
step "gap: exit" F10 Down Down Return
step "main: inverse problem" shift+Tab Down space
step "main: radial offset again" shift+Tab Up
step "main: OK for the parameter window" Tab Tab Return
step "parameter: first fibre kind" Tab Down
step "parameter: radius 3" Tab Tab Down
step "end" Escape

# Orca writes its debug file out when it stops.
stop_started

sed -nE "s/^([0-9:.]{15}).* - SPEECH OUTPUT: '(.*)' ?(\{.*\}|\[.*\])?$/\1\t\2/p" "$WORK/orca.debug" \
    >"$WORK/spoken"
cut -f2 "$WORK/spoken" >"$SPEECH_LOG"
if [[ -n ${SCREEN_READER_DEBUG_LOG:-} ]]; then
    cp "$WORK/orca.debug" "$SCREEN_READER_DEBUG_LOG"
fi

# What was spoken after a step began and before the one after the next began: a slow machine's
# Orca may speak a little after the next key.
spoken_during() {
    awk -F'\t' -v name="$1" '
        FNR == NR { start[FNR] = $1; names[FNR] = $2; count = FNR; next }
        FNR == 1 {
            for (i = 1; i <= count; ++i)
                if (names[i] == name) { from = start[i]; to = (i + 1 < count) ? start[i + 2] : "99" }
        }
        from != "" && $1 >= from && $1 < to { print $2 }
    ' "$WORK/steps" "$WORK/spoken"
}

failures=0
expect() {
    local name=$1 heard
    shift
    heard=$(spoken_during "$name")
    local text
    for text in "$@"; do
        if ! grep -qF -- "$text" <<<"$heard"; then
            echo "not heard after \"$name\": $text" >&2
            printf '  heard: %s\n' "${heard//$'\n'/ | }" >&2
            failures=$((failures + 1))
        fi
    done
}

expect "radial: radius field" "Радиус сердцевины" "3" "мкм"
expect "radial: Просчитать" "Затухание 2,41592807812113 дБ"
expect "radial: flat review down to the results" \
    "Коэффициент эффективности совмещения 0,573333333333333" "Затухание = 2,41592807812113 дБ"
expect "radial: the kind list again" "Вид волокна" \
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод"
expect "radial: Показать график fails" "'' is not a valid integer value"
expect "graph: readout to the first point" "Смещение = 0,0001 мкм; Затухание = 9,26505E-5 дБ"
expect "graph: readout one point on" "Смещение = 0,0101 мкм"
expect "gap: Просчитать" "Затухание 4,77121254719662 дБ"
expect "parameter: radius 3" "Смещение 0,96408639972993 мкм"

if ((failures > 0)); then
    echo "$0: $failures expected phrases not heard; Orca's speech is in $SPEECH_LOG" >&2
    exit 1
fi
echo "Orca spoke every result, flat review line, field, kind, error box and readout step ($(wc -l <"$SPEECH_LOG") lines in $SPEECH_LOG)"
