#!/usr/bin/env bash
# Downloads the Debian source packages of the libraries the web build compiles itself,
# through a private deb-src list (the machine's apt configuration is left alone): of each,
# the newest version in the index (refreshed once a day), recorded in SRC/<package>.done.
# A version fetched once is not fetched again. Without the network, the versions fetched
# before are kept (one line says so); a package never fetched is an error.
# Downloads are retried.
# Usage: fetch-sources.sh DEST_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/retry.sh
. "$here/../lib/retry.sh"
dest="$1"
state="$dest/apt"
mkdir -p "$state/lists/partial" "$dest/src"

# The same suites as the machine's binary list, as sources.
cat >"$state/sources.list" <<'LIST'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LIST
apt_opts=(-o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$state/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root
  -o Acquire::Retries=3)

packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 freetype zlib libpng1.6
  libogg libvorbis openssl googletest)

# The index of source packages, once a day at most (a stale one names files the mirror may
# have dropped, and misses the updates). Without the network, the sources fetched before are
# used, and the index is tried again the next day.
all_fetched=1
for pkg in "${packages[@]}"; do [ -f "$dest/src/$pkg.done" ] || all_fetched=0; done
if [ -z "$(find "$state/updated" -mmin -1440 2>/dev/null)" ]; then
  log="$state/update.log"
  if retry 3 apt-get "${apt_opts[@]}" update -qq --error-on=any >"$log" 2>&1; then
    touch "$state/updated"
  elif [ "$all_fetched" = 1 ]; then
    echo "fetch-sources: the Debian source index could not be downloaded (log: $log); the sources fetched before are used" >&2
    touch "$state/updated"
  else
    tail -n 20 "$log" >&2
    echo "fetch-sources: the Debian source index could not be downloaded (log: $log)" >&2
    exit 1
  fi
fi

cd "$dest/src"
for pkg in "${packages[@]}"; do
  have="$(cat "$pkg.done" 2>/dev/null || true)"
  # Newest first; a security update's files are sometimes gone from the mirror, so an
  # older version of the same release is taken then, never one older than the one we have.
  mapfile -t versions < <(apt-cache "${apt_opts[@]}" showsrc "$pkg" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -rV | uniq)
  if [ ${#versions[@]} -eq 0 ]; then
    [ -n "$have" ] && continue
    echo "fetch-sources: $pkg is not in the Debian source index ($state/lists)" >&2
    exit 1
  fi
  # Nothing newer than the one we have: it stays.
  if [ -n "$have" ] && ! dpkg --compare-versions "${versions[0]}" gt "$have"; then continue; fi
  got=""
  log="$dest/src/$pkg.fetch.log"
  : >"$log"
  for v in "${versions[@]}"; do
    if [ -n "$have" ] && ! dpkg --compare-versions "$v" gt "$have"; then break; fi
    if retry 2 apt-get "${apt_opts[@]}" source --download-only -qq "$pkg=$v" >>"$log" 2>&1; then
      got="$v"
      break
    fi
  done
  if [ -z "$got" ]; then
    if [ -n "$have" ]; then
      echo "fetch-sources: $pkg stays at $have (${versions[0]} could not be downloaded, log: $log)" >&2
      continue
    fi
    tail -n 20 "$log" >&2
    echo "fetch-sources: no version of $pkg (${versions[*]}) could be downloaded (log: $log)" >&2
    exit 1
  fi
  echo "$got" >"$pkg.done"
  echo "fetched $pkg $got${have:+ (was $have)}"
done
