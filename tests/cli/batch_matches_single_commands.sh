#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command line of COMMANDS as its own attenuator-cli, and again through batch (each
# line alone, then the whole file at once), and fails unless batch prints the same bytes on
# standard output, the same messages on standard error (each with batch's "FILE:LINE:" before
# it), writes the same files and exits with the same (the worst) status. A status of 126 or
# more (the program not found or not run, a signal) fails whatever batch does.
#   batch_matches_single_commands.sh ATTENUATOR_CLI COMMANDS
set -euo pipefail
cli=$(realpath "$1")
commands=$(realpath "$2")
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/single" "$work/batch"
: >"$work/single/stdout"
: >"$work/single/stderr"

# in_batch PLACE STATUS < STDERR: a single command's standard error as batch words it for the
# line at PLACE ("FILE:LINE"): the place before the message, and a usage error's program name
# and its pointer to the help left out.
in_batch() {
    local place=$1 status=$2
    if ((status == 2)); then
        sed '1s/^attenuator-cli: //; ${/^Справка: attenuator-cli --help$/d}'
    else
        cat
    fi | sed "1s|^|attenuator-cli: $place: |"
}

failed=0
worst=0
number=0
ran=0
while IFS= read -r line; do
    number=$((number + 1))
    [[ -z $line || $line == \#* ]] && continue
    eval "arguments=($line)"
    rm -rf "$work/one" "$work/batch-one"
    mkdir "$work/one" "$work/batch-one"
    status=0
    (cd "$work/one" && "$cli" "${arguments[@]}" >stdout 2>"$work/stderr" </dev/null) ||
        status=$?
    batch_status=0
    (cd "$work/batch-one" && printf '%s\n' "$line" | "$cli" batch >stdout 2>"$work/batch-stderr") ||
        batch_status=$?
    if ((status >= 126 || batch_status >= 126)); then
        echo "NOT RUN: attenuator-cli $line (status $status, in batch $batch_status)"
        failed=$((failed + 1))
    elif ((status != batch_status)) || ! diff -r "$work/one" "$work/batch-one" >/dev/null ||
        ! cmp -s <(in_batch "(стандартный ввод):1" "$status" <"$work/stderr") \
            "$work/batch-stderr"; then
        echo "DIFFERS: attenuator-cli $line (status $status, in batch $batch_status)"
        failed=$((failed + 1))
    fi
    cat "$work/one/stdout" >>"$work/single/stdout"
    in_batch "$commands:$number" "$status" <"$work/stderr" >>"$work/single/stderr"
    ((status > worst)) && worst=$status
    ran=$((ran + 1))
done <"$commands"

status=0
(cd "$work/batch" && "$cli" batch "$commands" >stdout 2>stderr) || status=$?
if ((status >= 126 || status != worst)) || ! cmp "$work/single/stdout" "$work/batch/stdout" ||
    ! cmp "$work/single/stderr" "$work/batch/stderr"; then
    echo "DIFFERS: the whole file in one batch (status $status, the worst single one $worst)"
    failed=$((failed + 1))
fi
if ((ran == 0)); then
    echo "no command line in $commands"
    failed=1
fi
echo "$ran command lines, $failed differing"
((failed == 0))
