#!/usr/bin/env bash
# A need alert's urgency mark on a compositor that shows one: sway, headless.
# The room is left for another workspace, a need comes, and sway's own tree
# must say the game's window is urgent. sway will not run as root: there it
# runs as nobody, and the game reaches its socket by its full path.
# Usage: sway.sh GAME_BINARY MEDIA_DIR WRITE_STATS_BINARY
set -euo pipefail
self="$(realpath "$0")"
here="$(dirname "$self")"
source "$here/../lib/wait.sh"

if [ "${VZ_SWAY_INSIDE:-}" != 1 ]; then
  bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
  tmp="$(mktemp -d)"; chmod 755 "$tmp"
  sway_pid=""
  cleanup() {
    end_process "$sway_pid"
    rm -rf "$tmp"
  }
  trap cleanup EXIT
  mkdir -p "$tmp/work" "$tmp/home" && mkdir -m 700 "$tmp/sway-run" "$tmp/game-run"
  cp -r "$media/." "$tmp/work/"
  rm -f "$tmp/work"/[Ss]tats.* "$tmp/work"/[Pp]references.*
  printf '%s\n' 'output HEADLESS-1 resolution 1024x768' 'xwayland disable' >"$tmp/sway.conf"
  as_sway=()
  if [ "$(id -u)" = 0 ]; then
    chown nobody:nogroup "$tmp/sway-run" "$tmp/home"
    as_sway=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  env -i PATH="$PATH" HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/sway-run" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as_sway[@]}" sway -c "$tmp/sway.conf" >"$tmp/sway.log" 2>&1 &
  sway_pid=$!
  ipc() { ls "$tmp"/sway-run/sway-ipc.*.sock 2>/dev/null | head -n 1; }
  socket() { ls "$tmp"/sway-run/wayland-? 2>/dev/null | head -n 1; }
  sockets() { [ -n "$(ipc)" ] && [ -n "$(socket)" ]; }
  wait_until 15 "sway's sockets" sockets ||
    { echo "sway FAILED: sway did not start: $(cat "$tmp/sway.log")"; exit 1; }
  status=0
  VZ_SWAY_INSIDE=1 VZ_SWAY_TMP="$tmp" VZ_WRITE_STATS="$write_stats" SWAYSOCK="$(ipc)" WAYLAND_DISPLAY="$(socket)" \
    XDG_RUNTIME_DIR="$tmp/game-run" HOME="$tmp/home" timeout -k 5 120 dbus-run-session -- bash "$self" "$bin" ||
    status=$?
  if [ "$status" != 0 ]; then
    echo "sway FAILED (status $status)"
    echo "--- game output:"; cat "$tmp/game.log" 2>/dev/null || true
    echo "--- sway:"; tail -n 20 "$tmp/sway.log"
  fi
  exit "$status"
fi

# Inside a private session bus.
bin="$1"; tmp="$VZ_SWAY_TMP"
game=""
trap 'end_process "$game" 20' EXIT
fail() { echo "sway FAILED: $*"; exit 1; }
# The game's window in sway's tree, as JSON, by the game's process.
view() {
  swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
for n in walk(json.load(sys.stdin)):
    if n.get("pid") == int(sys.argv[1]) and n.get("name") == "Virtual Zibble 2.21":
        print(json.dumps({k: n[k] for k in ("focused", "urgent", "name")}))
        break' "$game"
}
has() { view | grep -q "$1"; }

source "$here/../lib/native_game.sh"
# An event range of 2 rolls a need on every tick; "Maximize program" alerts.
start_native_game "$tmp/work" '\r\n2\r\n1\r\n1\r\n' "$tmp/game.log"
wait_until 60 "the room in sway's tree, with the keyboard" has '"focused": true' || fail "no focused room: $(view)"
swaymsg -q workspace 2
wait_until 5 "the room to lose the keyboard" has '"focused": false' || fail "the room kept the keyboard: $(view)"
echo "   the room on workspace 1, the player on workspace 2"
wait_until 40 "the room marked urgent" has '"urgent": true' || fail "no urgency mark after the need alert: $(view)"
echo "   after the need alert: $(view)"
kill -0 "$game" 2>/dev/null || fail "the game ended"
kill "$game"
wait_gone "$game" 20 || fail "the game did not end on a stop request"
game=""
echo "sway passed"
