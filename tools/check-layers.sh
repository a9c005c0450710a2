#!/usr/bin/env bash
# Fails, naming each file and line, when a file under Classes/ includes a header from a floor above
# its own. The floors and the few exceptions the design fixes are declared in tools/layers.txt.
# An exception that no longer matches an include is reported too, so the list stays true. A feature folder
# that other features reach declares a face in it and is reached through that one header only.
# Usage: check-layers.sh [SOURCE_ROOT [LAYERS_FILE]]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-$(cd "$here/.." && pwd)}
layers=${2:-$here/layers.txt}
root=$(cd "$root" 2>/dev/null && pwd) || { echo "check-layers: source root ${1:-} is missing" >&2; exit 2; }
[[ -d "$root/Classes" ]] || { echo "check-layers: Classes/ is missing under $root" >&2; exit 2; }
[[ -r "$layers" ]] || { echo "check-layers: cannot read the floors file $layers" >&2; exit 2; }
# Exceptions name files of the project itself; a smaller tree (a test fixture) need not hold them.
[[ "$root" == "$(cd "$(dirname "$layers")/.." && pwd)" ]] && whole=1 || whole=0

cd "$root" || exit 2
# One record per file ("F path") and per quoted include ("I path line header"), in path order.
{
  find Classes -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort | sed 's/^/F /'
  find Classes -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z |
    xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null |
    sed -E 's/^([^:]+):([0-9]+):[^"]*"([^"]*)".*/I \1 \2 \3/'
} | awk -v whole="$whole" -v layers="$layers" '
function fail(msg) { print "check-layers: " msg; status = 1 }
# The floor of a path under Classes/: the longest declared prefix that matches; none is the engine.
function floor_of(path,    best, len, p) {
  best = ""; len = -1
  for (p in prefix_floor)
    if (index(path, p) == 1 && length(p) > len) { best = prefix_floor[p]; len = length(p) }
  return best == "" ? "engine" : best
}
function dirname(path) { sub(/\/[^\/]*$/, "", path); return path }
# The face a feature-floor header stands behind when the including file is outside its folder; "" if none.
# The composition root, which lists every feature, reaches past the faces.
function face_past(file, target,    p) {
  if (rank[floor_of(target)] < rank["features"] || floor_of(file) == "root") return ""
  for (p in face)
    if (index(target, p) == 1 && index(file, p) != 1 && target != face[p]) return face[p]
  return ""
}
# The feature folder under GameModule/ that a feature-floor header lies in when the including file is outside
# it and the folder declares no face; "" otherwise. A folder another feature reaches needs a face.
function faceless(file, target,    d) {
  if (rank[floor_of(target)] < rank["features"] || floor_of(file) == "root") return ""
  if (!match(target, /^Classes\/GameModule\/[^\/]+\//)) return ""
  d = substr(target, 1, RLENGTH)
  return (index(file, d) == 1 || (d in face)) ? "" : d
}
BEGIN {
  status = 0; nfloors = 0
  while ((getline line < layers) > 0) {
    ++lineno
    sub(/[[:space:]]+$/, "", line)
    if (line ~ /^[[:space:]]*(#|$)/) continue
    n = split(line, w, /[[:space:]]+/)
    if (w[1] == "floor" && n >= 2) {
      if (!(w[2] in rank)) rank[w[2]] = nfloors++
      for (i = 3; i <= n; ++i) prefix_floor["Classes/" w[i]] = w[2]
    } else if (w[1] == "face" && n == 3) {
      face["Classes/" w[2]] = "Classes/" w[2] w[3]; face_line["Classes/" w[2]] = lineno; ++faces
    } else if (w[1] == "allow" && n >= 4 && w[4] == "-") {
      if (n < 5) { print "check-layers: " layers ":" lineno " gives no reason for its exception"; status = 2; exit }
      key = w[2] SUBSEP w[3]
      allowed[key] = 1; used[key] = 0; where[key] = lineno; ++exceptions
    } else {
      print "check-layers: " layers ":" lineno " is neither a floor, a face nor an exception: " line; status = 2; exit
    }
  }
  if (!("engine" in rank)) { print "check-layers: " layers " declares no engine floor"; status = 2; exit }
}
$1 == "F" { exists[$2] = 1; ++checked; next }
$1 == "I" {
  file = $2; header = $4
  target = dirname(file) "/" header
  if (!(target in exists)) target = "Classes/" header
  from = floor_of(file); to = floor_of(target)
  if (rank[to] <= rank[from]) {
    past = face_past(file, target)
    if (past != "") fail(file ":" $3 " includes " header " past its feature'"'"'s face " substr(past, 9))
    bare = faceless(file, target)
    if (bare != "") fail(file ":" $3 " includes " header " of " substr(bare, 9) ", a feature folder that declares no face")
    next
  }
  key = file SUBSEP header
  if (key in allowed) { ++used[key]; next }
  fail(file ":" $3 " includes a header above its layer: " header " (the " from " floor includes the " to " floor)")
}
END {
  if (status == 2) exit 2
  for (p in face)
    if (whole && !(face[p] in exists))
      fail(layers ":" face_line[p] " names a face that is missing: " substr(face[p], 9))
  for (key in allowed) {
    split(key, k, SUBSEP)
    if (used[key] == 0 && (whole || (k[1] in exists)))
      fail(layers ":" where[key] " lists an exception that matches no upward include: " k[1] " - " k[2])
  }
  if (status == 0) {
    msg = checked " files under Classes/ include nothing above their floor"
    msg = msg " but " exceptions + 0 " declared exceptions, and reach " faces + 0 " features through their faces"
    print "check-layers: " msg
  }
  exit status
}'
