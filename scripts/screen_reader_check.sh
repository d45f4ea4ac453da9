#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: runs Orca and the program under Xvfb on a private D-Bus session and
# AT-SPI bus and drives the program by keys alone under LANG=ru_RU.UTF-8: the main window (its
# OK with nothing chosen, the menu bar, About), the radial offset window (a spin step, the reset
# fields, a result, flat review, the error box), the graph (readout, zoom, pan, hold, copy,
# export and its replace question, save), the save dialog (folders chosen by name in the list
# and in the Папка list, the save), the axial gap window (an empty graph, a result) and the
# radial offset parameter window (a radius without a kind, a typed radius not in the list, the
# attenuation 0). Every step waits for its window, or for the phrase it expects, which Orca must
# say whole as one utterance; every line Orca speaks goes to SPEECH_LOG.
#
# Usage: scripts/screen_reader_check.sh SPEECH_LOG
#   ATTENUATOR=path of the program (default build/app/attenuator)
#   SCREEN_READER_DISPLAY=X display number (default: the first from 20 on that no X server holds)
#   SCREEN_READER_LIMIT=seconds to wait for each window or phrase (default 20)
#   SCREEN_READER_DEBUG_LOG=a file for the whole of Orca's debug output
#
# Every wait is bounded and the whole check ends after at most ten minutes. As root it runs in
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

phase=${SCREEN_READER_PHASE:-start}

# --- start: check the tools, then the rest inside a namespace and under a time limit ----------
if [[ $phase == start ]]; then
    scripts/install_packages.sh screen-reader
    for tool in orca Xvfb xdotool openbox dbus-run-session /usr/libexec/at-spi-bus-launcher \
        speech-dispatcher script ss; do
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
    SCREEN_READER_PHASE=display timeout --kill-after=10 600 "${isolate[@]}" "$0" "$SPEECH_LOG" ||
        status=$?
    if ((status == 124 || status == 137)); then
        echo "$0: gave up after ten minutes" >&2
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
    # A display number no X server holds: no lock file, no socket file, and no listening socket
    # of that name (an X server of another mount namespace leaves only its abstract socket).
    display_taken() {
        [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 ]] ||
            ss -xlH | awk '{ print $5 }' | grep -qxF -e "/tmp/.X11-unix/X$1" -e "@/tmp/.X11-unix/X$1"
    }
    # Starts Xvfb on display $1 and waits until it answers with the screen asked for; false when
    # it ends first (another server took the number meanwhile) or does not answer.
    start_xvfb() {
        Xvfb ":$1" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            if ! kill -0 "$xvfb_pid" 2>/dev/null; then
                wait "$xvfb_pid" 2>/dev/null || true
                xvfb_pid=
                return 1
            fi
            if [[ $(DISPLAY=":$1" xdotool getdisplaygeometry 2>/dev/null) == "1280 1024" ]]; then
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
        return 1
    }
    display=
    if [[ -n ${SCREEN_READER_DISPLAY:-} ]]; then
        if display_taken "$SCREEN_READER_DISPLAY" || ! start_xvfb "$SCREEN_READER_DISPLAY"; then
            cat "$WORK/xvfb.log" >&2
            echo "$0: display :$SCREEN_READER_DISPLAY is taken or Xvfb did not start on it" >&2
            exit 1
        fi
        display=$SCREEN_READER_DISPLAY
    else
        for candidate in $(seq 20 99); do
            display_taken "$candidate" && continue
            if start_xvfb "$candidate"; then
                display=$candidate
                break
            fi
        done
        if [[ -z $display ]]; then
            cat "$WORK/xvfb.log" >&2
            echo "$0: found no free display for Xvfb" >&2
            exit 1
        fi
    fi
    export DISPLAY=":$display"
    export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/home/.config
    # The desktop the save dialog opens: two folders to choose by name, and a file.
    mkdir -p "$HOME/Desktop/Отчеты" "$HOME/Desktop/Черновики" "$XDG_CONFIG_HOME/speech-dispatcher"
    : >"$HOME/Desktop/заметки.txt"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # No sound card here: speech goes to ALSA's null device.
    printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' \
        >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    status=0
    # The session bus's own notices (its file limit, the services it starts) are left out.
    WORK=$WORK SCREEN_READER_PHASE=session dbus-run-session -- "$0" "$SPEECH_LOG" \
        2> >(grep --line-buffered -v '^dbus-daemon\[' >&2) || status=$?
    exit "$status"
fi

# --- session: the AT-SPI bus, Orca, the program, the keys, then what Orca said -----------------
started=()
# Ends the started processes, the last started first; one that has not ended after ten seconds
# is killed.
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
# What Orca has said so far, a line each: its time, a tab, the words. Orca writes its debug
# output to a terminal, line by line, so that it can be read while Orca runs.
spoken_now() {
    tr -d '\r' <"$WORK/orca.tty" |
        sed -nE "s/^([0-9:.]{15}).* - SPEECH OUTPUT: '(.*)' ?(\{.*\}|\[.*\])?$/\1\t\2/p"
}
finish() {
    stop_started
    spoken_now | cut -f2 >"$SPEECH_LOG"
    if [[ -n ${SCREEN_READER_DEBUG_LOG:-} ]]; then
        tr -d '\r' <"$WORK/orca.tty" >"$SCREEN_READER_DEBUG_LOG"
    fi
}
trap finish EXIT
trap 'exit 143' TERM INT
: >"$WORK/orca.tty"

now() { date +%H:%M:%S.%N | cut -c1-15; }
LIMIT=${SCREEN_READER_LIMIT:-20}
failures=0
fail() {
    echo "$0: $*" >&2
    failures=$((failures + 1))
}
# True once `condition` (a command) holds, tried every 0.2 s for at most LIMIT seconds.
poll() {
    local tries=$((LIMIT * 5))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
started+=($!)
openbox >"$WORK/openbox.log" 2>&1 &
started+=($!)
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
script -qfec "exec orca --user-prefs $WORK/orca --debug-file /dev/tty" "$WORK/orca.tty" \
    </dev/null >"$WORK/orca.log" 2>&1 &
started+=($!)
# Orca greets once it listens.
if ! poll grep -q "SPEECH OUTPUT: 'Чтение с экрана включено" "$WORK/orca.tty"; then
    echo "$0: Orca did not start" >&2
    exit 1
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ATTENUATOR" >"$WORK/program.log" 2>&1 &
started+=($!)

# The active window's title.
active_window() { xdotool getactivewindow getwindowname 2>/dev/null; }
# True when `title` is the active window.
is_active() { [[ $(active_window) == "$1" ]]; }

# Each step: a name, then keys for xdotool ("type:TEXT" types TEXT). Its start is noted, so
# that what Orca said after it began can be told from what it said before.
step_name=
step_start=
: >"$WORK/steps"
step() {
    local key
    step_name=$1
    shift
    step_start=$(now)
    printf '%s\t%s\n' "$step_start" "$step_name" >>"$WORK/steps"
    for key in "$@"; do
        if [[ $key == type:* ]]; then
            xdotool type --delay 80 "${key#type:}"
            # xdotool maps the typed characters onto spare keys; a key sent at once after may
            # arrive while the keyboard map still changes, and be lost.
            sleep 0.3
        else
            xdotool key "$key"
            sleep 0.1
        fi
    done
}
# The words Orca said since the current step began, an utterance a line, each without its
# trailing blanks and full stop.
heard_in_step() {
    spoken_now | awk -F'\t' -v from="$step_start" '$1 >= from { print $2 }' |
        sed -E 's/[[:space:]]+$//; s/\.$//'
}
heard_whole() { heard_in_step | grep -qxF -- "$1"; }
# Waits for each phrase, said whole as one utterance, after the current step began.
hear() {
    local phrase
    for phrase in "$@"; do
        if ! poll heard_whole "$phrase"; then
            fail "not heard after \"$step_name\": $phrase"
            printf '  heard: %s\n' "$(heard_in_step | paste -sd'|' | sed 's/|/ | /g')" >&2
        fi
    done
}
# Waits for `title` to be the active window.
window() {
    if ! poll is_active "$1"; then
        fail "after \"$step_name\" the active window is \"$(active_window)\", not \"$1\""
    fi
}
# Waits for a file the step wrote.
written() {
    if ! poll test -s "$1"; then
        fail "after \"$step_name\" no file $1"
    fi
}

# F10 opens a window's first menu, "Меню"; the keys for the menu wait until Orca reads it, and
# a moment more: a menu takes the keyboard once it is drawn, Orca reads it as soon as it exists.
open_menu() {
    step "$1: its menu" F10
    hear "Меню"
    sleep 0.3
}
# Runs a menu item: F10, then each key (Up, Down) waiting for the item it reaches, then Enter.
# Arguments: the window, then pairs of a key and the item read after it.
run_menu_item() {
    local window=$1
    shift
    open_menu "$window"
    while (($# >= 2)); do
        step "$window: $1 to $2" "$1"
        hear "$2"
        shift 2
    done
    step "$window: Enter" Return
}

TITLE="Математическая модель оптического аттенюатора"
RADIAL="Радиальное смещение (децентровка)"
GRAPH=" "
KIND0="Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод"

# The screen before the first key: the window manager runs, the intro window is active and
# Orca has read its button.
step "intro shown"
if ! poll xdotool search --onlyvisible --name "^$TITLE\$" >/dev/null; then
    cat "$WORK/program.log" >&2
    echo "$0: the program showed no window" >&2
    exit 1
fi
window "$TITLE"
hear "Ok нажимаемая кнопка"
if ((failures > 0)); then
    echo "$0: the screen is not ready; no key was sent" >&2
    exit 1
fi

step "intro: Ok" Return
hear "Вид аттенюатора выпадающий список с возможностью ввода"
step "main: OK with nothing chosen" Return
hear "Выберите вид аттенюатора и тип задачи"
open_menu main
step "main: the menu bar, one menu on" Right
hear "Справка" "?"
step "main: About" Down
hear "About"
step "main: About opened" Return
window "About"
hear "Версия 1.0 © 2026"
step "about: Escape closes it" Escape
window "$TITLE"
run_menu_item main Right "Справка" Down "About"
window "About"
step "about: Enter closes it" Return
window "$TITLE"
step "main: radial offset" Down
hear "Радиальное смещение(децентровка)"
step "main: OK without a task type" Tab Tab Return
hear "Выберите тип задачи"
step "main: direct problem" shift+Tab space
hear "выбрано"
step "main: OK" Tab Return
window "$RADIAL"
hear "Радиус сердцевины текст" "3" "мкм"
step "radial: a spin step up" Up
hear "Радиус сердцевины 4 мкм"
step "radial: a spin step down" Down
hear "Радиус сердцевины 3 мкм"
open_menu radial
step "radial: the menu bar, one menu on" Right
hear "Вид волокна" "Опции"
step "radial: and back" Left
hear "Сохранить в файл" "Меню"
step "radial: menu closed" Escape Escape
hear "Радиус сердцевины текст"
step "radial: radius 0 resets the fields" ctrl+a type:0 Tab Tab space
hear "Поля сброшены: Радиус сердцевины 3, Смещение 0"
step "radial: offset 2" shift+Tab BackSpace type:2
hear "Смещение текст"
step "radial: first fibre kind" Tab Tab Tab Down
hear "$KIND0. k 0.64"
step "radial: Просчитать" shift+Tab shift+Tab space
hear "Коэффициент эффективности совмещения 0,573333. Затухание 2,41593 дБ"
# Flat review (the keypad of Orca's desktop layout): the focus's line, then six lines down.
step "radial: flat review down to the results" KP_Up KP_Page_Up KP_Page_Up KP_Page_Up \
    KP_Page_Up KP_Page_Up KP_Page_Up
hear "Коэффициент эффективности совмещения 0,573333333333333" "Затухание = 2,41592807812113 дБ"
step "radial: the kind list again" Tab Tab
hear "Вид волокна выпадающий список с возможностью ввода" "$KIND0"
step "radial: the radius field" shift+Tab shift+Tab shift+Tab shift+Tab
hear "Радиус сердцевины текст"
step "radial: empty radius" ctrl+a BackSpace
hear "backspace"
step "radial: Показать график fails" Tab Tab Tab space
hear "'' is not a valid integer value"
step "radial: error box closed" Return
window "$RADIAL"
hear "Показать график нажимаемая кнопка"
step "radial: radius 3 again" shift+Tab shift+Tab shift+Tab type:3
hear "Радиус сердцевины текст"
step "radial: Показать график" Tab Tab Tab space
window "$GRAPH"
hear "График зависимости потерь от смещения диаграмма"
step "graph: readout to the first point" shift+Home
hear "Смещение = 0,0001 мкм; Затухание = 0,0000926505 дБ"
step "graph: readout one point on" shift+Right
hear "Смещение = 0,0101 мкм; Затухание = 0,00936769 дБ"
step "graph: zoom in" plus
hear "Вид: Смещение, мкм, от 0,5 до 4,5; Затухание, дБ, от 3 до 27"
step "graph: pan" Right
hear "Вид: Смещение, мкм, от 0,900656 до 4,90066; Затухание, дБ, от 3 до 27"
step "graph: whole again" Home
hear "Вид: вся кривая"
step "graph: hold the curve" ctrl+d
hear "Кривая закреплена: a = 3 мкм, $KIND0"
run_menu_item graph Up "Экспорт…" Up "Копировать данные"
hear "Данные скопированы: точек 938"
run_menu_item graph Down "Сохранить в файл"
window "Сохранение в файл"
hear "Имя файла текст"
step "graph: save the picture" type:grafik Tab space
window "$GRAPH"
hear "Файл grafik.bmp записан"
written "$HOME/Desktop/grafik.bmp"
run_menu_item graph Up "Экспорт…"
window "Экспорт"
hear "Имя файла: текст"
step "graph: export as PNG" type:grafik.png Return
window "$GRAPH"
hear "Файл grafik.png записан"
written "$HOME/Desktop/grafik.png"
run_menu_item graph Up "Экспорт…"
window "Экспорт"
hear "Имя файла: текст"
step "graph: the same name" type:grafik.png Return
hear "grafik.png уже существует. Заменить его?"
step "graph: replace it" shift+Tab space
hear "Файл grafik.png записан"
# After this question the desktop may leave the focus with the calculation window (see the
# note of the issue): the graph is brought back by the window manager, not by a key.
step "graph: brought back"
if ! xdotool search --onlyvisible --name "^$GRAPH\$" windowactivate --sync >/dev/null 2>&1; then
    fail "the graph window could not be brought back"
fi
window "$GRAPH"
step "graph: closed" alt+F4
window "$RADIAL"
run_menu_item radial Down "Сохранить в файл"
window "Сохранение в файл"
hear "Имя файла текст"
step "save: name, then the folder list" type:radial Tab Tab Tab
hear "Содержимое папки"
step "save: the next folder" Down
hear "Черновики, папка"
step "save: the first folder" Up
hear "Отчеты, папка"
step "save: the next folder again" Down
hear "Черновики, папка"
step "save: open it" Return
hear "Папка Черновики"
step "save: up again" BackSpace
hear "Папка Рабочий стол"
step "save: the folder list by name" Home Down Return
hear "Папка Черновики"
step "save: the Папка list one up" shift+Tab Up
hear "Папка Отчеты"
step "save: and down again" Down
hear "Папка Черновики"
step "save: the save button" shift+Tab space
window "$RADIAL"
hear "Файл radial.txt записан"
written "$HOME/Desktop/Черновики/radial.txt"
run_menu_item radial Down "Сохранить в файл" Down "Выход"
window "$TITLE"
hear "$TITLE диалог Для продолжения нажмите ОК"
step "main: axial gap" shift+Tab shift+Tab Down
hear "Осевое рассогласование"
step "main: OK again" Tab Tab Return
window "Осевое рассогласование"
hear "Показатель преломления среды текст"
step "gap: gap 2" Tab Tab BackSpace type:2
hear "Расстояние между торцами волоконных световодов текст"
step "gap: Показать график without a kind" Tab Tab Tab space
window "$GRAPH"
hear "График пуст: у кривой нет ни одной точки"
step "gap: graph closed" alt+F4
window "Осевое рассогласование"
step "gap: multimode" Tab Down Down
hear "Многомодовое"
step "gap: Просчитать" shift+Tab shift+Tab space
hear "Затухание 4,77121 дБ"
run_menu_item gap Down "Сохранить в файл" Down "Выход"
window "$TITLE"
hear "$TITLE диалог Для продолжения нажмите ОК"
step "main: inverse problem" shift+Tab Down space
hear "Расчет параметров оптического соединителя для заданного коэффициента затухания"
step "main: radial offset again" shift+Tab Up
hear "Радиальное смещение(децентровка)"
step "main: OK for the parameter window" Tab Tab Return
window "Радиальное смещение(децентровка)"
hear "Затухание текст"
step "parameter: a radius without a kind" Tab Tab Tab Down
hear "Вид волокна не выбран: результат не рассчитан"
step "parameter: first fibre kind" shift+Tab shift+Tab Down
hear "$KIND0"
step "parameter: radius 4" Tab Tab Down
hear "Смещение 1,28545 мкм"
step "parameter: 99 typed" ctrl+a type:99
hear "Радиус сердцевины 99: нет в списке, ничего не выбрано"
step "parameter: attenuation 0" shift+Tab shift+Tab shift+Tab ctrl+a type:0 Tab Tab Tab Down
hear "Затухание или радиус 0: результат не рассчитан"

if ((failures > 0)); then
    echo "$0: $failures expectations not met; Orca's speech is in $SPEECH_LOG" >&2
    exit 1
fi
lines=$(spoken_now | wc -l)
echo "Orca spoke every result, field, choice, outcome, folder, menu and readout step ($lines lines in $SPEECH_LOG)"
