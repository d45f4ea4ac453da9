#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that debian/control asks for what the package list marks: its Build-Depends are the
# lines marked build-depends (and debhelper), the package attenuator's Depends and Recommends
# the lines marked depends and recommends (besides attenuator-cli and the substitutions).
#   check_control.sh SOURCE_FOLDER
set -euo pipefail
source=$1
list=$source/packaging/debian-packages.txt
control=$source/debian/control
failures=0

# The packages of the list's lines marked with the step, sorted, a name a line.
marked() {
    sed -nE "s/^([a-z+-]+\+)?$1(\+[a-z+-]+)? \| [^|]*\| //p" "$list" | tr ',' '\n' |
        sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | grep . | sort -u
}
# The names in a field of control's paragraph (1 the source's, 2 attenuator-cli's, 3
# attenuator's), sorted, without version bounds, substitutions and the given exceptions.
field() {
    local paragraph=$1 name=$2 except=$3
    awk -v paragraph="$paragraph" -v name="$name" '
        /^#/ { next }
        /^$/ { ++count; next }
        count + 1 != paragraph { next }
        $0 ~ "^" name ":" { inside = 1; sub("^" name ":", ""); print; next }
        /^[^ ]/ { inside = 0 }
        inside { print }' "$control" | tr ',' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' |
        grep -vE "^(\\$\\{.*\\}|$except)?\$" | sort -u
}
compare() {
    local what=$1
    shift
    if ! diff <(marked "$1") <(field "$2" "$3" "$4") >&2; then
        echo "FAIL: $what differ (< the list's lines marked $1, > debian/control)" >&2
        failures=$((failures + 1))
    fi
}
compare "Build-Depends" build-depends 1 Build-Depends debhelper-compat
compare "attenuator's Depends" depends 3 Depends attenuator-cli
compare "attenuator's Recommends" recommends 3 Recommends ''
[[ $(marked build-depends) ]] || {
    echo "FAIL: no line of the list is marked build-depends" >&2
    failures=$((failures + 1))
}
((failures == 0)) || exit 1
echo "debian/control asks for the package list's packages"
