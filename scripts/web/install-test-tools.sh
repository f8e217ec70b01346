#!/usr/bin/env bash
# Installs puppeteer-core (which drives Debian's chromium in the browser tests) through npm into
# DEST/node_modules, once. Usage: install-test-tools.sh DEST
set -euo pipefail
dest="$(mkdir -p "$1" && cd "$1" && pwd)"
version=26.3.0
if [ -f "$dest/node_modules/puppeteer-core/package.json" ] &&
   grep -q "\"version\": \"$version\"" "$dest/node_modules/puppeteer-core/package.json"; then
  exit 0
fi
if ! command -v npm >/dev/null; then
  # Debian's nodejs comes without npm (other builds of nodejs carry their own).
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get install -y -qq --no-install-recommends npm
fi
echo "installing puppeteer-core $version into $dest"
cd "$dest"
[ -f package.json ] || echo '{"name": "zorbel-web-tests", "private": true}' >package.json
npm install --no-audit --no-fund --loglevel=error "puppeteer-core@$version"
