#!/usr/bin/env bash
# Idle CPU: the game with its pet awake and ticking, under Xvfb for 60 s,
# against a minimal Qt window measured in the same run. Prints one line.
# Usage: bench/idle_cpu.sh BUILD_DIR [SECONDS]
set -euo pipefail
build="$(realpath "$1")"; secs="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"; mkdir -p "$tmp/work"; cp -r "$root/resources/media/." "$tmp/work/"
display=":$(( (RANDOM % 400) + 500 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
measure() {  # pid -> CPU seconds used over $secs
  local a b; a=$(ticks "$1"); sleep "$secs"; b=$(ticks "$1")
  awk -v a="$a" -v b="$b" -v hz="$hz" 'BEGIN { printf "%.3f", (b - a) / hz }'
}
wait_window() { for _ in $(seq 150); do xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0; sleep 0.2; done; return 1; }

"$build/bench/vz_minimal_window" & floor=$!
wait_window Minimal
floor_cpu=$(measure $floor); kill $floor

cd "$tmp/work"
"$build/VirtualZibble" >/dev/null 2>&1 & game=$!
wait_window "Virtual Zibble 2.21"; xdotool key Return               # no saved pet yet: the missing-file box
wait_window "Enter a name for your new pet:"; sleep 0.5; xdotool key Return
sleep 5                                                             # the intro, then the pet lives
game_cpu=$(measure $game); kill $game
# A floor below one clock tick counts as one tick, so the ratio is an upper bound.
awk -v g="$game_cpu" -v f="$floor_cpu" -v s="$secs" -v hz="$hz" 'BEGIN {
  floor = (f < 1 / hz ? 1 / hz : f)
  printf "idle CPU over %ds: game %.3f s (%.2f%% of a core), minimal Qt window %.3f s, ratio %.1f\n",
         s, g, 100 * g / s, f, g / floor }'
