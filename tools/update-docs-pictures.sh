#!/usr/bin/env bash
# Refreshes the README's pictures: plays the run command's scenarios and copies the login scene, the main
# screen, the result board and the backpack they draw into docs/; then plays the client in its window on
# a display without a screen (the window suite's program test) and copies what the window showed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# GAME_CLIENT_BUILD: another build tree, as for run-client.sh; one already configured (with the tests)
# is used as it is, so pictures come from a tree one has without building the client a second time.
# GAME_BUILD_JOBS caps the build's jobs.
build=${GAME_CLIENT_BUILD:-$root/build/client}
jobs=${GAME_BUILD_JOBS:-$(nproc)}
"$root/tools/run-client.sh"
# Absolute, since the window's program runs from its test folder.
build=$(cd "$build" && pwd)
mkdir -p "$root/docs"
for name in login main result backpack; do
  cp "$build/shots/$name.png" "$root/docs/$name.png"
done
cmake --build "$build" -j "$jobs" --target game_window_tests client >/dev/null
(cd "$root/tests/window" && "$build/tests/game_window_tests" --gtest_filter='ClientWindowTest.*' --gtest_brief=1)
cp "$build/tests/window/window-main.png" "$root/docs/window.png"
echo "update-docs-pictures: docs/login.png, main.png, result.png, backpack.png and window.png refreshed"
