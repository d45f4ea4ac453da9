#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of attenuator-cli reads without a warning (groff on the terminal's device with
# preconv, as man uses it), names its date, has the sections a manual page has, and a NAME line
# lexgrog can read (whatis, apropos).
#   manual_page_test.sh PAGE
set -euo pipefail
page=$1
for tool in groff lexgrog man; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: no $tool to read the page with (groff-base, man-db)"
        exit 1
    }
done
warnings=$(groff -k -man -ww -z -Tutf8 "$page" 2>&1)
[[ -z $warnings ]] || {
    echo "FAIL: groff warns: $warnings"
    exit 1
}
grep -Eq '^\.TH ATTENUATOR\\-CLI 1 "[0-9]{4}\\-[0-9]{2}\\-[0-9]{2}"' "$page" || {
    echo "FAIL: no date in .TH"
    exit 1
}
lexgrog "$page" >/dev/null || {
    echo "FAIL: lexgrog cannot read the NAME section"
    exit 1
}
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>&1)
for section in ИМЯ СИНТАКСИС ОПИСАНИЕ КОМАНДЫ ОКРУЖЕНИЕ "СМОТРИТЕ ТАКЖЕ"; do
    grep -q "^$section\$" <<<"$text" || {
        echo "FAIL: man -l shows no section $section"
        exit 1
    }
done
