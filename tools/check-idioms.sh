#!/usr/bin/env bash
# Fails, naming each file and line, where a file under Classes/ goes past one of the two doors the views
# share: sound is played through Sound:: and Music:: (SharedModule/GameAudio/SoundManager.h), never
# through the sound manager itself, and a widget is found by name through the binding table
# (GameUI/CocoStudioUI/WidgetBinding.h: bindWidgets, bindWidget, findWidget), never by seeking it in the
# tree. The doors' own folders are where those calls live. Comment lines are skipped.
# Usage: check-idioms.sh [SOURCE_ROOT]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-$(cd "$here/.." && pwd)}
root=$(cd "$root" 2>/dev/null && pwd) || { echo "check-idioms: source root ${1:-} is missing" >&2; exit 2; }
[[ -d "$root/Classes" ]] || { echo "check-idioms: Classes/ is missing under $root" >&2; exit 2; }
cd "$root" || exit 2

status=0
# check DOOR_FOLDER PATTERN MESSAGE: every code line matching PATTERN outside DOOR_FOLDER is named.
check() {
  local door=$1 pattern=$2 message=$3 hits
  hits=$(find Classes -type f \( -name '*.h' -o -name '*.cpp' \) -not -path "$door/*" -print0 | LC_ALL=C sort -z |
    xargs -0 -r grep -nE "$pattern" /dev/null | grep -vE '^[^:]+:[0-9]+:[[:space:]]*(//|\*|/\*)')
  [[ -z "$hits" ]] && return
  status=1
  while IFS= read -r hit; do
    echo "check-idioms: ${hit%%:*}:$(cut -d: -f2 <<<"$hit") $message"
  done <<<"$hits"
}

check Classes/SharedModule/GameAudio 'SoundManager[[:space:]]*(>|::|\*|&)' \
  "reaches the sound manager; sound is played through Sound:: and Music:: (SharedModule/GameAudio/SoundManager.h)"
check Classes/GameUI/CocoStudioUI '(seekWidgetByName|seekWidgetWithLog|getChildUIWidgetByName)[[:space:]]*\(' \
  "seeks a widget by name; a view binds it through its table (GameUI/CocoStudioUI/WidgetBinding.h)"

[[ $status -eq 0 ]] && echo "check-idioms: every sound and every widget lookup goes through its door"
exit $status
