#!/usr/bin/env bash
# make web-dist: the page as one archive for any static host,
# build/dist/zorbel-web-<version>.tar.gz, with HOSTING.txt (the headers it needs) inside.
# Usage: dist.sh SITE_DIR WEB_BUILD_DIR
set -euo pipefail
site="$1"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$2/CMakeCache.txt")"
[ -n "$version" ] || { echo "web-dist: no version in $2/CMakeCache.txt" >&2; exit 1; }
mkdir -p build/dist
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
name="zorbel-web-$version"
cp -a "$site" "$stage/$name"
cat >"$stage/$name/HOSTING.txt" <<TEXT
Zorbel $version, the page for a static web host.

Serve this folder as it is, over HTTPS (or from localhost), with these two headers on every
file: the game runs on several threads, which browsers allow only to a cross-origin isolated
page.

    Cross-Origin-Opener-Policy: same-origin
    Cross-Origin-Embedder-Policy: require-corp

Send .wasm files as application/wasm. Compressing with gzip or brotli is welcome.
For example, on this folder: python3 static-serve.py . 8420 (from the game's repository,
scripts/web/static-serve.py), or with nginx:

    add_header Cross-Origin-Opener-Policy same-origin always;
    add_header Cross-Origin-Embedder-Policy require-corp always;
TEXT
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@${SOURCE_DATE_EPOCH:-0}" \
    -czf "build/dist/$name.tar.gz" -C "$stage" "$name"
echo "web-dist: build/dist/$name.tar.gz"
