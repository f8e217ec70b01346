#!/usr/bin/env bash
# Builds the libraries of the web build with emscripten from Debian's source packages
# into DEST/prefix (static, wasm). Each library is built once per key: the recipe
# (lib-recipes.sh), emscripten's version and the versions of the sources it is built from.
# A stamp beside it holds the key; a new version of a source (fetch-sources.sh takes the
# newest in the index) or a changed recipe builds it anew, and an unchanged key reuses it.
# All are optimised for size (-Os): the page's download is most of its start, and the game's
# idle frame costs the same either way.
# C++ (GoogleTest) throws WebAssembly exceptions, as the game does (cmake/Web.cmake).
# Usage: build-libs.sh DEST_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dest="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$dest/prefix"
src="$dest/src"
work="$dest/work"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
mkdir -p "$prefix" "$work"

# A fresh tree of a source package (Debian's patches applied), of the version that
# fetch-sources.sh took: nothing of an earlier, cut-off or older recipe's build is left in it.
unpacked() {
  local pkg="$1" version
  version="$(cat "$src/$pkg.done")"
  local dir="$work/$pkg"
  rm -rf "$dir"
  dpkg-source -q -x "$src/${pkg}_${version#*:}.dsc" "$dir" >/dev/null
  echo "$dir"
}

# shellcheck source-path=SCRIPTDIR source=lib-recipes.sh
. "$here/lib-recipes.sh"
recipe="$(sha256sum "$here/lib-recipes.sh" | cut -c1-16)"
emscripten="$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo unknown)"

stamp_of() { echo "$prefix/.$1.built"; }
log_of() { echo "$work/$1.log"; }

# What a library is built from: one line each for the recipe, the compiler and every source.
key_of() {
  shift 2  # the name and the recipe's function
  echo "recipe $recipe"
  echo "emscripten $emscripten"
  local pkg
  for pkg in "$@"; do echo "$pkg $(cat "$src/$pkg.done" 2>/dev/null || echo none)"; done
}

# Libraries built before their stamps named their sources hold the hash of the one script of
# then. That script's recipe is the one of lib-recipes.sh with the hash below, and they were
# built from the versions fetched then: their stamps take today's key before anything newer
# is fetched, so a copy of them is used, not built again.
legacy_stamp=82b4fdbffe13b508
legacy_recipe=7fed6b41eeb315d7
if [ "$recipe" = "$legacy_recipe" ]; then
  for entry in "${lib_steps[@]}"; do
    read -r -a fields <<<"$entry"
    stamp="$(stamp_of "${fields[0]}")"
    if [ "$(cat "$stamp" 2>/dev/null)" = "$legacy_stamp" ]; then key_of "${fields[@]}" >"$stamp"; fi
  done
fi

"$here/fetch-sources.sh" "$dest"

step() {
  local name="$1" build="$2" key
  key="$(key_of "$@")"
  if [ "$(cat "$(stamp_of "$name")" 2>/dev/null)" = "$key" ]; then return 0; fi
  echo "web libraries: building $name ($(echo "$key" | sed -n 3p))"
  rm -rf "$work/build-$name"
  # A subshell with errexit of its own: any failing command ends the step.
  set +e
  (
    set -e
    "$build"
  ) >"$(log_of "$name")" 2>&1
  local rc=$?
  set -e
  if [ "$rc" -ne 0 ]; then
    tail -n 30 "$(log_of "$name")" >&2
    echo "build-libs: building the web library $name failed (log: $(log_of "$name"))" >&2
    exit 1
  fi
  echo "$key" >"$(stamp_of "$name")"
}

for entry in "${lib_steps[@]}"; do
  read -r -a fields <<<"$entry"
  step "${fields[@]}"
done
# nlohmann/json is headers only: Debian's copy serves the wasm build as it is, copied again
# when the installed version changes (a copy without a stamp is of the version installed).
json="$(dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null || echo unknown)"
json_stamp="$(stamp_of nlohmann)"
if [ -d "$prefix/include/nlohmann" ] && [ ! -f "$json_stamp" ]; then echo "$json" >"$json_stamp"; fi
if [ "$(cat "$json_stamp" 2>/dev/null)" != "$json" ]; then
  rm -rf "$prefix/include/nlohmann"
  cp -r /usr/include/nlohmann "$prefix/include/"
  echo "$json" >"$json_stamp"
fi
echo "web libraries ready in $prefix"
