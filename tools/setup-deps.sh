#!/usr/bin/env bash
# Installs the Debian packages the build needs; a quick no-op when all are there.
# Extra packages given as arguments are installed too (tools/run-bench.sh passes its own).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev liblua5.1-0-dev libtolua++5.1-dev
  libcurl4-openssl-dev zlib1g-dev libminizip-dev libtinyxml2-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev fonts-dejavu-core
  # Chinese, Japanese and Korean characters the main font lacks (chat lines, player names).
  fonts-wqy-microhei
  # The desktop window (--window), and its test: a display without a screen, clicks through XTest.
  libsdl2-dev xvfb xauth libx11-dev libxtst-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
