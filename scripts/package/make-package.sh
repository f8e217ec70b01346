#!/usr/bin/env bash
# make package: the Debian package of the release build (build/dist/zorbel_<version>_<arch>.deb)
# and the screenshots its metadata names (build/dist/screenshots/<version>/).
# Usage: make-package.sh BUILD_DIR   (a configured and built release tree)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$1"
version="$("$build/zorbel" --version | cut -d' ' -f2)"
cmake --build "$build" --target zorbel_package_files
bash "$here/screenshots.sh" "$build/zorbel" "build/dist/screenshots/$version"
(cd "$build" && cpack -G DEB >/dev/null)
echo "package: build/dist/zorbel_${version}_$(dpkg --print-architecture).deb"
