#!/usr/bin/env bash
# Peak resident memory of the game after its start-up and a minute of life,
# against a minimal Qt window. Prints one line.
# Usage: bench/peak_memory.sh BUILD_DIR [SECONDS]
build="$(realpath "$1")"; secs="${2:-60}"
source "$(dirname "$0")/common.sh"
start_floor; sleep "$secs"; floor_kib=$(peak_kib $floor); kill $floor
start_game; sleep "$secs"; game_kib=$(peak_kib $game); kill $game
awk -v g="$game_kib" -v f="$floor_kib" 'BEGIN {
  printf "peak resident memory: game %.1f MiB, minimal Qt window %.1f MiB, ratio %.2f\n", g / 1024, f / 1024, g / f }'
