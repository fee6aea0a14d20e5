#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under ASan + UBSan (build/fuzz) and runs each
# for a bounded time; fails on the first crash, leak, time-out or broken invariant.
#   scripts/fuzz.sh                       every target for FUZZ_SECONDS (default 15) each
#   FUZZ_SECONDS=3600 scripts/fuzz.sh fuzz_save_codec fuzz_presets
# Inputs that broke a target are kept in build/fuzz/findings/<target>/; rerun one with
#   build/fuzz/fuzz/<target> build/fuzz/findings/<target>/crash-...
# The corpus each run grows is kept in build/fuzz/corpus/<target>/ and seeds the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-15}
build_dir=build/fuzz

# Line tables are enough for the sanitizers' stack traces and keep the build small.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-gline-tables-only \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DTESSELON_FUZZ=ON \
  -DTESSELON_BUILD_TESTS=OFF -DTESSELON_BUILD_BENCH=OFF -DTESSELON_DEMO_PICTURES=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target fuzzers

# On a memory file system the targets that write files are not held up by the disk.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch  # the targets' scratch folders
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
while read -r name dict seeds; do
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  corpus=$build_dir/corpus/$name
  findings=$build_dir/findings/$name
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $name for ${seconds} s"
  # shellcheck disable=SC2086  # the seed folders are separate words
  if ! "$build_dir/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -dict="$dict" -artifact_prefix="$findings/" -print_final_stats=1 \
      "$corpus" $seeds >"$scratch/$name.log" 2>&1; then
    tail -n 60 "$scratch/$name.log"
    echo "fuzz: $name FAILED; the input is in $findings/" >&2
    failed+=("$name")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$scratch/$name.log" | tr '\n' ' '
    echo
  fi
done <"$build_dir/fuzz/fuzzers.txt"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: every target held"
