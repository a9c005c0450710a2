#!/usr/bin/env bash
# Draws the stand-in pictures that the layouts, sprite sheets and armatures under Resources/ name but
# that are missing or do not decode (lettered tiles, widget states, bars, character maps, whole sheets,
# the head pictures of heroes, kings and monsters).
# Existing pictures are kept; --force redraws them all. Commit what it draws.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-deps.sh"
build="$root/build/tools"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target make_art
exec "$build/tools/make_art" "$root/Resources" "$@"
