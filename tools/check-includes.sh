#!/usr/bin/env bash
# Checks that every source and every header compiles on its own, with exactly the includes it makes.
#
#   tools/check-includes.sh BUILD_DIR [--all]
#
# BUILD_DIR is a tree configured without batching (GAME_UNITY_BUILD=OFF), so its compile_commands.json
# names each source with its own flags; nothing needs to be built in it. A batched build compiles a
# dozen sources as one, so an include one of them forgets is often made by a neighbour; here each source
# is parsed alone (-fsyntax-only), and each header in a file of its own that includes only it. A header
# that its own source includes first is checked by that source.
#
# Parsing every file alone costs about as much CPU as CI's whole batched build, so by default only the
# files that can have changed are parsed: those whose own text, or the text of a project file they
# include at any depth, differs from the commit named in tools/include-check.base, the newest tree that
# passed (with --all, or against an earlier base: every file it did not parse is as it was in a tree
# that passed); with --all, or with that commit not in the history (a shallow clone), every file is
# parsed. A change of flags alone is left to the build, which compiles every file with them. JOBS=N sets
# how many run at once (all cores).
# Prints one line per file that does not compile, with its first errors, and exits 1 when there is any.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: check-includes.sh BUILD_DIR [--all]}" && pwd)
scope=${2:-changed}
jobs=${JOBS:-$(nproc)}
db="$build/compile_commands.json"
[[ -f "$db" ]] || { echo "include check: $db is missing (configure $build first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One "file<TAB>directory<TAB>command" line per source, each source once. CMake writes every key of an
# entry on a line of its own; the command's JSON escapes (\" and \\) are undone for the shell.
awk '
  function value(line) {
    sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line)
    gsub(/\\\\/, "\001", line); gsub(/\\"/, "\"", line); gsub(/\001/, "\\", line)
    return line
  }
  /^ *"directory":/ { dir = value($0) }
  /^ *"command":/   { cmd = value($0) }
  /^ *"file":/      { file = value($0); if (!(file in seen)) { seen[file] = 1; print file "\t" dir "\t" cmd } }
' "$db" > "$work/sources"

# Every job as "kind<TAB>file<TAB>directory<TAB>flags". A source keeps its own flags, made to parse only:
# no object, no debug information, no optimisation, no sanitizers (none of them changes what compiles),
# and warnings left as warnings, since a header alone may warn about what its includers use. A header
# (of the project's own trees; the benchmarks are built by tools/run-bench.sh alone, and the layer
# check's fixtures are not meant to compile) takes the flags of a source that includes it by the longest
# path, so a header meant for test programs finds their include folders, else of a source in its folder
# or the nearest folder above, else of any source of its top folder; a header that the source of its own
# name includes first is checked by that source.
git -C "$root" ls-files -- 'Classes/*.h' 'engine/*.h' 'platform/*.h' 'tests/*.h' 'tools/*.h' \
  ':!:tests/fixtures/**' | sed "s|^|$root/|" > "$work/headers"
awk -F'\t' -v root="$root" '
  function parse_only(cmd,    n, w, i, out) {
    n = split(cmd, w, " "); out = ""
    for (i = 1; i <= n; i++) {
      if (w[i] == "-o" || w[i] == "-c") { i++; continue }
      if (w[i] ~ /^-(g[0-9]?|O[0-3sg]?|Werror|f(no-)?sanitize.*|fno-omit-frame-pointer)$/) continue
      out = out (out == "" ? "" : " ") w[i]
    }
    return out
  }
  function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
  function top(path) { path = substr(path, length(root) + 2); sub(/\/.*/, "", path); return path }
  FNR == NR {
    flags = parse_only($3)
    print "source\t" $1 "\t" $2 "\t" flags
    job = $2 "\t" flags
    while ((getline line < $1) > 0) {
      if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", line); sub(/".*$/, "", line)
      if (!(line in by_include)) by_include[line] = job
    }
    close($1)
    if (!(folder($1) in by_folder)) by_folder[folder($1)] = job
    if (!(top($1) in by_top)) by_top[top($1)] = job
    built[$1] = 1
    next
  }
  {
    header = $0; base = header; sub(/\.h$/, "", base); name = header; sub(/.*\//, "", name)
    if ((base ".cpp") in built) {
      first = ""
      while ((getline line < (base ".cpp")) > 0) if (line ~ /^[ \t]*#[ \t]*include/) { first = line; break }
      close(base ".cpp")
      if (index(first, "/" name "\"") || index(first, "\"" name "\"")) next
    }
    job = ""
    n = split(substr(header, length(root) + 2), part, "/"); name = ""
    for (i = n; i >= 1; i--) { name = part[i] (name == "" ? "" : "/") name; if (name in by_include) job = by_include[name] }
    for (d = folder(header); job == "" && length(d) >= length(root); d = folder(d)) if (d in by_folder) job = by_folder[d]
    if (job == "") job = by_top[top(header)]
    if (job == "") { print "include check: no compile flags for " header > "/dev/stderr"; next }
    print "header\t" header "\t" job
  }
' "$work/sources" "$work/headers" > "$work/jobs"

check_one() {
  local kind file dir flags
  IFS=$'\t' read -r kind file dir flags <<< "$1"
  local out
  if [[ "$kind" == source ]]; then
    out=$(cd "$dir" && eval "$flags -fsyntax-only \"$file\"" 2>&1) && return 0
  else
    out=$(cd "$dir" && printf '#include "%s"\n' "$file" | eval "$flags -fsyntax-only -x c++ -" 2>&1) && return 0
  fi
  echo "include check: ${file#$ROOT/} does not compile on its own:"
  grep -m5 -E 'error' <<< "$out" | sed 's/^/    /'
  return 1
}
export -f check_one
export ROOT="$root"

# The files that can have changed since the base: the changed ones, then every project file with an
# include that names one of them (by the end of its path, so that a header newly found first on the
# search path counts too), until nothing more is added.
base_file="$root/tools/include-check.base"
base=$(sed -n 's/^\([0-9a-f]\{7,40\}\).*/\1/p' "$base_file" 2>/dev/null | head -1)
if [[ "$scope" != "--all" ]] && [[ -n "$base" ]] && git -C "$root" cat-file -e "$base^{commit}" 2>/dev/null; then
  { git -C "$root" diff --name-only "$base" --; git -C "$root" ls-files --others --exclude-standard; } |
    sort -u > "$work/changed"
  git -C "$root" ls-files -- '*.h' '*.cpp' '*.hpp' '*.inl' | sed "s|^|$root/|" > "$work/project"
  sed "s|^|$root/|" "$work/changed" > "$work/changed-paths"
  awk '
    function add_suffixes(path,    n, part, i, s) {
      n = split(path, part, "/"); s = part[n]; suffix[s] = 1
      for (i = n - 1; i >= 1; i--) { s = part[i] "/" s; suffix[s] = 1 }
    }
    FNR == NR { affected[$0] = 1; add_suffixes($0); next }
    {
      file = $0; count[file] = 0
      while ((getline line < file) > 0) {
        if (line !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
        sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", line); sub(/[">].*$/, "", line)
        while (line ~ /^\.\.?\//) sub(/^\.\.?\//, "", line)
        includes[file, ++count[file]] = line
      }
      close(file); files[++nfiles] = file
    }
    END {
      do {
        grown = 0
        for (f = 1; f <= nfiles; f++) {
          file = files[f]
          if (file in affected) continue
          for (i = 1; i <= count[file]; i++) if (includes[file, i] in suffix) {
            affected[file] = 1; add_suffixes(file); grown = 1; break
          }
        }
      } while (grown)
      for (file in affected) print file
    }
  ' "$work/changed-paths" "$work/project" > "$work/affected"
  awk -F'\t' 'FNR == NR { keep[$0] = 1; next } $2 in keep' "$work/affected" "$work/jobs" > "$work/jobs.kept"
  echo "include check: $(wc -l < "$work/jobs.kept") of $(wc -l < "$work/jobs") files can have changed since ${base:0:12}"
  mv "$work/jobs.kept" "$work/jobs"
else
  [[ "$scope" == "--all" ]] || echo "include check: no base commit in this history: every file"
fi

total=$(wc -l < "$work/jobs")
[[ -n "${INCLUDE_CHECK_LIST:-}" ]] && { cp "$work/jobs" "$INCLUDE_CHECK_LIST"; exit 0; }
echo "include check: $(grep -c '^source' "$work/jobs") sources and $(grep -c '^header' "$work/jobs") headers, $jobs at a time"
tr '\n' '\0' < "$work/jobs" | xargs -0 -r -n1 -P "$jobs" bash -c 'check_one "$1"' _ > "$work/out" || true
cat "$work/out"
failed=$(grep -c '^include check: .* does not compile on its own' "$work/out" || true)
if [[ "$failed" -gt 0 ]]; then
  echo "include check: $failed of $total files do not compile on their own"
  exit 1
fi
echo "include check: all $total files compile on their own"
