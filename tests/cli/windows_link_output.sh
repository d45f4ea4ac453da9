#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# attenuator-cli.exe --output through symbolic links, under wine: the link is written through and
# stays a link, the file it names gets the bytes the command prints, and nothing else in the
# folder changes. Wine makes no link of its own (its CreateSymbolicLinkW does nothing), so the
# links are the host's, which wine shows as the files they name; Windows itself may differ.
#   windows_link_output.sh ATTENUATOR_CLI_EXE
set -euo pipefail
cli=$(realpath "$1")
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command=(radial --kind 1 --offset 2)
(cd "$work" && wine "$cli" "${command[@]}" >printed)

failed=0
# check NAME: what the folder must hold after writing through the link NAME.
check() {
    local name=$1 expected=$2
    (cd "$work/case" && wine "$cli" "${command[@]}" --output "$name") || {
        echo "FAILED: --output $name ended with status $?"
        failed=1
        return
    }
    local held
    held=$(cd "$work/case" && find . \( -type l -printf '%p -> %l\n' \) -o -printf '%p %y\n' | sort)
    if [[ $held != "$expected" ]]; then
        printf 'FAILED: --output %s left\n%s\ninstead of\n%s\n' "$name" "$held" "$expected"
        failed=1
    fi
}

reset() {
    rm -rf "$work/case"
    mkdir -p "$work/case/real"
    printf 'old' >"$work/case/t1.txt"
    printf 'old' >"$work/case/real/t2.txt"
}

reset
ln -s t1.txt "$work/case/L.txt"
check L.txt ". d
./L.txt -> t1.txt
./real d
./real/t2.txt f
./t1.txt f"
cmp "$work/printed" "$work/case/t1.txt" || failed=1

reset
ln -s real/t2.txt "$work/case/L.txt"
check L.txt ". d
./L.txt -> real/t2.txt
./real d
./real/t2.txt f
./t1.txt f"
cmp "$work/printed" "$work/case/real/t2.txt" || failed=1
cmp <(printf 'old') "$work/case/t1.txt" || failed=1

((failed == 0)) && echo "windows_link_output.sh: links written through under wine"
