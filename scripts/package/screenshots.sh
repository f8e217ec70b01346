#!/usr/bin/env bash
# Takes the screenshots the package's AppStream metadata names, with the game itself, headless:
# a farm of five lines, its research and the settings. They are published with the release at
# the addresses the metadata gives (packaging/com.tarnix.zorbel.metainfo.xml.in).
# Usage: screenshots.sh ZORBEL_PROGRAM OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$1"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$program" --data-dir "$work/data" --import "$here/seed.json" >/dev/null
cat >"$work/shots.txt" <<SCRIPT
press SorvikManager/UIRoot
wait 4
screenshot $out/farm.png
press UIRootCanvas/MainPanel/Root/TopBar/Menu/ScienceBtn
wait 0.5
screenshot $out/research.png
press UIRootCanvas/SciencePanel/Root/Bg/CloseBtn
wait 0.5
press UIRootCanvas/MainPanel/Root/TopBar/SettingBtn
wait 0.5
screenshot $out/settings.png
SCRIPT
"$program" --headless --data-dir "$work/data" --script "$work/shots.txt" >/dev/null
echo "screenshots: $out/{farm,research,settings}.png"
