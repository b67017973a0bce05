#!/usr/bin/env bash
# Idle CPU: the game with its pet awake and ticking, under Xvfb, against a
# minimal Qt window measured in the same run. Prints one line.
# Usage: bench/idle_cpu.sh BUILD_DIR [SECONDS]
build="$(realpath "$1")"; secs="${2:-60}"
source "$(dirname "$0")/common.sh"
measure() { local a b; a=$(cpu_ticks "$1"); sleep "$secs"; b=$(cpu_ticks "$1"); echo $((b - a)); }
start_floor; floor_ticks=$(measure $floor); kill $floor
start_game; game_ticks=$(measure $game); kill $game
# A floor below one clock tick counts as one tick, so the ratio is an upper bound.
awk -v g="$game_ticks" -v f="$floor_ticks" -v s="$secs" -v hz="$hz" 'BEGIN {
  printf "idle CPU over %ds: game %.2f s (%.2f%% of a core), minimal Qt window %.2f s, ratio %.1f\n",
         s, g / hz, 100 * g / hz / s, f / hz, g / (f < 1 ? 1 : f) }'
