#!/usr/bin/env bash
# Unpacks the page's archive into a scratch folder and plays the page's e2e against it, served
# by a plain static server (Python's) with only the two headers of HOSTING.txt added.
# Usage: dist-check.sh ARCHIVE.tar.gz OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
archive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
tar -xzf "$archive" -C "$scratch"
site="$(echo "$scratch"/zorbel-web-*)"
[ -f "$site/HOSTING.txt" ] && [ -f "$site/index.html" ] || { echo "dist-check: not a page archive" >&2; exit 1; }
ZORBEL_WEB_SERVER="python3 $here/static-serve.py" \
NODE_PATH="$here/../../build/web-node/node_modules" \
  node "$here/../../tests/web/page-e2e.js" "$site" "$out"
