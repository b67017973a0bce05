#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
# Usage: fuzz/run.sh [SECONDS_EACH [TARGET...]]   (targets: stats picture clip; all by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-20}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(stats picture clip)
build="$root/build-fuzz"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
# A small quarantine keeps freed pictures from counting against the memory limit.
export ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=64"
# The largest picture the readers accept (8192 x 8192, progressive) peaks near
# 750 MB under the sanitizer; a lying header that asks for gigabytes, or any
# single allocation above 512 MB, fails the run.
memory=(-rss_limit_mb=1536 -malloc_limit_mb=512)
for target in "${targets[@]}"; do
  work="$(mktemp -d)"
  opts=(-max_total_time="$secs" -max_len=4096 -print_final_stats=1)
  case "$target" in
    stats) cp -r "$root/fuzz/corpus/stats/." "$root/fuzz/corpus/prefs/." "$work/" ;;
    picture) cp -r "$root/fuzz/corpus/picture/." "$work/"; opts+=("${memory[@]}") ;;
    clip)
      # Small Motion JPEG clips made here, as the game's own clips are made, and
      # the clips that once lied their way past the decoder's limits.
      for size in 16x12 24x16; do
        ffmpeg -v error -f lavfi -i "testsrc=size=$size:rate=5" -frames:v 3 -c:v mjpeg -q:v 20 -an \
          -f avi "$work/seed_$size.avi"
      done
      cp -r "$root/fuzz/corpus/clip/." "$work/"
      # The decoder child's processor-time limit cannot hold inside the fuzzer,
      # which runs every clip in one process: a clip that runs for far longer
      # than the child may is a finding.
      opts=(-max_total_time="$secs" -max_len=16384 -timeout=10 -print_final_stats=1 "${memory[@]}") ;;
    *) echo "no fuzz target $target" >&2; exit 2 ;;
  esac
  echo "fuzzing $target for ${secs}s"
  # A finding is shown whole, with the input that made it kept beside the corpus.
  if ! (cd "$work" && "$build/fuzz_$target" "${opts[@]}" "$work" >"$work.log" 2>&1); then
    grep -v '^#[0-9]' "$work.log" | tail -n 80
    echo "fuzz_$target found something; its input is in $work"
    exit 1
  fi
  tail -n 6 "$work.log"
  rm -rf "$work" "$work.log"
done
echo "fuzzing found nothing"
