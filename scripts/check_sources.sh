#!/usr/bin/env bash
# Checks what the compiler does not: every tracked C++ file formatted by .clang-format, and no
# include of app/ from the layers below it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if ((${#sources[@]} > 0)); then
    clang-format --dry-run --Werror "${sources[@]}"
fi

if grep -rn '#include "app/' windows output toolkit models core; then
    echo "The lines above include app/ from below it." >&2
    exit 1
fi
