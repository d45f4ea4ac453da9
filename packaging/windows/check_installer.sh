#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer as a user's machine takes it, under wine in a fresh prefix, for all
# users and for one: a silent install (/S), the installed files against the package folder, the
# Start-menu entry and the programs list's entry, the installed programs' --version, then the
# uninstaller started by itself, silently, which must leave nothing behind.
#   check_installer.sh INSTALLER PACKAGE_FOLDER
set -euo pipefail
installer=$(realpath "$1")
expected=$(realpath "$2")
title="Математическая модель оптического аттенюатора"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.attenuatormodel.Attenuator'

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w
drive=$WINEPREFIX/drive_c
user_folder=$drive/users/$(id -un)

fail() {
    echo "installer check: $*" >&2
    exit 1
}

# One round: install in a mode, check, start, uninstall, check that nothing is left.
#   check_mode MODE FOLDER START_MENU REGISTRY_ROOT
check_mode() {
    local mode=$1 folder=$2 entry="$3/$title.lnk" key="$4\\$uninstall_key"
    wine "$installer" /S "/$mode"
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

    local windows_folder version
    windows_folder=$(winepath -w "$folder")
    for program in attenuator attenuator-cli; do
        version=$(wine "$windows_folder\\$program.exe" --version </dev/null | head -n 1)
        [[ ${version%$'\r'} == "$program ${expected##*-}" ]] ||
            fail "$mode: $program.exe --version said \"$version\""
    done

    wine "$windows_folder\\uninstall.exe" /S
    wineserver -w # the uninstaller runs on from a copy of itself and removes the original
    [[ ! -e $folder ]] || fail "$mode: left behind: $(cd "$folder" && find . | tr '\n' ' ')"
    [[ ! -e $entry ]] || fail "$mode: the Start-menu entry is left"
    if wine reg query "$key" >/dev/null 2>&1; then
        fail "$mode: the programs list still names it"
    fi
}

check_mode AllUsers "$drive/Program Files/Attenuator" \
    "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM
check_mode CurrentUser "$user_folder/AppData/Local/Programs/Attenuator" \
    "$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" HKCU
echo "installer check: installed for all users and for one, started and uninstalled cleanly"
