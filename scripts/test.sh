#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, scene, render, e2e).
#   scripts/test.sh               the normal build, in build/test
#   scripts/test.sh --sanitize    the same under AddressSanitizer + UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build_dir=build/test
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = --sanitize ]; then
  build_dir=build/asan
  # The demo pictures are the same in every build: an instrumented build borrows the normal
  # build's instead of painting them again slowly.
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DTESSELON_SANITIZE=ON -DTESSELON_BUILD_BENCH=OFF
    -DTESSELON_DEMO_PICTURES=OFF)
  if [ -z "${TESSELON_DEMO_PICTURES:-}" ] && [ -f build/test/demo-content/pictures/pictures.stamp ]; then
    export TESSELON_DEMO_PICTURES="$PWD/build/test/demo-content/pictures"
  fi
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
jobs=$(nproc)
cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"

# Render tests draw with Mesa's software GL through SDL's offscreen driver: no display needed.
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
cd "$build_dir"
if [ "${1:-}" = --sanitize ]; then
  # Mesa's software GL leaks a few bytes once at start-up, so the GL tests run without the
  # leak check; every other test keeps it.
  ctest --output-on-failure -j "$jobs" --timeout 300 -LE render
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ctest --output-on-failure -j "$jobs" --timeout 300 -L render
else
  ctest --output-on-failure -j "$jobs" --timeout 300
fi
