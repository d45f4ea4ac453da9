#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds, then starts the program from the project folder (help/ is found there).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/app/attenuator
