#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
# Usage: fuzz/run.sh [SECONDS_EACH]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-20}"
build="$root/build-fuzz"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
# A small quarantine keeps freed pictures from counting against the memory limit.
export ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=64"
# The largest picture the readers accept (8192 x 8192, progressive) peaks near
# 750 MB under the sanitizer; a lying header that asks for gigabytes, or any
# single allocation above 512 MB, fails the run.
memory=(-rss_limit_mb=1536 -malloc_limit_mb=512)
for target in stats picture clip; do
  work="$(mktemp -d)"
  opts=(-max_total_time="$secs" -max_len=4096 -print_final_stats=0)
  case "$target" in
    stats) cp -r "$root/fuzz/corpus/stats/." "$root/fuzz/corpus/prefs/." "$work/" ;;
    picture) cp -r "$root/fuzz/corpus/picture/." "$work/"; opts+=("${memory[@]}") ;;
    clip)
      # Small Motion JPEG clips made here, as the game's own clips are made.
      for size in 16x12 24x16; do
        ffmpeg -v error -f lavfi -i "testsrc=size=$size:rate=5" -frames:v 3 -c:v mjpeg -q:v 20 -an \
          -f avi "$work/seed_$size.avi"
      done
      opts=(-max_total_time="$secs" -max_len=16384 -print_final_stats=0 "${memory[@]}") ;;
  esac
  echo "fuzzing $target for ${secs}s"
  (cd "$work" && "$build/fuzz_$target" "${opts[@]}" "$work" 2>&1 | tail -n 2)
  rm -rf "$work"
done
echo "fuzzing found nothing"
