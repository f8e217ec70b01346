#!/usr/bin/env bash
# Keeps the layers of src/ pointing down. A file includes only headers of its own layer and
# of those below it:
#     platform < ui < economy < progression < app < scenes < main.cpp
# and inside platform, the engine host and the facilities' interfaces (the files directly in
# platform/) never include a binding (sdl/, web/, ads/, fcm/, http/, video/, socket/): bindings are
# chosen by the build, not by the code above them.
# Prints every include that breaks a rule as FILE:LINE: reason and exits 1 when there is one.
# Usage: scripts/check-layers.sh [SRC_DIR]   (default: the repository's src/)
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

layers=(platform ui economy progression app scenes)
bindings='sdl|web|ads|fcm|http|video|socket'

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
top=${#layers[@]}  # main.cpp: above every layer

broken=0
# FILE:LINE:#include "DIR/...": every quoted include that names a folder.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=${rest#*\"}
  target=${target%%\"*}
  from=${file%%/*}
  [ "$from" = "$file" ] && from=main
  to=${target%%/*}
  if [ -n "${rank[$to]:-}" ] && [ "${rank[$to]}" -gt "${rank[$from]:-$top}" ]; then
    echo "src/$file:$line: $from includes $target of the higher layer $to"
    broken=1
  fi
  if [ "$from" = platform ] && [[ $target =~ ^platform/($bindings)/ ]]; then
    part=${file#platform/}
    if [[ $part != */* ]]; then
      echo "src/$file:$line: a platform interface includes the binding $target"
      broken=1
    elif [[ $part == engine/* ]]; then
      echo "src/$file:$line: the engine host includes the binding $target"
      broken=1
    fi
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' . |
         sed 's|^\./||')

if [ $broken -ne 0 ]; then
  echo "layers: includes point up (see above); move the code down or call up through an interface" >&2
  exit 1
fi
echo "layers: every include points down"
