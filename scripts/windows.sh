#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: the whole program, its libraries and every test cross-built for 64-bit
# Windows with MinGW-w64 and the static Qt of scripts/windows-qt.sh, in build-mingw/; the tests
# run under wine (Qt's offscreen platform, no display); the Windows programs' output and report
# files compared byte for byte with the Linux ones of build/ (configured here first if the
# clone has none, and brought up to date); then the installer and the portable zip, and the
# installer tried under wine in a fresh prefix.
#   scripts/windows.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_packages.sh windows
build=${BUILD_DIR:-build-mingw}
version=$(sed -nE 's/^project\(AttenuatorModel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)

# The Linux programs the comparison runs, from the same sources as the Windows ones.
linux_build=build
if [[ ! -f $linux_build/CMakeCache.txt ]]; then
    echo "windows.sh: no Linux build in $linux_build/ to compare with: configuring it"
    if ! configure_output=$(cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DATTENUATOR_BUILD_BENCHMARKS=OFF 2>&1); then
        printf '%s\n' "$configure_output" >&2
        echo "windows.sh: configuring the Linux build in $linux_build/ failed" >&2
        exit 1
    fi
fi
cmake --build "$linux_build" --target attenuator-cli report_files_tests

qt=$(scripts/windows-qt.sh | tail -n 1)
if ! configure_output=$(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH="$qt" \
    -DATTENUATOR_BUILD_BENCHMARKS=OFF -DATTENUATOR_GTEST_SOURCES=/usr/src/googletest "$@" \
    2>&1); then
    printf '%s\n' "$configure_output" >&2
    exit 1
fi
cmake --build "$build"

# wine for every step: a prefix of the build's own, no display, no menu entries on this desktop.
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
unset DISPLAY WAYLAND_DISPLAY
scripts/windows-tests.sh "$build"
tests/cli/windows_link_output.sh "$build/cli/attenuator-cli.exe"
tests/cli/windows_console_output.sh "$build/cli/attenuator-cli.exe" "$linux_build/cli/attenuator-cli"
scripts/compare_windows.sh build "$build"

# The installer and the zip: the two programs, the help document, the licence.
package=$build/package
rm -rf "$package"
mkdir -p "$package/attenuator-$version"
cp "$build/app/attenuator.exe" "$build/cli/attenuator-cli.exe" "$package/attenuator-$version/"
cp -r help "$package/attenuator-$version/help"
cp LICENSES/GPL-3.0-or-later.txt "$package/attenuator-$version/LICENSE.txt"
(
    cd help
    find . -type d | sort | sed -E 's|^\.||; s|/|\\|g' |
        while IFS= read -r folder; do
            echo "SetOutPath \"\$INSTDIR\\help$folder\""
            find ".${folder//\\//}" -maxdepth 1 -type f | sort |
                sed -E "s|^\./?(.*)|File \"$PWD/\1\"|"
        done >"../$package/files.nsh"
    {
        find . -type f | sort | sed -E 's|^\./||; s|/|\\|g; s|.*|${DeleteOrAsk} "$INSTDIR\\help\\&"|'
        find . -mindepth 1 -type d | sort -r |
            sed -E 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\help\\&"|'
        echo 'RMDir "$INSTDIR\help"'
    } >"../$package/unfiles.nsh"
)
installer=$build/attenuator-$version-setup.exe
makensis -V2 -DVERSION="$version" -DPROGRAMS="$PWD/$build/package/attenuator-$version" \
    -DSOURCES="$PWD" -DLISTS="$PWD/$package" -DOUTFILE="$PWD/$installer" \
    packaging/windows/attenuator.nsi
rm -f "$build/attenuator-$version-portable.zip"
(cd "$package" && zip -qr "../attenuator-$version-portable.zip" "attenuator-$version")
packaging/windows/check_installer.sh "$installer" "$package/attenuator-$version"
echo "Windows: $installer and $build/attenuator-$version-portable.zip"
