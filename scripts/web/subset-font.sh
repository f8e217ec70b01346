#!/usr/bin/env bash
# Cuts Noto Sans CJK SC down to the characters the game can show: every character of the given
# text files (language files, the program's sources), printable ASCII, digits, the unit letters
# and superscripts. Usage: subset-font.sh OUT.otf FILE...
set -euo pipefail
out="$1"
shift
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
[ -f "$font" ] || { echo "subset-font: $font is missing (package fonts-noto-cjk)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
chars="$(mktemp)"
trap 'rm -f "$chars"' EXIT
cat "$@" >"$chars"
printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~' >>"$chars"
printf '%s' '⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻×·…—–“”‘’«»•％，。！？：；（）' >>"$chars"
# Index 2 of the collection is the Simplified Chinese face the desktop prefers. Without hints
# and subroutines the file packs smaller (FreeType hints by itself).
pyftsubset "$font" --font-number=2 --text-file="$chars" --output-file="$out" \
  --layout-features='*' --notdef-outline --no-hinting --desubroutinize 2>/dev/null
