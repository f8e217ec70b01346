#!/usr/bin/env bash
# The layer check passes on the repository and fails, naming the line, on includes that point
# up: a lower layer including a higher one, the engine host or an interface including a binding.
set -uo pipefail
check="$1/scripts/check-layers.sh"
bash "$check" "$1/src" >/dev/null || { echo "FAIL: the repository's own includes"; bash "$check" "$1/src"; exit 1; }

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{ui,app,economy,platform/engine,platform/sdl,platform/web}
printf '#include "platform/Log.h"\n#include "ui/Util.h"\n' > "$tree/economy/Fine.cpp"
printf '#include "platform/sdl/Drawing.h"\n' > "$tree/platform/web/BindingOnBinding.cpp"
bash "$check" "$tree" >/dev/null || { echo "FAIL: a tree without upward includes"; exit 1; }

fails() {  # FILE INCLUDE EXPECTED-MESSAGE
  printf '#include <vector>\n#include "%s"\n' "$2" > "$tree/$1"
  out=$(bash "$check" "$tree" 2>&1) && { echo "FAIL: $1 including $2 passed"; exit 1; }
  grep -qF "$3" <<<"$out" || { echo "FAIL: $1 including $2: expected '$3' in:"; echo "$out"; exit 1; }
  rm "$tree/$1"
}
fails ui/Up.cpp app/Main.h "src/ui/Up.cpp:2: ui includes app/Main.h of the higher layer app"
fails economy/Up.h progression/MissionData.h "economy includes progression/MissionData.h"
fails platform/engine/Text.cpp platform/sdl/Drawing.h "the engine host includes the binding platform/sdl/Drawing.h"
fails platform/engine/Page.cpp platform/web/PageWindow.h "the engine host includes the binding"
fails platform/Device.cpp platform/web/BrowserOnline.h "a platform interface includes the binding"
echo "layer check: ok"
