#!/usr/bin/env bash
# Start-up: from launch to the room on screen for a saved pet, less the
# splash's mandatory two-second hold, against a minimal Qt window's launch to
# visible. Median of five runs each. Prints one line.
# Usage: bench/startup.sh BUILD_DIR
build="$(realpath "$1")"
source "$(dirname "$0")/common.sh"
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
until_visible() {  # title -> waits, polling every 20 ms
  for _ in $(seq 1500); do xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0; sleep 0.02; done
  return 1
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

start_game                                   # first run: a pet is named and saved on close
kill -TERM $game; wait $game 2>/dev/null || true   # a terminate signal saves like a close

game_runs=$(for i in 1 2 3 4 5; do
  t0=$(now_ms); (cd "$tmp/work" && exec "$build/VirtualZibble" >/dev/null 2>&1) & pid=$!
  until_visible "Virtual Zibble 2.21"; t1=$(now_ms); kill $pid; wait $pid 2>/dev/null || true
  echo $(( t1 - t0 - 2000 ))
done | median)
floor_runs=$(for i in 1 2 3 4 5; do
  t0=$(now_ms); "$build/bench/vz_minimal_window" & pid=$!
  until_visible Minimal; t1=$(now_ms); kill $pid; wait $pid 2>/dev/null || true
  echo $(( t1 - t0 ))
done | median)
awk -v g="$game_runs" -v f="$floor_runs" 'BEGIN {
  printf "start-up to the room: game %d ms (after the 2 s splash hold), minimal Qt window %d ms, ratio %.1f\n", g, f, g / (f < 1 ? 1 : f) }'
