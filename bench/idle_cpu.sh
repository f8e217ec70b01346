#!/usr/bin/env bash
# CPU use of the program while it idles at 30 frames a second: 600 frames (20 s) paced in
# real time. Prints user, system and wall seconds and the share of one core.
#   bench/idle_cpu.sh [EXE] [gallery|consent|game] [headless|window]
# gallery: the widget gallery (target under 5 %). consent: a first start waiting on the
# privacy dialog, a still screen (target under 5 % in a real window). game: the farm with all
# ten chicken lines bought and laying, past the consent and the tutorial (target under 2 %
# headless). window: a real window on the X display in DISPLAY (for example Xvfb, where SDL
# picks its OpenGL renderer) instead of the headless one.
set -euo pipefail
exe=${1:-build/release/zorbel}
scene=${2:-gallery}
where=${3:-headless}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

args=(--realtime --frames 600 --data-dir "$data")
case "$scene" in
  gallery) args+=(--gallery) ;;
  consent) args+=(--no-intro) ;;
  game)
    # A first run makes the saved state; then the farm of a player with ten lines.
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$exe" --headless --no-intro --frames 1 \
      --data-dir "$data" >/dev/null 2>&1
    sql="INSERT OR REPLACE INTO entries(key, value) VALUES ('showPrivacy', 1), ('guideIndex', 21),
      ('money', '1.00T'), ('f0umax', 10)"
    for n in 0 1 2 3 4 5 6 7 8 9; do sql+=", ('f0u$n', $((1 + 2 * n)))"; done
    sqlite3 "$data/zorbel.db" "$sql;"
    args+=(--no-intro)
    ;;
  *) echo "idle_cpu.sh: unknown scene '$scene' (gallery, consent or game)" >&2; exit 2 ;;
esac
env=(SDL_AUDIODRIVER=dummy)
if [ "$where" = headless ]; then
  env+=(SDL_VIDEODRIVER=offscreen)
  args+=(--headless)
fi

TIMEFORMAT='%U %S %R'
times=$( { time env "${env[@]}" "$exe" "${args[@]}" >/dev/null 2>&1; } 2>&1 )
read -r user sys wall <<<"$times"
awk -v u="$user" -v s="$sys" -v w="$wall" -v what="$scene, $where" \
  'BEGIN { printf "%s: user %.2f s, system %.2f s, wall %.2f s: %.1f %% of one core\n", what, u, s, w, 100 * (u + s) / w }'
