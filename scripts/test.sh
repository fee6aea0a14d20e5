#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, scene, render, e2e).
#   scripts/test.sh               the normal build, in build/test
#   scripts/test.sh --sanitize    the same under AddressSanitizer + UndefinedBehaviorSanitizer,
#                                 then the --tsan and --fuzz steps below
#   scripts/test.sh --tsan        the tests that run threads, under ThreadSanitizer (build/tsan)
#   scripts/test.sh --fuzz        every fuzz target for a short while (scripts/fuzz.sh, build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

# Only the test programs whose code runs threads: the job system, the task executor and the
# main-thread queue, the mesh jobs, the HTTP client and server, the content downloads, the SDKs.
# (The start-up tests would bring the whole UI and render build for one threaded test.)
tsan_tests=(tests_engine_core tests_engine_io tests_puzzle_geometry tests_content tests_engine_sdk)
tsan_step() {
  local dir=build/tsan
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELON_TSAN=ON \
    -DTESSELON_BUILD_BENCH=OFF -DTESSELON_DEMO_PICTURES=OFF >/dev/null
  cmake --build "$dir" -j "$jobs" --target "${tsan_tests[@]}"
  local t
  for t in "${tsan_tests[@]}"; do
    echo "tsan: $t"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
      TESSELON_ASSETS="$PWD/assets" TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
      "$dir/tests/$t" --gtest_brief=1
  done
}
case "${1:-}" in
  --tsan) tsan_step; exit 0 ;;
  --fuzz) bash scripts/fuzz.sh; exit 0 ;;
esac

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
cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"

# Render tests draw with Mesa's software GL through SDL's offscreen driver: no display needed.
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
if [ "${1:-}" = --sanitize ]; then
  # Mesa's software GL leaks a few bytes once at start-up, so the GL tests run without the
  # leak check; every other test keeps it.
  (cd "$build_dir" && ctest --output-on-failure -j "$jobs" --timeout 300 -LE render)
  (cd "$build_dir" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    ctest --output-on-failure -j "$jobs" --timeout 300 -L render)
  tsan_step
  bash scripts/fuzz.sh
else
  (cd "$build_dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
fi
