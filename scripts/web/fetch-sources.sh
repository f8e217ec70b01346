#!/usr/bin/env bash
# Downloads the Debian source packages of the libraries the web build compiles itself,
# through a private deb-src list (the machine's apt configuration is left alone).
# Usage: fetch-sources.sh DEST_DIR
set -euo pipefail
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
  -o Dir::State::Lists="$state/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)

if [ ! -f "$state/updated" ]; then
  apt-get "${apt_opts[@]}" update -qq
  touch "$state/updated"
fi

packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 freetype zlib libpng1.6
  libogg libvorbis openssl googletest)

cd "$dest/src"
for pkg in "${packages[@]}"; do
  [ -f "$pkg.done" ] && continue
  # Newest first; a security update's files are sometimes gone from the mirror, so an
  # older version of the same release is taken then.
  mapfile -t versions < <(apt-cache "${apt_opts[@]}" showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -rV | uniq)
  got=""
  for v in "${versions[@]}"; do
    if apt-get "${apt_opts[@]}" source --download-only -qq "$pkg=$v" >/dev/null 2>&1; then
      got="$v"
      break
    fi
  done
  if [ -z "$got" ]; then
    echo "fetch-sources: no version of $pkg could be downloaded" >&2
    exit 1
  fi
  echo "$got" >"$pkg.done"
  echo "fetched $pkg $got"
done
