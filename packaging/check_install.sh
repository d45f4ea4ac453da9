#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the tree, the menu entry and the
# metainfo (with their validators), then builds the Debian package and checks its contents
# and dependencies.   check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expected=(
    bin/attenuator
    bin/attenuator-cli
    share/man/man1/attenuator-cli.1
    share/attenuator/help/help.html
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
# The help's pictures beside it, where its relative links find them.
help=$(dirname "$0")/../help
while read -r picture; do
    expected+=("share/attenuator/help/$picture")
done < <(cd "$help" && find pictures -type f | sort)

# The installed tree: exactly the expected files, the program executable.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
    fail "installed files differ from the expected ones (< expected, > installed)"
[[ -x $prefix/bin/attenuator ]] || fail "bin/attenuator is not executable"
"$prefix/bin/attenuator-cli" --version >/dev/null || fail "bin/attenuator-cli does not run"
grep -q '^\.TH ATTENUATOR' "$prefix/share/man/man1/attenuator-cli.1" || fail "attenuator-cli.1 is no manual page"
# The installed help finds every picture and anchor it names.
"$(dirname "$0")/../tests/help/check_help_document.sh" "$prefix/share/attenuator/help" \
    "$(dirname "$0")/../tests/help/formulas.tsv" >/dev/null || fail "the installed help document"

# The menu entry starts the installed program and names the installed icon.
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "Exec=$exec_line is not an installed program"
[[ $(sed -n 's/^Icon=//p' "$desktop") == "$id" ]] || fail "Icon= is not $id"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream" ||
    { cat "$work/appstream"; fail "appstreamcli validate"; }

# The Debian package: the same files under /usr, and the run-time packages it needs.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
debs=("$work"/package/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack built no single .deb"
contents=$(dpkg-deb --contents "${debs[0]}" | awk '{ print $6 }')
for file in "${expected[@]}"; do
    grep -qx "./usr/$file" <<<"$contents" || fail "the .deb lacks /usr/$file"
done
depends=$(dpkg-deb --field "${debs[0]}" Depends)
for package in libqt6widgets6 libqt6gui6 qt6-translations-l10n fonts-dejavu-core \
    fonts-liberation2 fonts-urw-base35 fonts-comic-neue; do
    grep -qw "$package" <<<"$depends" || fail "the .deb does not depend on $package"
done
echo "install tree, menu entry, metainfo and .deb checked"
