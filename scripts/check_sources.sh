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

# The command line and the task texts stand on core/ and models/ alone: no Qt, no layer above.
if grep -rnE '#include [<"](Q|toolkit/|output/|windows/|app/)' tasks cli; then
    echo "The lines above include Qt or a layer above tasks/ and cli/." >&2
    exit 1
fi
