#!/usr/bin/env bash
# CPU use of the program while it idles at 30 frames a second: 600 frames (20 s) paced in
# real time. Prints user, system and wall seconds and the share of one core over the whole
# run, and the share while idling alone (after the start); then the same for the floor, a
# bare SDL loop presenting one unchanged frame at 30 frames a second with the window and
# renderer the game would use (bench_startup --bare-sdl, beside EXE in bench/), measured in
# the same run, and the game's idling share as a multiple of the floor's.
#   bench/idle_cpu.sh [EXE] [gallery|consent|game] [headless|window]
# gallery: the widget gallery (target under 5 %). consent: a first start waiting on the
# privacy dialog, a still screen (target under 5 % in a real window). game: the farm with all
# ten chicken lines bought and laying, past the consent and the tutorial (targets: headless
# at most twice the floor; in a window at most 3 % and at most twice the floor). window: a
# real window on the X display in DISPLAY (without one, on an Xvfb started for the run)
# instead of the headless one;
# SDL_RENDER_DRIVER=opengl or =software chooses the renderer (else the game's own choice).
set -euo pipefail
exe=${1:-build/release/zorbel}
scene=${2:-gallery}
where=${3:-headless}
bare=$(dirname "$exe")/bench/bench_startup
data=$(mktemp -d)
steady_file=$(mktemp)
trap 'rm -rf "$data" "$steady_file"' EXIT

args=(--realtime --frames 600 --data-dir "$data")
case "$scene" in
  gallery) args+=(--gallery) ;;
  consent) args+=(--no-intro) ;;
  game)
    # The saved state of a player with ten lines, brought in as the game's own import.
    values='"showPrivacy": 1, "guideIndex": 21, "money": "1.00T", "f0umax": 10'
    for n in 0 1 2 3 4 5 6 7 8 9; do values+=", \"f0u$n\": $((1 + 2 * n))"; done
    echo "{\"format\": \"zorbel-saved-state\", \"version\": 1, \"values\": {$values}}" \
      >"$data/state.json"
    "$exe" --data-dir "$data" --import "$data/state.json" >/dev/null
    args+=(--no-intro)
    ;;
  *) echo "idle_cpu.sh: unknown scene '$scene' (gallery, consent or game)" >&2; exit 2 ;;
esac
env=(SDL_AUDIODRIVER=dummy)
bare_args=(--bare-sdl --frames 600)
if [ "$where" = headless ]; then
  env+=(SDL_VIDEODRIVER=offscreen)
  args+=(--headless)
else
  bare_args+=(--window)
  if [ -z "${DISPLAY:-}" ]; then
    # No display: a virtual one (Xvfb) for the run, on the first free number.
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data" "$steady_file" "$display_file"' EXIT
    for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
    [ -s "$display_file" ] || { echo "idle_cpu.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$display_file")"
  fi
fi

# The whole run (start-up and shutdown included), and the idling alone: the CPU time the
# process's threads ran between 3 s and 17 s of its run, from the scheduler's own count
# (/proc/PID/task/*/schedstat, nanoseconds; the tick counts of /proc/PID/stat are too coarse
# for a program that sleeps thirty times a second). Prints "<whole %> <idling %>".
cpu_ns() { cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
measure() {
  local times user sys wall first last
  TIMEFORMAT='%U %S %R'
  times=$( {
    time {
      env "${env[@]}" "$@" >/dev/null 2>&1 &
      pid=$!
      sleep 3
      first=$(cpu_ns "$pid")
      sleep 14
      last=$(cpu_ns "$pid")
      echo "$first $last" >"$steady_file"
      wait "$pid"
    }
  } 2>&1 )
  read -r user sys wall <<<"$times"
  read -r first last <"$steady_file"
  awk -v u="$user" -v s="$sys" -v w="$wall" -v a="$first" -v b="$last" 'BEGIN {
    printf "user %.2f s, system %.2f s, wall %.2f s: %.1f %% of one core; ", u, s, w,
      100 * (u + s) / w
    printf "idling (3 s to 17 s): %.2f %% of one core\n", 100 * (b - a) / 1e9 / 14 }'
}
game=$(measure "$exe" "${args[@]}")
echo "$scene, $where: $game"
if [ -x "$bare" ]; then
  floor=$(measure "$bare" "${bare_args[@]}")
  echo "bare SDL loop, $where: $floor"
  awk -v g="${game##* (3 s to 17 s): }" -v f="${floor##* (3 s to 17 s): }" 'BEGIN {
    g += 0; f += 0
    if (f > 0) printf "idling: %.1f times the bare loop\n", g / f }'
else
  echo "(no bare SDL loop: build $bare for the floor)"
fi
