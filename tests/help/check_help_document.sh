#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the help document: it parses as XML (XHTML with MathML); every link, anchor and
# picture it names exists; every picture has a Russian alt text, a caption, a source for pixel
# ratio 2 and its real size; every picture file is shown; every formula of the list stands in
# MathML with its layout; the symbols are MathML and no formula is left in <sup>/<sub>.
#   check_help_document.sh HELP_FOLDER FORMULA_LIST
set -euo pipefail
export LC_ALL=C.UTF-8
help=$1
formulas=$2
document=$help/help.html
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
xpath() { xmllint --xpath "$1" "$document" 2>/dev/null || true; }
element() { echo "//*[local-name()='$1']"; }

xmllint --noout "$document" || {
    echo >&2
    echo "FAIL: $document does not parse as XML" >&2
    exit 1
}
[[ $(xpath "namespace-uri(/*)") == http://www.w3.org/1999/xhtml ]] || fail "the root is no XHTML element"
[[ $(xpath "count($(element math)[namespace-uri()!='http://www.w3.org/1998/Math/MathML'])") == 0 ]] ||
    fail "a math element outside the MathML namespace"

# Anchors: unique, and every fragment link names one; other links name files beside the document.
ids=$(xpath "//@id" | grep -o 'id="[^"]*"' | sed 's/^id="//; s/"$//')
duplicates=$(sort <<<"$ids" | uniq -d)
[[ -z $duplicates ]] || fail "ids named twice: $duplicates"
while read -r link; do
    [[ -z $link ]] && continue
    case $link in
    \#*) grep -qxF "${link#\#}" <<<"$ids" || fail "link $link names no anchor" ;;
    *:*) ;;
    *) [[ -e $help/${link%%#*} ]] || fail "link $link names no file" ;;
    esac
done < <(xpath "$(element a)/@href" | grep -o 'href="[^"]*"' | sed 's/^href="//; s/"$//')

# Pictures: each at ratio 1 and 2, its size in the document, an alt text and a caption.
pngSize() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }'; }
shown=()
count=$(xpath "count($(element img))")
for ((i = 1; i <= count; i++)); do
    picture="($(element img))[$i]"
    source=$(xpath "string($picture/@src)")
    [[ -f $help/$source ]] || {
        fail "picture $source does not exist"
        continue
    }
    double=${source%.png}@2x.png
    [[ $(xpath "string($picture/@srcset)") == "$source 1x, $double 2x" ]] ||
        fail "$source: srcset is not \"$source 1x, $double 2x\""
    shown+=("$source" "$double")
    read -r width height < <(pngSize "$help/$source")
    [[ $(xpath "string($picture/@width) = '$width' and string($picture/@height) = '$height'") == true ]] ||
        fail "$source: width and height are not its size $width x $height"
    if [[ -f $help/$double ]]; then
        # A window that sizes itself to its text (the error box) may come out a little smaller.
        read -r doubleWidth doubleHeight < <(pngSize "$help/$double")
        ((10 * doubleWidth >= 18 * width && doubleWidth <= 2 * width &&
            10 * doubleHeight >= 18 * height && doubleHeight <= 2 * height)) ||
            fail "$double is not about twice the size of $source"
    else
        fail "picture $double does not exist"
    fi
    grep -qP '\p{Cyrillic}' <<<"$(xpath "string($picture/@alt)")" || fail "$source: no Russian alt text"
    [[ -n $(xpath "normalize-space($picture/parent::*[local-name()='figure']/*[local-name()='figcaption'])") ]] ||
        fail "$source: not in a figure with a caption"
done
shownList=$(printf '%s\n' "${shown[@]}")
while read -r file; do
    grep -qxF "pictures/$file" <<<"$shownList" || fail "pictures/$file is shown nowhere"
done < <(cd "$help" && find pictures -type f -printf '%f\n' 2>/dev/null)

# Formulas: the content of each listed math element, its layout written as in the list.
layout() {
    sed -E 's/<mspace[^>]*\/>//g; s/<m(frac|sqrt|sup|sub|subsup)( [^>]*)?>/\1[/g; s/<\/m(frac|sqrt|sup|sub|subsup)>/]/g
            s/<mrow>/[/g; s/<\/mrow>/]/g; s/<[^>]*>//g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | tr -d '[:space:]'
}
while IFS=$'\t' read -r id expected; do
    [[ -z $id || $id == \#* ]] && continue
    math="$(element math)[@id='$id']"
    [[ $(xpath "count($math)") == 1 ]] || {
        fail "formula $id is not one MathML element"
        continue
    }
    actual=$(xpath "$math" | sed -E 's/^<math[^>]*>//; s/<\/math>$//' | layout)
    [[ $actual == "$expected" ]] || fail "formula $id reads $actual, not $expected"
done <"$formulas"

symbols="$(element table)[@id='symbols-table']//*[local-name()='tr'][*[local-name()='td']]"
[[ $(xpath "count($symbols)") -gt 0 && $(xpath "count($symbols[not(*[local-name()='td'][1]/*[local-name()='math'])])") == 0 ]] ||
    fail "a symbol of the symbols table is not MathML"
[[ $(xpath "count($(element sup) | $(element sub))") == 0 ]] || fail "a formula is left in <sup> or <sub>"

((failures == 0)) || exit 1
echo "help document checked: $count pictures, $(grep -c $'\t' "$formulas") formulas"
