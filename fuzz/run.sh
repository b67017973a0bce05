#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
# Usage: fuzz/run.sh [SECONDS_EACH]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-20}"
build="$root/build-fuzz"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
export ASAN_OPTIONS="detect_leaks=0"
for target in stats picture; do
  work="$(mktemp -d)"
  cp -r "$root/fuzz/corpus/$target/." "$work/"
  [ "$target" = stats ] && cp -r "$root/fuzz/corpus/prefs/." "$work/"
  echo "fuzzing $target for ${secs}s"
  (cd "$work" && "$build/fuzz_$target" -max_total_time="$secs" -max_len=4096 -print_final_stats=0 "$work" 2>&1 | tail -n 2)
  rm -rf "$work"
done
echo "fuzzing found nothing"
