#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check_sources.sh on a temporary copy of one file of each layer: it passes on the copy as
# it stands and fails, naming the file, once any layer includes a layer above it or a pure layer
# includes Qt, or a window or the command line includes a model. Usage: check_sources_test.sh SOURCE_DIR
set -euo pipefail

# A file of a layer and an include it must be refused for.
refusals=(
    'core/arithmetic.h|#include "models/radial_offset.h"'
    'models/radial_offset.h|#include "toolkit/form.h"'
    'tasks/task_texts.h|#include "windows/task_window.h"'
    'cli/main.cpp|#include "output/Unit12.h"'
    'toolkit/form.h|#include "output/Unit4.h"'
    'toolkit/form.h|#include "chart/chart.h"'
    'chart/chart.h|#include "output/Unit4.h"'
    'chart/chart.h|#include "shell/shell_folders.h"'
    'shell/shell_folders.h|#include "chart/chart.h"'
    'shell/shell_folders.h|#include "tasks/task_texts.h"'
    'output/Unit4.h|#include "windows/task_services.h"'
    'windows/task_window.h|#include "app/forms.h"'
    'core/arithmetic.h|#include <QString>'
    'models/radial_offset.h|#include <QObject>'
    'tasks/task_texts.h|#include <QString>'
    'cli/main.cpp|#include <QCoreApplication>'
    'windows/task_window.h|#include "models/radial_offset.h"'
    'cli/main.cpp|#include "models/fibre_kinds.h"'
)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cd "$1"
for refusal in "${refusals[@]}"; do
    cp --parents "${refusal%%|*}" "$copy"
done
cp --parents .clang-format scripts/check_sources.sh "$copy"
cd "$copy"
git init -q
git add -A

if ! scripts/check_sources.sh; then
    echo "FAIL: the unchanged sources are refused" >&2
    exit 1
fi

failures=0
for refusal in "${refusals[@]}"; do
    file=${refusal%%|*}
    line=${refusal#*|}
    cp "$file" "$file.kept"
    # A block of its own at the end, so the formatting still holds.
    printf '\n%s\n' "$line" >>"$file"
    if output=$(scripts/check_sources.sh 2>&1); then
        echo "FAIL: $line in $file passes" >&2
        failures=$((failures + 1))
    elif ! grep -qF "$file:" <<<"$output"; then
        echo "FAIL: $line in $file is refused without naming it: $output" >&2
        failures=$((failures + 1))
    fi
    mv "$file.kept" "$file"
done
exit "$failures"
