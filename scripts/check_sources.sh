#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the compiler does not: every tracked C++ file formatted by .clang-format, and the
# layer order: core < models < toolkit < chart, shell < output < windows < app, with tasks/,
# cli/ and python/ on core/ and models/ alone. No folder includes a layer above it, and the pure
# layers include no Qt.
# The windows and the command line reach the models through tasks/ alone, but for the curve sink.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if ((${#sources[@]} > 0)); then
    clang-format --dry-run --Werror "${sources[@]}"
fi

# Each layer and the folders it must not include.
declare -A above=(
    [core]="models tasks cli toolkit chart shell output windows app"
    [models]="tasks cli toolkit chart shell output windows app"
    [tasks]="cli toolkit chart shell output windows app"
    [cli]="toolkit chart shell output windows app"
    [toolkit]="tasks cli chart shell output windows app"
    [chart]="tasks cli shell output windows app"
    [shell]="tasks cli chart output windows app"
    [output]="cli windows app"
    [windows]="cli app"
    [python]="cli toolkit chart shell output windows app"
)
pure_layers="core models tasks cli python"

failed=0
for layer in "${!above[@]}"; do
    [[ -d $layer ]] || continue
    forbidden=$(tr ' ' '|' <<<"${above[$layer]}")
    if grep -rnE "#include \"($forbidden)/" "$layer"; then
        echo "The lines above include a layer above $layer/." >&2
        failed=1
    fi
done
for layer in $pure_layers; do
    [[ -d $layer ]] || continue
    if grep -rnE '#include <Q' "$layer"; then
        echo "The lines above include Qt in $layer/, which stands on standard C++ alone." >&2
        failed=1
    fi
done
for face in windows cli; do
    [[ -d $face ]] || continue
    if grep -rnE '#include "models/' "$face" | grep -vF '#include "models/loss_curve.h"'; then
        echo "The lines above include a model in $face/, which runs its tasks through tasks/." >&2
        failed=1
    fi
done
exit "$failed"
