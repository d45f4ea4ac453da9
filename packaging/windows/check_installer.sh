#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer as a user's machine takes it, under wine in a fresh prefix: a
# silent install (/S), the installed files against the package folder, the Start-menu entry and
# the programs list's entry, the installed programs' --version, then a silent uninstall that
# leaves nothing behind.
#   check_installer.sh INSTALLER PACKAGE_FOLDER
set -euo pipefail
installer=$(realpath "$1")
expected=$(realpath "$2")
title="Математическая модель оптического аттенюатора"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.attenuatormodel.Attenuator'

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Attenuator"
entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"

fail() {
    echo "installer check: $*" >&2
    exit 1
}

wine "$installer" /S
wineserver -w
[[ -d $folder ]] || fail "nothing installed in Program Files"
installed=$(cd "$folder" && find . -type f ! -name uninstall.exe | sort)
[[ $installed == "$(cd "$expected" && find . -type f | sort)" ]] ||
    fail "the installed files differ from the package's"
while IFS= read -r file; do
    cmp -s "$folder/$file" "$expected/$file" || fail "$file differs from the package's"
done <<<"$installed"
[[ -f $folder/uninstall.exe ]] || fail "no uninstaller beside attenuator.exe"
[[ -f $entry ]] || fail "no Start-menu entry \"$title\""
# reg export writes UTF-16, which keeps the Cyrillic name that reg query's output loses.
wine reg export "$uninstall_key" "$scratch/entry.reg" /y >/dev/null 2>&1 ||
    fail "not in the programs list"
iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | grep -qF "\"DisplayName\"=\"$title\"" ||
    fail "the programs list's entry is not named \"$title\""

for program in attenuator attenuator-cli; do
    version=$(wine "C:\\Program Files\\Attenuator\\$program.exe" --version </dev/null | head -n 1)
    [[ ${version%$'\r'} == "$program ${expected##*-}" ]] ||
        fail "$program.exe --version said \"$version\""
done

wine "C:\\Program Files\\Attenuator\\uninstall.exe" /S
wineserver -w # the uninstaller runs on from a copy of itself and removes the original
[[ ! -e $folder ]] || fail "left behind: $(cd "$folder" && find . | tr '\n' ' ')"
[[ ! -e $entry ]] || fail "the Start-menu entry is left"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the programs list still names it"
fi
echo "installer check: installed, started and uninstalled cleanly under wine"
