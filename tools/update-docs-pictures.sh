#!/usr/bin/env bash
# Refreshes the README's pictures: plays the run command's scenarios and copies the login scene, the main
# screen, the result board and the backpack they draw into docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/run-client.sh"
mkdir -p "$root/docs"
for name in login main result backpack; do
  cp "$root/build/client/shots/$name.png" "$root/docs/$name.png"
done
echo "update-docs-pictures: docs/login.png, main.png, result.png and backpack.png refreshed"
