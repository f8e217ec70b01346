#!/usr/bin/env bash
# Installs the Debian packages of the named lists (files beside this script, one package a
# line) that are missing; with no list named, those of packages.txt (the game itself).
# Only apt is used; nothing is fetched from anywhere else.
# Usage: install-deps.sh [LIST ...]   e.g. install-deps.sh packages.txt packages-test.txt
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/retry.sh
. "$here/lib/retry.sh"
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=(packages.txt)
wanted=()
for list in "${lists[@]}"; do
  [ -f "$here/$list" ] || { echo "install-deps: no package list $here/$list" >&2; exit 1; }
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -vE '^\s*(#|$)' "$here/$list")
done

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
log="$(mktemp)"
apt_opts=(-o Acquire::Retries=3)
if ! { retry 3 $sudo apt-get "${apt_opts[@]}" update -qq &&
       retry 3 $sudo apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "install-deps: apt-get failed (full log: $log)" >&2
  exit 1
fi
rm -f "$log"
