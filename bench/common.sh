# Shared by the benchmark scripts: a private Xvfb, the game in a fresh working
# directory brought past its first-run dialogs, and the floor window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tmp="$(mktemp -d)"; mkdir -p "$tmp/work" "$tmp/run"; chmod 700 "$tmp/run"
cp -r "$root/resources/media/." "$tmp/work/"
display=":$(( (RANDOM % 400) + 500 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp"
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
sleep 1
hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
wait_window() { for _ in $(seq 150); do xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0; sleep 0.2; done; return 1; }
start_floor() { "$build/bench/vz_minimal_window" & floor=$!; wait_window Minimal; }
start_game() {
  (cd "$tmp/work" && exec "$build/VirtualZibble" >/dev/null 2>&1) & game=$!
  wait_window "Virtual Zibble 2.21"; sleep 0.3; xdotool key Return   # no saved pet yet: the missing-file box
  wait_window "Enter a name for your new pet:"; sleep 0.5; xdotool key Return
  sleep 5                                                             # the intro, then the pet lives
}
