#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it on the shipped resources.
# Arguments are passed to the client (see its --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-deps.sh"

build="$root/build/client"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target client
exec "$build/platform/linux/client" --resources "$root/Resources" "$@"
