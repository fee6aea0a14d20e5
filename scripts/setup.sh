#!/usr/bin/env bash
# Installs every Debian package Tesselon needs to build, test and play. Safe to run again:
# it only calls apt when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ca-certificates
  libsdl2-dev libsdl2-mixer-dev
  libepoxy-dev libgl1-mesa-dri libegl-mesa0 libegl1 libgles2
  libstb-dev
  libfreetype-dev libharfbuzz-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-ui-core
  nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev  # the fuzz targets: libFuzzer and its sanitizer runtimes
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
