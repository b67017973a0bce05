#!/usr/bin/env bash
# A close right after the corrupted-file boxes, answered as fast as a player
# can: each box answered the moment it appears (and, in every other run, once
# more while the window manager may still be bringing it to the front), then
# the room closed half a second after it shows. The room must close and save
# every time. Both cores are kept busy meanwhile, as on the machine that first
# saw a close ignored here.
#   boxes_close.sh GAME MEDIA_DIR WRITE_STATS [RUNS]
set -euo pipefail
bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"; runs="${4:-50}"
shots="${E2E_SHOTS:-$(dirname "$bin")/e2e-shots}"
mkdir -p "$shots"
tmp="$(mktemp -d)"
work="$tmp/work"
export SDL_AUDIODRIVER=dummy
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" VZ_HOME="$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
xvfb=""; wm=""; game=""; load=()
cleanup() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null || true
  for p in "${load[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$(dirname "$(realpath "$0")")/../lib/windows.sh"
start_x "$tmp" || { echo "boxes close FAILED: the X server or its window manager did not start"; exit 1; }
fail() {
  echo "boxes close FAILED in run $run: $*"
  import -window root "$shots/boxes-close-failure.png" 2>/dev/null || true
  wmctrl -l 2>/dev/null | sed 's/^/  wmctrl: /'
  exit 1
}
title="Virtual Zibble 2.21"
# The newest visible window of the title that is not $1.
other_window() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "${1:-none}" | tail -n 1 || true; }
# Waits for a box other than $1 and answers it with Return where the keyboard
# is, $2 seconds after it appears; a box still up a second later is focused
# and answered again. Prints the box.
answer() {
  local box=""
  for _ in $(seq 300); do box=$(other_window "$1"); [ -n "$box" ] && break; sleep 0.02; done
  [ -n "$box" ] || fail "no box (after $1): $(cat "$tmp/game.log")"
  sleep "$2"
  xdotool key Return
  for _ in $(seq 20); do xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -qx "$box" || break; sleep 0.05; done
  if xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -qx "$box"; then
    focus "$box" 2>/dev/null && xdotool key Return
  fi
  echo "$box"
}

for _ in 1 2; do (while :; do :; done) & load+=($!); done
run=0
for run in $(seq "$runs"); do
  rm -rf "$work"; mkdir -p "$work"; cp -r "$media/." "$work/"
  rm -f "$work"/[Ss]tats.* "$work"/[Pp]references.*
  "$write_stats" "$work/Stats.TXT" 3 5 4 20 $(( $(date +%w) + 1 )) Zorg
  printf '8\r\n' | cat - <(tail -n +2 "$work/Stats.TXT") >"$work/Stats.new" && mv "$work/Stats.new" "$work/Stats.TXT"
  (cd "$work" && exec "$bin") >"$tmp/game.log" 2>&1 & game=$!
  # At once, or as the window manager is asked to bring the box to the front.
  delay=0; [ $((run % 2)) = 0 ] && delay=0.4
  first=$(answer none "$delay")
  answer "$first" "$delay" >/dev/null
  room=""
  for _ in $(seq 300); do room=$(room_window) && break; sleep 0.05; done
  [ -n "$room" ] || fail "no room after the boxes"
  other_window "$room" | grep -q . && fail "a box is still up beside the room"
  sleep 0.5
  wmctrl -i -c "$(printf '0x%08x' "$room")"
  wait_gone "$game" 10 || fail "the room did not close"
  wait "$game" || fail "the game ended with an error: $(cat "$tmp/game.log")"
  game=""
  [ "$(sed -n 6p "$work/Stats.TXT" | tr -d '\r')" = Zorg ] || fail "the pet was not saved"
done
echo "boxes close passed $runs of $runs"
