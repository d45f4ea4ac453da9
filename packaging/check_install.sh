#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix under umask 077 and checks the tree, its modes, the
# menu entry and the metainfo (with their validators), then builds the three Debian packages and
# checks how the files are split between them and what each depends on.
#   check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

help_dir=share/help/ru/attenuator
# What each package holds; attenuator-cli's completion files come on top of its list.
cli_files=(
    bin/attenuator-cli
    share/man/man1/attenuator-cli.1.gz
    share/man/ru/man1/attenuator-cli.1.gz
    share/doc/attenuator-cli/copyright
    share/doc/attenuator-cli/changelog.gz
    share/lintian/overrides/attenuator-cli
)
cli_completion='^share/(bash-completion/completions|zsh/vendor-completions)/'
gui_files=(
    bin/attenuator
    share/man/man1/attenuator.1.gz
    share/man/ru/man1/attenuator.1.gz
    share/doc/attenuator/copyright
    share/doc/attenuator/changelog.gz
    share/lintian/overrides/attenuator
    "$help_dir/help.html"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 24 32 48 64 128 256; do
    gui_files+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
python_dir=lib/python3/dist-packages/attenuator
python_files=(
    "$python_dir/__init__.py"
    "$python_dir/__init__.pyi"
    "$python_dir/py.typed"
    "$python_dir/$(cd "$build/python/attenuator" && ls _attenuator.*.so)"
    share/doc/python3-attenuator/copyright
    share/doc/python3-attenuator/changelog.gz
)
# The help's pictures beside it, where its relative links find them.
while read -r picture; do
    gui_files+=("$help_dir/$picture")
done < <(cd "$source_dir/help" && find pictures -type f | sort)

# The installed tree: exactly the expected files, whatever the installing user's umask lets
# through, folders and programs 0755, the rest 0644.
prefix=$work/prefix
(umask 077 && cmake --install "$build" --prefix "$prefix" >/dev/null)
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
diff <(printf '%s\n' "${cli_files[@]}" "${gui_files[@]}" "${python_files[@]}" | sort) <(grep -Ev "$cli_completion" <<<"$installed") ||
    fail "installed files differ from the expected ones (< expected, > installed)"
wrong_modes=$(cd "$prefix" && find . \( -type d ! -perm 0755 \) -o \
    \( -type f -path './bin/*' ! -perm 0755 \) -o \( -type f ! -path './bin/*' ! -perm 0644 \))
[[ -z $wrong_modes ]] || fail "modes other than 0755/0644 under umask 077: $wrong_modes"
"$prefix/bin/attenuator-cli" --version >/dev/null || fail "bin/attenuator-cli does not run"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/attenuator" --version >/dev/null ||
    fail "bin/attenuator --version needs a display"
# Each page in English in man1 and in Russian in ru/man1.
for page in {,ru/}man1/attenuator.1.gz {,ru/}man1/attenuator-cli.1.gz; do
    zcat "$prefix/share/man/$page" | grep -q '^\.TH ATTENUATOR' || fail "$page is no manual page"
    # whatis and apropos read the NAME line through lexgrog.
    lexgrog "$prefix/share/man/$page" >/dev/null || fail "lexgrog cannot read $page"
done
zcat "$prefix/share/man/man1/attenuator-cli.1.gz" | grep -q '^\.SH DESCRIPTION' ||
    fail "man1/attenuator-cli.1.gz is not the English page"
zcat "$prefix/share/man/ru/man1/attenuator-cli.1.gz" | grep -q '^\.SH ОПИСАНИЕ' ||
    fail "ru/man1/attenuator-cli.1.gz is not the Russian page"
# The installed help finds every picture and anchor it names.
"$source_dir/tests/help/check_help_document.sh" "$prefix/$help_dir" \
    "$source_dir/tests/help/formulas.tsv" >/dev/null || fail "the installed help document"

# The menu entry starts the installed program and names the installed icon.
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "Exec=$exec_line is not an installed program"
[[ $(sed -n 's/^Icon=//p' "$desktop") == "$id" ]] || fail "Icon= is not $id"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream" ||
    { cat "$work/appstream"; fail "appstreamcli validate"; }

# The Debian packages: each file under /usr in one of them, the command line's without Qt.
(umask 077 && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null 2>&1) || fail "cpack"
arch=$(dpkg --print-architecture)
cli_deb=$work/package/attenuator-cli_${version}_$arch.deb
gui_deb=$work/package/attenuator_${version}_$arch.deb
python_deb=$work/package/python3-attenuator_${version}_$arch.deb
[[ -f $cli_deb && -f $gui_deb && -f $python_deb ]] ||
    fail "cpack built no attenuator-cli, attenuator and python3-attenuator .deb: $(ls "$work/package")"
contents() { dpkg-deb --contents "$1" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | sort; }
diff <(printf '%s\n' "${cli_files[@]}" | sort) <(contents "$cli_deb" | grep -Ev "$cli_completion") ||
    fail "attenuator-cli's files (< expected, > packaged)"
diff <(printf '%s\n' "${gui_files[@]}" | sort) <(contents "$gui_deb") ||
    fail "attenuator's files (< expected, > packaged)"
diff <(printf '%s\n' "${python_files[@]}" | sort) <(contents "$python_deb") ||
    fail "python3-attenuator's files (< expected, > packaged)"
installed_completions=$(grep -E "$cli_completion" <<<"$installed") || fail "no completion file installed"
diff <(echo "$installed_completions") <(contents "$cli_deb" | grep -E "$cli_completion" || true) ||
    fail "the completion files are not all in attenuator-cli"

for deb in "$cli_deb" "$gui_deb" "$python_deb"; do
    wrong_modes=$(dpkg-deb --contents "$deb" | awk '
        $1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1, $6 }
        $1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print $1, $6 }
        $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print $1, $6 }')
    [[ -z $wrong_modes ]] || fail "$(basename "$deb") built under umask 077 holds: $wrong_modes"
done

cli_depends=$(dpkg-deb --field "$cli_deb" Depends)
gui_depends=$(dpkg-deb --field "$gui_deb" Depends)
grep -qi 'qt' <<<"$cli_depends" && fail "attenuator-cli depends on Qt: $cli_depends"
grep -q "^attenuator-cli (= $version)," <<<"$gui_depends" ||
    fail "attenuator does not depend on attenuator-cli (= $version): $gui_depends"
# The libraries from dpkg-shlibdeps (the SVG export's among them), the rest from the list.
gui_depends_names=$(tr ',' '\n' <<<"$gui_depends" | sed 's/^ *//; s/ .*//')
for package in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6svg6 \
    fonts-dejavu-core fonts-liberation2 fonts-urw-base35 fonts-comic-neue; do
    grep -qxF "$package" <<<"$gui_depends_names" || fail "attenuator does not depend on $package"
done
# Qt's Russian texts are recommended: without them the program still runs, in Qt's English.
gui_recommends_names=$(dpkg-deb --field "$gui_deb" Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in qt6-translations-l10n xdg-utils fonts-dejavu-extra; do
    grep -qxF "$package" <<<"$gui_recommends_names" || fail "attenuator does not recommend $package"
done
python_depends=$(dpkg-deb --field "$python_deb" Depends)
grep -q 'python3-numpy' <<<"$python_depends" || fail "python3-attenuator does not depend on numpy"
grep -qi 'qt' <<<"$python_depends" && fail "python3-attenuator depends on Qt: $python_depends"
echo "install tree, modes, menu entry, metainfo and the three .deb checked"
