#!/usr/bin/env bash
# Sets up and builds, then starts the program from the project folder (help/ is found there).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/app/attenuator
