#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package from the tracked files (debian/: dh with CMake and Ninja),
# then its binary packages with dpkg-buildpackage -us -uc, into build-debian/ (BUILD_DIR): the
# .dsc, the .tar.xz, the .changes and the .deb files. Installs what is missing first.
#   scripts/source_package.sh            then: packaging/check_packages.sh build-debian
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_packages.sh build package
out=$(realpath -m "${BUILD_DIR:-build-debian}")
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
rm -rf "$out"
tree=$out/attenuator-$version
mkdir -p "$tree"
# The tracked files as they stand in the working tree (a source package holds no build folder).
git ls-files -z | xargs -0 cp --parents -t "$tree"
log=$out/build.log
if ! (cd "$tree" && dpkg-buildpackage -us -uc -j"${ATTENUATOR_BUILD_JOBS:-$(nproc)}") >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "dpkg-buildpackage failed: $log" >&2
    exit 1
fi
rm -rf "$tree"
ls "$out"/*.changes "$out"/*.deb
