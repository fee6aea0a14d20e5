#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game on the embedded content
# service. Extra arguments go to the game (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTESSELON_BUILD_TESTS=OFF \
  -DTESSELON_BUILD_BENCH=OFF >/dev/null
# The demo pictures are painted once here, so the first feed shows its thumbnails at once.
cmake --build build/release -j "$(nproc)" --target tesselon demo_pictures
exec build/release/app/tesselon "$@"
