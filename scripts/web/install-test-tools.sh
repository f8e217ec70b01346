#!/usr/bin/env bash
# Installs puppeteer-core (which drives Debian's chromium in the browser tests) through npm into
# DEST/node_modules, once. Downloads are retried. Usage: install-test-tools.sh DEST
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/retry.sh
. "$here/../lib/retry.sh"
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
  if ! retry 3 $sudo apt-get -o Acquire::Retries=3 install -y -qq --no-install-recommends npm; then
    echo "install-test-tools: npm is missing and Debian's could not be installed" >&2
    exit 1
  fi
fi
echo "installing puppeteer-core $version into $dest"
cd "$dest"
[ -f package.json ] || echo '{"name": "zorbel-web-tests", "private": true}' >package.json
log="$dest/npm-install.log"
if ! retry 3 npm install --no-audit --no-fund --loglevel=error --fetch-retries=4 \
     "puppeteer-core@$version" >"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "install-test-tools: npm could not install puppeteer-core $version (log: $log)" >&2
  exit 1
fi
