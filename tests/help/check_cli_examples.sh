#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command-line example of the help document (a <pre class="cli-example">: the command
# after "$ ", then what it prints) in an empty folder and compares what attenuator-cli prints,
# its standard output and errors together, with the document.
#   check_cli_examples.sh HELP_DOCUMENT ATTENUATOR_CLI
set -euo pipefail
export LC_ALL=C.UTF-8
document=$1
cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
examples="//*[local-name()='pre'][@class='cli-example']"
count=$(xmllint --xpath "count($examples)" "$document")
((count > 0)) || {
    echo "FAIL: no command-line examples in $document" >&2
    exit 1
}
failures=0
for ((i = 1; i <= count; i++)); do
    example=$(xmllint --xpath "string(($examples)[$i])" "$document")
    command=$(head -n 1 <<<"$example")
    expected=$(tail -n +2 <<<"$example")
    [[ $command == '$ attenuator-cli '* ]] || {
        echo "FAIL: example $i does not start with \"\$ attenuator-cli \": $command" >&2
        failures=$((failures + 1))
        continue
    }
    read -ra arguments <<<"${command#'$ attenuator-cli '}"
    actual=$(cd "$work" && "$cli" "${arguments[@]}" 2>&1 || true)
    [[ $actual == "$expected" ]] || {
        echo "FAIL: ${command#'$ '} prints" >&2
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        failures=$((failures + 1))
    }
done
((failures == 0)) || exit 1
echo "$count command-line examples checked"
