#!/usr/bin/env bash
# Checks a built package as a player's system would see it: its menu entry, metadata and
# lintian's verdict, then the program unpacked into a scratch root (dpkg-deb -x) started from
# a folder outside the repository, with the repository and its build trees hidden: it starts,
# plays the first minute of a new game, saves, and tells its version.
# Usage: check-package.sh PACKAGE.deb
set -euo pipefail
deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
version="$(dpkg-deb -f "$deb" Version)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/com.tarnix.zorbel.desktop" ||
  fail "the menu entry is not valid"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/com.tarnix.zorbel.metainfo.xml" ||
  fail "the AppStream metadata is not valid"
lintian --fail-on error "$deb" ||
  fail "lintian reports errors"
echo "check-package: menu entry, metadata and lintian pass"

program="$root/usr/games/zorbel"
[ "$("$program" --version)" = "zorbel $version" ] || fail "--version does not say $version"

mkdir -p "$root/play"
cat >"$root/play/first-minute.txt" <<'SCRIPT'
expect-active SorvikManager/UIRoot true
wait 3.2
expect-active SorvikManager/UIRoot false
press AppCanvas/PrivacyUI/Root/Bg/OkBtn
expect-key showPrivacy 1
expect-text UIRootCanvas/MainPanel/Root/TopBar/Menu/ShopBtn/Label/Text Shop
press UIRootCanvas/GuidePanel/DialogRoot/DialogBtn
press UIRootCanvas/GuidePanel/DialogRoot/DialogBtn
press UIRootCanvas/GuidePanel/HandRoot/BtnRoot/GuideBtn
expect-key f0u0 1
wait 2
screenshot shot.png
SCRIPT
run=(env -i PATH=/usr/bin:/bin HOME="$root/play" LANG=en_US.UTF-8 "$program" --headless
     --data-dir "$root/play/data" --script first-minute.txt)
# Hide the repository (and the build trees in it) behind an empty folder, so nothing of them
# can be found; a root without mount rights runs it in a user namespace.
hide=(unshare --mount)
[ "$(id -u)" -eq 0 ] || hide+=(--map-root-user)
if "${hide[@]}" true 2>/dev/null; then
  (cd "$root/play" && "${hide[@]}" sh -c 'mount -t tmpfs tmpfs "$0" && exec "$@"' "$repo" "${run[@]}") ||
    fail "the unpacked program did not play its first minute (log: see above)"
  echo "check-package: played with $repo hidden"
else
  echo "check-package: this system allows no mount namespace; played with $repo in place"
  (cd "$root/play" && "${run[@]}") || fail "the unpacked program did not play its first minute"
fi
[ -s "$root/play/data/zorbel.db" ] || fail "nothing was saved"
[ -s "$root/play/shot.png" ] || fail "no screenshot"
if grep -E "not installed|cannot be loaded|no text for key|\[error\]" "$root/play/data/zorbel.log"; then
  fail "the log names a missing piece"
fi
echo "check-package: zorbel $version unpacked from $(basename "$deb") starts, plays, saves"
