#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Debian packages, attenuator-cli and attenuator, from a build of their own with
# Debian's flags (dpkg-buildflags, hardening included), into build-package/packages/, and prints
# their paths; the bytes repeat (SOURCE_DATE_EPOCH from debian/changelog). The quick way: the
# source package (scripts/source_package.sh) builds the same. Installs what is missing first (scripts/install_packages.sh build package).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-package}
export BUILD_DIR
scripts/install_packages.sh package
# The same bytes from every build of a commit: every time stamp is the changelog's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l debian/changelog -S Timestamp)}
export SOURCE_DATE_EPOCH
scripts/setup.sh -DATTENUATOR_DEBIAN_BUILD_FLAGS=ON -DATTENUATOR_BUILD_TESTS=OFF \
    -DATTENUATOR_BUILD_BENCHMARKS=OFF
rm -rf "$BUILD_DIR/packages"
if ! output=$(cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$BUILD_DIR/packages" 2>&1); then
    printf '%s\n' "$output" >&2
    exit 1
fi
ls "$BUILD_DIR"/packages/*.deb
