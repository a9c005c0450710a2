#!/usr/bin/env bash
# Fails, naming each file and line, when a file of the foundation layers (Common, CoreData, GameData)
# or of the protocol kernel includes a header from a layer above it: the features (GameModule,
# GameLuaExport) or a server module's protocol header. Usage: check-layers.sh [SOURCE_ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

lower=(Classes/Common Classes/CoreData Classes/GameData Classes/CoreNetwork/Protocol/Kernel)
above='#[[:space:]]*include[[:space:]]*"(GameModule/|GameLuaExport/|CoreNetwork/Protocol/[A-Za-z0-9_]+Protocol\.h")'

status=0
checked=0
for dir in "${lower[@]}"; do
  [[ -d "$root/$dir" ]] || { echo "check-layers: $dir is missing under $root" >&2; exit 2; }
  while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    while IFS= read -r hit; do
      echo "check-layers: ${file#"$root"/}:${hit%%:*} includes a header above its layer: ${hit#*:}"
      status=1
    done < <(grep -nE "$above" "$file")
  done < <(find "$root/$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

if [[ $status -eq 0 ]]; then
  echo "check-layers: $checked files of the foundation layers and the protocol kernel include nothing above them"
fi
exit $status
