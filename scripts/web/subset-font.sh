#!/usr/bin/env bash
# Cuts Noto Sans CJK SC down to the characters the game can show: every character of the given
# text files (language files, the program's sources), printable ASCII, digits, the unit letters
# and superscripts. Usage: subset-font.sh OUT.otf FILE...
# With --traditional first, cuts the TC face of the collection down to the characters of the
# files that it draws differently from the SC face; the page draws the rest with the SC cut.
set -euo pipefail
traditional=0
if [ "${1:-}" = "--traditional" ]; then
  traditional=1
  shift
fi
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
if [ "$traditional" = 1 ]; then
  # The faces of the collection share their outlines: a character whose two faces map it to
  # the same glyph looks the same in both. fontTools comes with pyftsubset (package fonttools).
  python=python3
  "$python" -c 'import fontTools' 2>/dev/null || python=/usr/bin/python3
  "$python" - "$font" "$chars" <<'PY'
import sys
from fontTools.ttLib import TTCollection
faces = TTCollection(sys.argv[1], lazy=True)
sc, tc = (faces[i]["cmap"].getBestCmap() for i in (2, 3))
with open(sys.argv[2], encoding="utf-8", errors="replace") as f:
    text = set(f.read())
own = sorted(c for c in text if ord(c) in tc and tc[ord(c)] != sc.get(ord(c)))
with open(sys.argv[2], "w", encoding="utf-8") as f:
    f.write("".join(own))
PY
  # Index 3 is the Traditional Chinese face. The page's text drawing shapes nothing (no
  # HarfBuzz), so the layout tables and the alternate glyphs they pull in stay out.
  pyftsubset "$font" --font-number=3 --text-file="$chars" --output-file="$out" \
    --layout-features='' --notdef-outline --no-hinting --desubroutinize 2>/dev/null
  exit 0
fi
# Index 2 of the collection is the Simplified Chinese face the desktop prefers. Without hints
# and subroutines the file packs smaller (FreeType hints by itself).
pyftsubset "$font" --font-number=2 --text-file="$chars" --output-file="$out" \
  --layout-features='*' --notdef-outline --no-hinting --desubroutinize 2>/dev/null
