#!/usr/bin/env bash
# Fails, naming each file and line, when a file under Classes/ includes a header from a floor above
# its own. The floors and the few exceptions the design fixes are declared in tools/layers.txt.
# An exception that no longer matches an include is reported too, so the list stays true. Between the
# features, a file includes only the headers at the top of another feature's folder, never one in its
# folders (its View/ above all: its boards open by route), and such a header carries, through all it
# includes, no view of any feature but the includer's own; the chain that brings a view in is named. A
# class deriving from UIBoard or CCWidgetLayer, a board, stands in its feature's View/ folder. Includes
# written with angle brackets or with a path relative to the file ("../") are held to the same rules, and
# a class's member functions are defined on the floor of the header that declares the class.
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
# One record per file ("F path"), per include ("I path line header", quoted or in angle brackets), per
# class declared at the start of a line ("C path class") and per member function defined at the start of a
# line of a source ("M path line class"), in path order.
sources() { find Classes -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z; }
{
  find Classes -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort | sed 's/^/F /'
  sources | xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' /dev/null |
    sed -E 's/^([^:]+):([0-9]+):[^"<]*["<]([^">]*)[">].*/I \1 \2 \3/'
  sources | xargs -0 -r grep -nE '^(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[^;]*$' /dev/null |
    sed -nE 's/^([^:]+):[0-9]+:(class|struct)[[:space:]]+([A-Za-z_][A-Za-z0-9_]*).*/C \1 \3/p'
  # "B path class base..." for each class whose declaration names its bases, over up to eight lines.
  sources | xargs -0 -r awk '
    FNR == 1 { on = 0 }
    !on && /^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[^;]*$/ { on = 1; text = ""; lines = 0 }
    on {
      text = text " " $0
      if (text !~ /[{;]/ && ++lines < 8) next
      on = 0
      sub(/[{;].*/, "", text)
      if (!match(text, /(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[^:]*:[^:]/)) next
      head = substr(text, RSTART, RLENGTH - 2); bases = substr(text, RSTART + RLENGTH - 1)
      sub(/^(class|struct)[[:space:]]+/, "", head); sub(/[^A-Za-z0-9_].*/, "", head)
      gsub(/[^A-Za-z0-9_]+/, " ", bases)
      print "B " FILENAME " " head " " bases
    }'
  find Classes -type f -name '*.cpp' -print0 | LC_ALL=C sort -z |
    xargs -0 -r grep -nE '^[A-Za-z_][^;(]*::~?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' /dev/null |
    sed -nE 's/^([^:]+):([0-9]+):([A-Za-z_][^(]*[^A-Za-z0-9_:])?([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(.*/M \1 \2 \4/p'
} | awk -v whole="$whole" -v layers="$layers" '
function fail(msg) { print "check-layers: " msg; status = 1 }
# The floor of a path under Classes/: the longest declared prefix that matches; none is the engine.
function floor_of(path,    best, len, p) {
  best = ""; len = -1
  for (p in prefix_floor)
    if (index(path, p) == 1 && length(p) > len) { best = prefix_floor[p]; len = length(p) }
  return best == "" ? "engine" : best
}
# A header and its source are one unit: the path without its extension.
function unit(path) { sub(/\.[^.\/]*$/, "", path); return path }
# The strongly connected components (Tarjan) over the units of the feature floor, without recursion
# (the call stack is kept in arrays): the size of the largest.
function visit(w,    n, i, tmp) {
  order[w] = low[w] = ++counter; stack[++sp] = w; on_stack[w] = 1
  n = split(adj[w], tmp, " "); degree[w] = n
  for (i = 1; i <= n; ++i) next_of[w, i] = tmp[i]
  call_node[++top] = w; call_edge[top] = 0
}
function largest_circle(    u, v, w, size, best) {
  best = 0
  for (u in units) {
    if (u in order) continue
    top = 0; visit(u)
    while (top > 0) {
      v = call_node[top]
      if (call_edge[top] < degree[v]) {
        w = next_of[v, ++call_edge[top]]
        if (!(w in order)) visit(w)
        else if (on_stack[w] && order[w] < low[v]) low[v] = order[w]
        continue
      }
      if (low[v] == order[v]) {
        size = 0
        do { w = stack[sp--]; on_stack[w] = 0; ++size } while (w != v)
        if (size > best) best = size
      }
      if (--top > 0 && low[v] < low[call_node[top]]) low[call_node[top]] = low[v]
    }
  }
  return best
}
function own_name(path) { sub(/^.*\//, "", path); sub(/\.[^.]*$/, "", path); return path }
function dirname(path) { sub(/\/[^\/]*$/, "", path); return path }
# The path with its "." and ".." steps taken.
function normalise(path,    n, w, i, out, k) {
  n = split(path, w, "/"); k = 0
  for (i = 1; i <= n; ++i) {
    if (w[i] == "." || w[i] == "") continue
    if (w[i] == ".." && k > 0 && out[k] != "..") { --k; continue }
    out[++k] = w[i]
  }
  path = ""
  for (i = 1; i <= k; ++i) path = path (i > 1 ? "/" : "") out[i]
  return path
}
# The feature folder a path lies in ("Classes/GameModule/<Feature>/" or "Classes/GameUpdate/"), "" if none.
function feature_folder(path) {
  return match(path, /^Classes\/(GameModule\/[^\/]+|GameUpdate)\//) ? substr(path, 1, RLENGTH) : ""
}
# The feature folder a path lies in (GameUpdate/ among them); "" if none.
function folder_of(path) {
  if (feature_folder(path) != "") return feature_folder(path)
  return index(path, "Classes/GameUpdate/") == 1 ? "Classes/GameUpdate/" : ""
}
# Whether a path lies in the folder of views (View/ or view/) of a feature folder.
function in_views(path) { return path ~ /^Classes\/(GameModule\/[^\/]+|GameUpdate)\/(.*\/)?[Vv]iew\// }
# Whether an include leads from a feature-floor file into another feature'"'"'s folder. The floors above the
# features (the battle'"'"'s effects and the composition root) reach into them.
function crosses(file, target) {
  return floor_of(file) == "features" && feature_folder(target) != "" && index(file, feature_folder(target)) != 1
}
# The headers a header carries, itself excluded, walked breadth first once per header: carried[h] lists
# the views among them (separated by spaces, nearest first) and via[h, v] the chain that brings v in.
function carry(h,    queue, head, tail, n, i, k, next_one, path, list) {
  if (h in carried) return
  ++walk; list = ""
  queue[tail = 1] = h; seen[h] = walk; head = 0
  while (head < tail) {
    n = queue[++head]
    for (i = 1; i <= includes[n]; ++i) {
      next_one = included[n, i]
      if (seen[next_one] == walk) continue
      seen[next_one] = walk; came_from[next_one] = n; queue[++tail] = next_one
      if (!in_views(next_one)) continue
      list = list " " next_one
      path = substr(next_one, 9)
      for (k = n; k != h; k = came_from[k]) path = substr(k, 9) " -> " path
      via[h, next_one] = path
    }
  }
  carried[h] = list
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
    } else if (w[1] == "view" && n == 2) {
      is_view["Classes/" w[2]] = 1; view_line["Classes/" w[2]] = lineno; view_used["Classes/" w[2]] = 0
    } else if (w[1] == "circle" && n == 2 && w[2] ~ /^[0-9]+$/) {
      circle_limit = w[2] + 0; circle_line = lineno
    } else if (w[1] == "pairs" && n == 2 && w[2] ~ /^[0-9]+$/) {
      pairs_limit = w[2] + 0; pairs_line = lineno
    } else if (w[1] == "allow" && n >= 4 && w[4] == "-") {
      if (n < 5) { print "check-layers: " layers ":" lineno " gives no reason for its exception"; status = 2; exit }
      key = w[2] SUBSEP w[3]
      allowed[key] = 1; used[key] = 0; where[key] = lineno; ++exceptions
    } else {
      print "check-layers: " layers ":" lineno " is neither a floor, a view, a circle, a pairs ceiling nor an exception: " line; status = 2; exit
    }
  }
  if (!("engine" in rank)) { print "check-layers: " layers " declares no engine floor"; status = 2; exit }
}
$1 == "F" {
  exists[$2] = 1; ++checked
  if (floor_of($2) == "features") units[unit($2)] = 1
  next
}
$1 == "C" { declared[$3] = declared[$3] " " $2; next }
$1 == "B" { ++classes; class_file[classes] = $2; class_name[classes] = $3; class_bases[classes] = $0; next }
$1 == "M" { ++defs; def_file[defs] = $2; def_line[defs] = $3; def_class[defs] = $4; next }
$1 == "I" {
  file = $2; header = $4
  # A path that starts with "./" or "../" is the file'"'"'s own; any other is looked for beside the file,
  # then from Classes/ (an engine or system header matches no floor'"'"'s prefix).
  target = normalise(dirname(file) "/" header)
  if (header !~ /^\.\.?\// && !(target in exists)) target = "Classes/" header
  from = floor_of(file); to = floor_of(target)
  if (target in exists) included[file, ++includes[file]] = target
  # Which feature folders include which: two that include each other are one piece to change.
  if ((target in exists) && folder_of(file) != "" && folder_of(target) != "" && folder_of(file) != folder_of(target) &&
      !((folder_of(file) SUBSEP folder_of(target)) in reaches)) {
    reaches[folder_of(file), folder_of(target)] = 1; ++folder_edges; edge_from[folder_edges] = folder_of(file)
    edge_to[folder_edges] = folder_of(target)
  }
  if (from == "features" && to == "features" && (target in exists) && unit(file) != unit(target) &&
      !((unit(file) SUBSEP unit(target)) in edge)) {
    edge[unit(file), unit(target)] = 1; adj[unit(file)] = adj[unit(file)] " " unit(target)
  }
  # A source that includes the header of its own name defines what that header declares.
  if (file ~ /\.cpp$/ && target ~ /\.h$/ && own_name(file) == own_name(target) && to != from) {
    if ((file SUBSEP substr(target, 9)) in allowed) ++used[file, substr(target, 9)]
    else fail(file " defines what " substr(target, 9) " declares on the " to " floor, on the " from " floor")
  }
  if (rank[to] <= rank[from]) {
    if (!crosses(file, target)) next
    if (target in is_view) { ++view_used[target]; next }
    # Another feature'"'"'s headers: those at the top of its folder only; what they carry is weighed at the end.
    if (index(substr(target, length(feature_folder(target)) + 1), "/") == 0) {
      ++crossing; cross_file[crossing] = file; cross_line[crossing] = $3; cross_header[crossing] = header
      cross_target[crossing] = target
    } else if (in_views(target))
      fail(file ":" $3 " includes " header ", a view of " substr(feature_folder(target), 9) \
           ": another feature'"'"'s boards open by route (CoreUI/BoardRoutes.h)")
    else
      fail(file ":" $3 " includes " header ", in a folder of " substr(feature_folder(target), 9) \
           ": other features include only the headers at its top")
    next
  }
  key = file SUBSEP header
  if (key in allowed) { ++used[key]; next }
  fail(file ":" $3 " includes a header above its layer: " header " (the " from " floor includes the " to " floor)")
}
END {
  if (status == 2) exit 2
  # A header at the top of a feature'"'"'s folder that another feature includes carries no view but the
  # includer'"'"'s own: the first foreign view of its walk is named with the chain that brings it.
  for (c = 1; c <= crossing; ++c) {
    target = cross_target[c]; carry(target)
    n = split(carried[target], views, " "); first = ""; more = 0
    for (i = 1; i <= n; ++i) {
      if ((views[i] in is_view) || (feature_folder(cross_file[c]) != "" && index(views[i], feature_folder(cross_file[c])) == 1))
        continue
      if (first == "") first = views[i]; else ++more
    }
    if (first != "")
      fail(cross_file[c] ":" cross_line[c] " includes " cross_header[c] ", which carries the view " substr(first, 9) \
           " of " substr(feature_folder(first), 9) " (" via[target, first] ")" (more ? " and " more " more views" : ""))
  }
  # The boards: the classes that derive from UIBoard or CCWidgetLayer, however far down. A feature keeps
  # its boards in its View/ folder.
  board["UIBoard"] = board["CCWidgetLayer"] = 1
  do {
    grew = 0
    for (ci = 1; ci <= classes; ++ci) {
      if (class_name[ci] in board) continue
      n = split(class_bases[ci], bases, " ")
      for (i = 4; i <= n; ++i) if (bases[i] in board) { board[class_name[ci]] = 1; grew = 1; break }
    }
  } while (grew)
  for (ci = 1; ci <= classes; ++ci)
    if ((class_name[ci] in board) && feature_folder(class_file[ci]) != "" && !in_views(class_file[ci]))
      fail(class_file[ci] " declares the board " class_name[ci] " outside the View/ folder of " \
           substr(feature_folder(class_file[ci]), 9))
  # A member function is defined on the floor of its class'"'"'s header: a source on another floor would
  # reach that floor through the linker, past the includes. A class declared in the source itself, or on
  # the source'"'"'s floor, is fine; a class no file declares at the start of a line is not looked at.
  for (d = 1; d <= defs; ++d) {
    file = def_file[d]; cls = def_class[d]
    if (!(cls in declared)) continue
    n = split(declared[cls], decl, " "); home = ""
    for (i = 1; i <= n; ++i) {
      if (decl[i] == file || floor_of(decl[i]) == floor_of(file)) { home = ""; break }
      if (decl[i] ~ /\.h$/ && home == "") home = decl[i]
    }
    if (home != "" && ((file SUBSEP substr(home, 9)) in allowed)) { ++used[file, substr(home, 9)]; continue }
    if (home != "" && !((file SUBSEP cls) in reported)) {
      reported[file, cls] = 1
      fail(file ":" def_line[d] " defines " cls ", declared in " home " on the " floor_of(home) " floor, on the " floor_of(file) " floor")
    }
  }
  # The largest set of feature units that all reach each other through includes: a change to one header
  # of it recompiles every source of it.
  largest = largest_circle()
  print "check-layers: the largest include circle of the feature floor holds " largest " units" \
    (circle_limit ? " (at most " circle_limit ")" : "")
  if (circle_limit && largest > circle_limit)
    fail(layers ":" circle_line " holds the feature floor'"'"'s include circle to " circle_limit " units; it has " largest)
  # The feature folders that include each other both ways.
  two_way = 0; listed = ""
  for (e = 1; e <= folder_edges; ++e)
    if (edge_from[e] < edge_to[e] && ((edge_to[e] SUBSEP edge_from[e]) in reaches)) {
      ++two_way; listed = listed "\n  " substr(edge_from[e], 9) " <-> " substr(edge_to[e], 9)
    }
  print "check-layers: " two_way " pairs of feature folders include each other both ways" \
    (pairs_limit ? " (at most " pairs_limit ")" : "")
  if (pairs_limit && two_way > pairs_limit)
    fail(layers ":" pairs_line " holds the feature folders that include each other both ways to " pairs_limit \
         " pairs; there are " two_way ":" listed)
  for (h in is_view)
    if (whole && view_used[h] == 0)
      fail(layers ":" view_line[h] " lists a view no other feature includes any more: " substr(h, 9))
  for (key in allowed) {
    split(key, k, SUBSEP)
    if (used[key] == 0 && (whole || (k[1] in exists)))
      fail(layers ":" where[key] " lists an exception that matches no upward include: " k[1] " - " k[2])
  }
  if (status == 0) {
    msg = checked " files under Classes/ include nothing above their floor"
    msg = msg " but " exceptions + 0 " declared exceptions; " crossing + 0 " includes between features reach the tops" \
      " of their folders and carry no other feature'"'"'s view"
    print "check-layers: " msg
  }
  exit status
}'
