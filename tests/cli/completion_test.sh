#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of attenuator-cli as a shell user meets it: sourced, it registers itself,
# and offers the commands, the curve sources, a command's options, the kinds, the separators and
# file names.
#   completion_test.sh BASH_COMPLETION_FILE
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
complete -p attenuator-cli | grep -q -- '-F _attenuator_cli' || {
    echo "FAIL: complete -p attenuator-cli finds no completion"
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/sweep.txt" "$work/other.txt"

failed=0
# offers EXPECTED WORD...: the completion of the last word is EXPECTED.
offers() {
    local expected=$1
    shift
    COMP_WORDS=(attenuator-cli "$@")
    COMP_CWORD=${#COMP_WORDS[@]}
    COMP_CWORD=$((COMP_CWORD - 1))
    _attenuator_cli
    if [[ "${COMPREPLY[*]}" != "$expected" ]]; then
        echo "FAIL: attenuator-cli $* offers '${COMPREPLY[*]}', not '$expected'"
        failed=$((failed + 1))
    fi
}
offers 'gap gap-table' ga
offers 'radial gap angular joint' curve ''
offers 'radial gap angular joint' --separator , curve ''
offers '--kind' radial --k
offers '--efficiency' radial --radius 3 --e
offers '1 2 3 4' offset --kind ''
offers '1 2 single multi' curve gap --kind ''
offers 'single' gap --kind s
offers '. ,' angular --separator ''
offers '' radial --radius ''
offers '--csv' curve angular --c
offers 'joint joint-solve' joi
offers '--over' curve joint --ov
offers "$work/sweep.txt" gap --output "$work/sw"
offers "$work/other.txt" batch "$work/o"
((failed == 0))
