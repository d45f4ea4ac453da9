#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer as a user's machine takes it, under wine in a fresh prefix: on
# Windows 8.1 it refuses to install; on Windows 10, for all users and for one, a silent install
# (/S), the installed files against the package folder, the Start-menu entry and the programs
# list's entry with its size, the installed programs' version resources and --version; while the
# program is open (installed or a copy elsewhere) neither the uninstaller nor the installer does
# anything and both fail; then the uninstaller started by itself, silently, must leave nothing
# behind. For one user, /AddToPath puts the program folder on the user's PATH, kept as it was
# around it, and the uninstaller takes it out again.
#   check_installer.sh INSTALLER PACKAGE_FOLDER
set -euo pipefail
installer=$(realpath "$1")
expected=$(realpath "$2")
title="Математическая модель оптического аттенюатора"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.attenuatormodel.Attenuator'

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
unset WAYLAND_DISPLAY
# A display of its own, where the program's window shows that it runs.
coproc XVFB { exec Xvfb -displayfd 1 -nolisten tcp 2>/dev/null; }
xvfb=$XVFB_PID
read -r display <&"${XVFB[0]}"
export DISPLAY=:$display
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w
drive=$WINEPREFIX/drive_c
user_folder=$drive/users/$(id -un)

fail() {
    echo "installer check: $*" >&2
    exit 1
}

# The Windows version wine reports (a fresh prefix of Debian's wine says 7).
windows_version() {
    wine winecfg /v "$1" >/dev/null 2>&1
    wineserver -w
}

# The status of a command, without ending the check.
status_of() {
    local status=0
    "$@" || status=$?
    echo "$status"
}

# The uninstaller run in place (_?=, which NSIS takes raw up to the line's end: the folder is
# given in words, so that wine puts no quotes around it), waited for; its status.
uninstall_in_place() {
    local windows_folder=$1
    local -a folder_words
    read -ra folder_words <<<"$windows_folder"
    folder_words[0]="_?=${folder_words[0]}"
    status_of wine "$windows_folder\\uninstall.exe" /S "${folder_words[@]}"
}

# Starts a program and waits (2 minutes at most) for its intro window: by then it holds its
# mutex. wine gives the program's windows the process's id.
#   start_program WINDOWS_PATH; sets program_pid
start_program() {
    wine "$1" >/dev/null 2>&1 &
    program_pid=$!
    local deadline=$((SECONDS + 120))
    until xdotool search --pid "$program_pid" --name "^$title\$" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "the program $1 showed no window"
        sleep 0.2
    done
}

close_program() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    wineserver -w
}

# While the program runs (started as `program`), neither the uninstaller nor the installer
# touches the install: both fail, leaving the program, its menu entry and programs-list entry.
#   check_refused_while_running MODE FOLDER ENTRY KEY PROGRAM
check_refused_while_running() {
    local mode=$1 folder=$2 entry=$3 key=$4 program=$5 status
    start_program "$program"
    status=$(uninstall_in_place "$(winepath -w "$folder")")
    [[ $status == 2 ]] || fail "$mode: uninstalling while $program runs ended with status $status"
    cmp -s "$folder/attenuator.exe" "$expected/attenuator.exe" ||
        fail "$mode: uninstalling while $program runs took attenuator.exe"
    [[ -f $entry ]] || fail "$mode: uninstalling while $program runs took the Start-menu entry"
    wine reg query "$key" >/dev/null 2>&1 ||
        fail "$mode: uninstalling while $program runs took the programs list's entry"
    status=$(status_of wine "$installer" /S "/$mode")
    [[ $status == 2 ]] || fail "$mode: installing while $program runs ended with status $status"
    close_program
}

# One round: install in a mode, check, start, uninstall, check that nothing is left.
#   check_mode MODE FOLDER START_MENU REGISTRY_ROOT
check_mode() {
    local mode=$1 folder=$2 entry="$3/$title.lnk" key="$4\\$uninstall_key"
    local path_before
    path_before=$(user_path)
    wine "$installer" /S "/$mode" "${@:5}"
    wineserver -w
    [[ -d $folder ]] || fail "$mode: nothing installed in $folder"
    local installed
    installed=$(cd "$folder" && find . -type f ! -name uninstall.exe | sort)
    [[ $installed == "$(cd "$expected" && find . -type f | sort)" ]] ||
        fail "$mode: the installed files differ from the package's"
    while IFS= read -r file; do
        cmp -s "$folder/$file" "$expected/$file" || fail "$mode: $file differs from the package's"
    done <<<"$installed"
    [[ -f $folder/uninstall.exe ]] || fail "$mode: no uninstaller beside attenuator.exe"
    [[ -f $entry ]] || fail "$mode: no Start-menu entry \"$title\""
    # reg export writes UTF-16, which keeps the Cyrillic name that reg query's output loses.
    wine reg export "$key" "$scratch/entry.reg" /y >/dev/null 2>&1 ||
        fail "$mode: not in the programs list"
    iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | grep -qF "\"DisplayName\"=\"$title\"" ||
        fail "$mode: the programs list's entry is not named \"$title\""
    iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | grep -qE '^"EstimatedSize"=dword:0000[0-9a-f]{4}' ||
        fail "$mode: the programs list's entry gives no size (in KiB, under 64 MiB)"

    local windows_folder version
    windows_folder=$(winepath -w "$folder")
    for program in attenuator attenuator-cli; do
        version=$(wine "$windows_folder\\$program.exe" --version </dev/null | head -n 1)
        [[ ${version%$'\r'} == "$program ${expected##*-}" ]] ||
            fail "$mode: $program.exe --version said \"$version\""
        # The version resource names the program (UTF-16); the manifest asks for no elevation.
        strings -e l "$folder/$program.exe" | grep -qx "$program.exe" ||
            fail "$mode: $program.exe has no version resource"
        grep -q '<requestedExecutionLevel level="asInvoker"' "$folder/$program.exe" ||
            fail "$mode: $program.exe has no manifest"
    done
    [[ $(user_path) == "$path_added" ]] ||
        fail "$mode: the user's PATH is \"$(user_path)\", not \"$path_added\""

    check_refused_while_running "$mode" "$folder" "$entry" "$key" "$windows_folder\\attenuator.exe"
    # A copy elsewhere holds the same mutex.
    mkdir -p "$scratch/copy"
    cp "$folder/attenuator.exe" "$scratch/copy/"
    check_refused_while_running "$mode" "$folder" "$entry" "$key" \
        "$(winepath -w "$scratch/copy/attenuator.exe")"

    wine "$windows_folder\\uninstall.exe" /S
    wineserver -w # the uninstaller runs on from a copy of itself and removes the original
    [[ ! -e $folder ]] || fail "$mode: left behind: $(cd "$folder" && find . | tr '\n' ' ')"
    [[ ! -e $entry ]] || fail "$mode: the Start-menu entry is left"
    if wine reg query "$key" >/dev/null 2>&1; then
        fail "$mode: the programs list still names it"
    fi
    [[ $(user_path) == "$path_before" ]] ||
        fail "$mode: after the uninstall the user's PATH is \"$(user_path)\""
}

# The user's own PATH as stored: its type and value, or nothing when there is none.
user_path() {
    local query
    query=$(wine reg query 'HKCU\Environment' /v Path 2>/dev/null) || return 0
    tr -d '\r' <<<"$query" | sed -nE 's/^ +Path +(REG_[A-Z_]+) +/\1 /p'
}

# Windows 8.1: refused with its reason (status 3), nothing installed.
windows_version win81
status=$(status_of wine "$installer" /S /CurrentUser)
[[ $status == 3 ]] || fail "Windows 8.1: the installer ended with status $status"
[[ ! -e $user_folder/AppData/Local/Programs/Attenuator ]] ||
    fail "Windows 8.1: the installer installed"
windows_version win10

path_added=""
check_mode AllUsers "$drive/Program Files/Attenuator" \
    "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\Tools;%USERPROFILE%\bin' /f \
    >/dev/null 2>&1
user_programs=$user_folder/AppData/Local/Programs/Attenuator
path_added="REG_EXPAND_SZ C:\Tools;%USERPROFILE%\bin;$(winepath -w "$user_programs")"
check_mode CurrentUser "$user_programs" \
    "$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" HKCU /AddToPath
echo "installer check: refused on Windows 8.1; installed for all users and for one (on PATH)," \
    "refused to uninstall or install over the running program, uninstalled cleanly"
