#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A static release Qt for 64-bit Windows, built from Debian's sources of the Qt the Linux build
# uses (qt6-base, and qt6-svg when its sources can be fetched) with Debian's MinGW-w64 and the
# Linux Qt's moc, rcc and uic as host tools. Only what the program needs: Core, Gui, Widgets,
# Test (and Svg), the windows and offscreen platform plugins, PNG, JPEG and BMP pictures; no
# OpenGL, D-Bus, network, SQL or printing.
#
# It is installed into a cache folder outside the clone whose name carries the Qt version and a
# hash of this script and of the toolchain file, so later runs on the same machine reuse it at
# once. The last line of output is the install prefix; everything else goes to standard error.
# ATTENUATOR_CACHE_DIR moves the cache (default /var/cache/attenuator); CMAKE_BUILD_PARALLEL_LEVEL
# limits the build's jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake

say() { printf 'windows-qt: %s\n' "$*" >&2; }

installed_source() { # the source package and version of an installed binary package
    dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

base_source=$(installed_source qt6-base-dev)
svg_source=$(installed_source qt6-svg-dev)
upstream=${base_source#*=}
upstream=${upstream%%[+-]*}
hash=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
cache=${ATTENUATOR_CACHE_DIR:-/var/cache/attenuator}
prefix=$cache/qt6-$upstream-mingw-$hash
stamp=$prefix/.attenuator-complete

mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [[ -f $stamp ]]; then
    say "reusing $prefix"
    echo "$prefix"
    exit 0
fi
rm -rf "$prefix"
work=$(mktemp -d "$cache/qt6-$upstream-work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log

run_logged() { # runs a step with its output in the log, shown only when it fails
    if ! "$@" >>"$log" 2>&1; then
        tail -n 60 "$log" >&2
        say "failed: $*"
        exit 1
    fi
}

# apt with a configuration of its own: a deb-src list of the archive the system's Qt comes from,
# lists and downloads in the work folder; the system's sources stay as they are.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
cat >"$work/apt/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename $codename-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $codename-security main
EOF
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
say "fetching $base_source and $svg_source"
run_logged apt-get "${apt_options[@]}" update
(cd "$work/src" && run_logged apt-get "${apt_options[@]}" source "$base_source")
with_svg=yes
if ! (cd "$work/src" && apt-get "${apt_options[@]}" source "$svg_source" >>"$log" 2>&1); then
    with_svg=no
    say "the sources of $svg_source cannot be fetched: building without Qt SVG"
fi

# The features left out. Traps of 6.4.2: tabletevent needs wintab.h, which Debian's tarball
# does not carry; dynamicgl cannot be built without OpenGL; the DirectWrite 3 font database (an
# option of the windows plugin, not its default) is built only with Direct2D, which we leave out.
features_off=(opengl opengl_dynamic dynamicgl vulkan dbus network sql printsupport xml concurrent
    tabletevent direct2d directwrite3 gif ico imageformat_ppm icu pkg_config system_zlib
    system_png system_jpeg system_freetype system_harfbuzz system_pcre2 system_doubleconversion)
feature_options=()
for feature in "${features_off[@]}"; do
    feature_options+=("-DFEATURE_$feature=OFF")
done

say "building Qt $upstream for Windows in $work (some 10 minutes on 2 cores)"
run_logged cmake -S "$work/src/qt6-base-$upstream+dfsg" -B "$work/qtbase" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DINPUT_opengl=no \
    -DFEATURE_static_runtime=ON -DFEATURE_jpeg=ON -DFEATURE_png=ON -DFEATURE_freetype=ON \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON "${feature_options[@]}"
run_logged cmake --build "$work/qtbase"
run_logged cmake --install "$work/qtbase"

if [[ $with_svg == yes ]]; then
    say "building Qt SVG"
    run_logged cmake -S "$work/src/qt6-svg-$upstream" -B "$work/qtsvg" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    run_logged cmake --build "$work/qtsvg"
    run_logged cmake --install "$work/qtsvg"
fi

printf 'qt6-base %s\nqt6-svg %s\n' "$base_source" \
    "$([[ $with_svg == yes ]] && echo "$svg_source" || echo 'none: its sources could not be fetched')" \
    >"$stamp"
say "installed in $prefix"
echo "$prefix"
