#!/usr/bin/env bash
# The game natively on KWin, nested in Xvfb (xdotool's clicks and keys reach
# it as a seat's input); KWin's own scripting reports its windows: stacking,
# the active one, positions and the urgency mark. Steps:
#  1. the saucers' difficulty chooser stays above the room and keeps the keys
#     after a click on the held room, and the saucer window the player moved
#     keeps its place when the chooser closes;
#  2. a need alert of a room that another program has taken the keyboard from
#     marks the room (demands attention).
# Usage: kwin.sh GAME_BINARY MEDIA_DIR WRITE_STATS_BINARY
set -euo pipefail
self="$(realpath "$0")"
here="$(dirname "$self")"
source "$here/../lib/wait.sh"

if [ "${VZ_KWIN_INSIDE:-}" != 1 ]; then
  bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
  tmp="$(mktemp -d)"
  xvfb=""
  cleanup() {
    end_process "$xvfb"
    rm -rf "$tmp"
  }
  trap cleanup EXIT
  mkdir -p "$tmp/work" && mkdir -m 700 "$tmp/run"
  cp -r "$media/." "$tmp/work/"
  rm -f "$tmp/work"/[Ss]tats.* "$tmp/work"/[Pp]references.*
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/xvfb-display" >/dev/null 2>&1 &
  xvfb=$!
  wait_file "$tmp/xvfb-display" 10 || { echo "kwin FAILED: Xvfb did not start"; exit 1; }
  status=0
  VZ_KWIN_INSIDE=1 VZ_KWIN_TMP="$tmp" VZ_WRITE_STATS="$write_stats" DISPLAY=":$(head -n 1 "$tmp/xvfb-display")" \
    XDG_RUNTIME_DIR="$tmp/run" HOME="$tmp" timeout -k 5 200 dbus-run-session -- bash "$self" "$bin" || status=$?
  if [ "$status" != 0 ]; then
    echo "kwin FAILED (status $status)"
    echo "--- game output:"; cat "$tmp"/game*.log 2>/dev/null || true
    echo "--- kwin:"; grep -v '^js: VZ' "$tmp/kwin.log" | grep -v '^ ' | tail -n 12
  fi
  exit "$status"
fi

# Inside a private session bus, which KWin's scripting answers on.
bin="$1"; tmp="$VZ_KWIN_TMP"
kwin=""; game=""; other=""
cleanup_inside() {
  for p in "$other" "$game" "$kwin"; do end_process "$p" 20; done
}
trap cleanup_inside EXIT
fail() { echo "kwin FAILED: $*"; exit 1; }
# A copy: a program with file capabilities may not be run in a container.
cp "$(command -v kwin_wayland)" "$tmp/kwin_wayland"
QT_LOGGING_RULES="js.debug=true;kwin_scripting.debug=true" "$tmp/kwin_wayland" --x11-display "$DISPLAY" --no-lockscreen --no-global-shortcuts \
  --socket wayland-vz --width 1024 --height 768 >"$tmp/kwin.log" 2>&1 &
kwin=$!
kwin_up() {
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.isScriptLoaded \
    string:none >/dev/null 2>&1 && [ -S "$XDG_RUNTIME_DIR/wayland-vz" ]
}
wait_until 30 "KWin's socket and scripting" kwin_up || fail "KWin did not start: $(tail -n 20 "$tmp/kwin.log")"

# windows: one line per window, bottom to top, each "caption|active|x|attention".
# Each question is a script of its own name (called in subshells: no counter).
windows() {
  local asked="${EPOCHREALTIME/./}$RANDOM"
  cat >"$tmp/ask$asked.js" <<JS
var all = workspace.clientList().slice().sort(function (a, b) { return a.stackingOrder - b.stackingOrder; });
var out = [];
for (var i = 0; i < all.length; ++i)
    out.push(all[i].caption + "|" + all[i].active + "|" + all[i].x + "|" + all[i].demandsAttention);
print("VZ $asked " + out.join(";"));
JS
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
    string:"$tmp/ask$asked.js" string:"ask$asked" >/dev/null
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null
  local line=""
  for _ in $(seq 50); do
    line="$(grep "^js: VZ $asked " "$tmp/kwin.log" || true)"
    [ -n "$line" ] && break
    sleep 0.1
  done
  echo "${line#js: VZ $asked }" | tr ';' '\n'
}
field() { windows | awk -F'|' -v c="$1" -v f="$2" '$1 == c { print $f }'; }
top() { windows | tail -n 1 | cut -d'|' -f1; }
active() { windows | awk -F'|' '$2 == "true" { print $1 }'; }
is_active() { [ "$(active)" = "$1" ]; }
gone() { [ -z "$(field "$1" 1)" ]; }
at_x() { [ "$(field "$1" 3)" = "$2" ]; }
marked() { [ "$(field "$1" 4)" = true ]; }
move_x() {
  cat >"$tmp/move.js" <<JS
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i)
    if (all[i].caption == "$1") { var g = all[i].frameGeometry; all[i].frameGeometry = {x: $2, y: g.y, width: g.width, height: g.height}; }
JS
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
    string:"$tmp/move.js" string:"move${EPOCHREALTIME/./}" >/dev/null
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null
}

room="Virtual Zibble 2.21"
export WAYLAND_DISPLAY=wayland-vz  # KWin's, for the game and the other program
source "$here/../lib/native_game.sh"
start_game() {
  start_native_game "$tmp/work" "$1" "$tmp/game$2.log"
  wait_until 60 "the room to be active" is_active "$room" || fail "the room is not active: $(windows)"
}
stop_game() {
  kill "$game"
  wait_gone "$game" 20 || fail "the game did not end on a stop request"
  game=""
}
# KWin's output is a window on the Xvfb screen, at its origin.
click() { xdotool mousemove "$1" "$2" click 1; }

echo "== the saucers' difficulty chooser after a click on the held room"
start_game '\r\n300\r\n1\r\n0\r\n' 1  # slow events: no need comes between the steps
xdotool key u
wait_until 15 "the saucer window to be active" is_active "Shoot the saucers!" || fail "no saucer window: $(windows)"
xdotool key alt+n
wait_until 15 "the chooser to be active" is_active "Difficulty?" || fail "no chooser: $(windows)"
# The player drags the saucer window aside, off the room.
move_x "Shoot the saucers!" 600
wait_until 5 "the saucer window moved" at_x "Shoot the saucers!" 600 ||
  fail "the saucer window did not move: $(windows)"
rx="$(field "$room" 3)"
click "$((rx + 20))" 400  # the room's left edge: its tool icons, which the saucer window no longer covers
sleep 1.5  # time for the room to come up, if it would
[ "$(top)" = "Difficulty?" ] || fail "the chooser is not on top after a click on the room: $(windows)"
is_active "Difficulty?" || fail "the chooser lost the keyboard: $(windows)"
xdotool key 2
wait_until 5 "2 to close the chooser" gone "Difficulty?" || fail "the chooser did not close on 2: $(windows)"
wait_until 5 "the saucer window to be active" is_active "Shoot the saucers!" || fail "the saucers lost the keys: $(windows)"
sleep 1  # a window mapped anew would be placed anew
[ "$(field "Shoot the saucers!" 3)" = 600 ] || fail "the saucer window left where the player put it: $(windows)"
echo "   the chooser on top with the keys; 2 chose; the saucer window kept its place"
stop_game

echo "== a need alert marks the room another program has the keyboard of"
# An event range of 2 rolls a need on every tick; "Maximize program" alerts.
start_game '\r\n2\r\n1\r\n1\r\n' 2
weston-flower >/dev/null 2>&1 &
other=$!
wait_until 10 "the other program to take the keyboard" is_active "Flower" || fail "the flower has no keyboard: $(windows)"
wait_until 40 "the room to be marked" marked "$room" || fail "no mark on the room: $(windows)"
echo "   the room demands attention"
stop_game
echo "kwin passed"
