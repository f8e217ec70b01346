#!/usr/bin/env bash
# The page's sounds: every WAV clip of SRC encoded as Ogg Vorbis into DEST (a tenth of the
# bytes to download; the game finds a clip by name whatever its extension).
# Usage: encode-sounds.sh SRC_DIR DEST_DIR
set -euo pipefail
src="$1"
dest="$2"
command -v oggenc >/dev/null || { echo "encode-sounds: oggenc is missing (package vorbis-tools)" >&2; exit 1; }
shopt -s nullglob
clips=("$src"/*.wav)
[ ${#clips[@]} -gt 0 ] || { echo "encode-sounds: no clips in $src (build the native sounds first)" >&2; exit 1; }
mkdir -p "$dest"
rm -f "$dest"/*.ogg
for wav in "${clips[@]}"; do
  oggenc -Q -q 3 -o "$dest/$(basename "${wav%.wav}").ogg" "$wav"
done
