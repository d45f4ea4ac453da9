#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Python module as a user installs it: pip install --no-build-isolation into a fresh virtual
# environment over Debian's numpy; then Debian's pytest compares it with attenuator-cli (of
# $BUILD_DIR, default build/), and the example notebook is executed by jupyter nbconvert.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
scripts/install_packages.sh python
BUILD_DIR=${BUILD_DIR:-build}
# Debian's interpreter, whatever stands first on the PATH.
python=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[[ -f $BUILD_DIR/CMakeCache.txt ]] || scripts/setup.sh
cmake --build "$BUILD_DIR" --target attenuator-cli
"$python" -m venv --system-site-packages "$work/venv"
(cd python && "$work/venv/bin/pip" install --quiet --no-build-isolation --no-index .)
rm -rf python/build python/attenuator.egg-info
export PATH="$work/venv/bin:$PATH"
cd "$work"
python3 -c "import attenuator; print(attenuator.radial(3, 2, 1))"

# Outside the sources, so that the installed module is the one imported. Any status but 0 fails
# the step, 5 (no test collected) included.
ATTENUATOR_CLI=$source/$BUILD_DIR/cli/attenuator-cli \
    python3 -m pytest -q -p no:cacheprovider "$source/python/tests"

# The notebook's kernel "python3" is this environment's interpreter, not Debian's own.
python3 -m ipykernel install --sys-prefix --name python3 >/dev/null
PYDEVD_DISABLE_FILE_VALIDATION=1 python3 -m nbconvert --to notebook --execute --output-dir "$work" \
    "$source/python/examples/sweep.ipynb"
echo "The module installs, agrees with attenuator-cli, and the example notebook runs."
