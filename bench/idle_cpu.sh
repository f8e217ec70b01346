#!/usr/bin/env bash
# CPU use of the program while it idles on the gallery at 30 frames a second, headless:
# 600 frames (20 s) paced in real time. Prints user, system and wall seconds and the share
# of one core. Target: under 5 %.
#   bench/idle_cpu.sh [build/release/zorbel]
set -euo pipefail
exe=${1:-build/release/zorbel}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
TIMEFORMAT='%U %S %R'
times=$( { time SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$exe" --headless --realtime --gallery --frames 600 --data-dir "$data" >/dev/null 2>&1; } 2>&1 )
read -r user sys wall <<<"$times"
awk -v u="$user" -v s="$sys" -v w="$wall" \
  'BEGIN { printf "user %.2f s, system %.2f s, wall %.2f s: %.1f %% of one core\n", u, s, w, 100 * (u + s) / w }'
