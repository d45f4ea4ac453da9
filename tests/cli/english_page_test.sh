#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The English manual page of attenuator-cli, written by hand, names every command and every
# common option that --help names, and reads without a groff warning.
#   english_page_test.sh PAGE ATTENUATOR_CLI
set -euo pipefail
page=$1
cli=$2
help=$("$cli" --help)
commands=$(sed -nE 's/^  (curve )?([a-z-]+)( \[.*\]\.\.\.)? — .*/\1\2/p' <<<"$help" | sort -u)
options=$(sed -n '/^Общие параметры/,$p' <<<"$help" | grep -oE -- '^    (-[a-zA-Z], )?--[a-z-]+' |
    sed -E 's/.*--/--/' | sort -u)
[[ $(wc -l <<<"$commands") -ge 8 && $(wc -l <<<"$options") -ge 6 ]] ||
    { echo "FAIL: --help names fewer commands or options than it has: $commands $options"; exit 1; }
text=$(groff -man -Tutf8 -P -cbou "$page" 2>/dev/null)
failures=0
while read -r name; do
    # A whole name: "spread" is not named by "spreadsheet", nor "gap" by "gap-table".
    grep -qE -- "(^|[^a-z-])$name([^a-z-]|\$)" <<<"$text" ||
        { echo "FAIL: the English page does not name $name"; failures=$((failures + 1)); }
done <<<"$commands
$options"
warnings=$(groff -k -man -ww -z -Tutf8 "$page" 2>&1)
[[ -z $warnings ]] || { echo "FAIL: groff warns: $warnings"; failures=$((failures + 1)); }
((failures == 0)) || exit 1
echo "the English page names $(wc -l <<<"$commands") commands and $(wc -l <<<"$options") common options"
