#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command line of COMMANDS as its own attenuator-cli, and again through batch (each
# line alone, then the whole file at once), and fails unless batch prints the same bytes on
# standard output, writes the same files and exits with the same (the worst) status.
#   batch_matches_single_commands.sh ATTENUATOR_CLI COMMANDS
set -euo pipefail
cli=$1
commands=$(realpath "$2")
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/single" "$work/batch"

failed=0
worst=0
while IFS= read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    eval "arguments=($line)"
    rm -rf "$work/one" "$work/batch-one"
    mkdir "$work/one" "$work/batch-one"
    status=0
    (cd "$work/one" && "$cli" "${arguments[@]}" >stdout 2>/dev/null </dev/null) || status=$?
    batch_status=0
    (cd "$work/batch-one" && printf '%s\n' "$line" | "$cli" batch >stdout 2>/dev/null) ||
        batch_status=$?
    if ((status != batch_status)) || ! diff -r "$work/one" "$work/batch-one" >/dev/null; then
        echo "DIFFERS: attenuator-cli $line (status $status, in batch $batch_status)"
        failed=$((failed + 1))
    fi
    cat "$work/one/stdout" >>"$work/single/stdout"
    ((status > worst)) && worst=$status
done <"$commands"

status=0
(cd "$work/batch" && "$cli" batch "$commands" >stdout 2>/dev/null) || status=$?
if ((status != worst)) || ! cmp "$work/single/stdout" "$work/batch/stdout"; then
    echo "DIFFERS: the whole file in one batch (status $status, the worst single one $worst)"
    failed=$((failed + 1))
fi
((failed == 0))
