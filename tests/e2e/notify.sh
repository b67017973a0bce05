#!/usr/bin/env bash
# Need notifications, end to end: the game under Xvfb and openbox in a private
# D-Bus session with a real notification server (dunst), the option on in our
# settings file, and a hungry teenager whose every tick alerts. While the room
# is active nothing is posted; with another program in front one notification
# is posted and then replaced, never piled up; clicking it brings the room back.
# Usage: notify.sh GAME_BINARY MEDIA_DIR WRITE_STATS_BINARY
set -euo pipefail
self="$(realpath "$0")"
here="$(dirname "$self")"

if [ "${VZ_NOTIFY_INSIDE:-}" != 1 ]; then
  bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
  tmp="$(mktemp -d)"
  xvfb=""; wm=""
  cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
  }
  trap cleanup EXIT
  mkdir -p "$tmp/work" "$tmp/config/virtual-zibble" "$tmp/config/dunst"
  cp -r "$media/." "$tmp/work/"
  rm -f "$tmp/work"/[Ss]tats.* "$tmp/work"/[Pp]references.*
  "$write_stats" "$tmp/work/Stats.TXT" 3 30 30 80 $(( $(date +%w) + 1 )) Zorg
  printf '\r\n2\r\n1\r\n0\r\n' >"$tmp/work/preferences.TXT"  # an event range of 2: hungry on every tick
  printf '[alerts]\nnotifications=true\n' >"$tmp/config/virtual-zibble/settings.conf"
  # Notifications stay until closed, and equal ones are not merged: a second one would be seen beside the first.
  printf '%s\n' '[global]' 'idle_threshold = 0' 'stack_duplicates = false' '[urgency_normal]' 'timeout = 0' >"$tmp/config/dunst/dunstrc"
  mkdir -m 700 "$tmp/run"
  export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" SDL_AUDIODRIVER=dummy
  export VZ_HOME="$tmp/work"  # where the installed launcher plays, when it is the program under test
  source "$here/../lib/windows.sh"
  start_x "$tmp" || { echo "notify FAILED: the X server or its window manager did not start"; exit 1; }
  status=0
  VZ_NOTIFY_INSIDE=1 VZ_NOTIFY_TMP="$tmp" timeout -k 5 200 dbus-run-session -- bash "$self" "$bin" || status=$?
  [ "$status" = 0 ] || { echo "notify FAILED (status $status)"; echo "--- game output:"; cat "$tmp/game.log" 2>/dev/null || true; }
  exit "$status"
fi

bin="$1"; tmp="$VZ_NOTIFY_TMP"
notifier=""; game=""; other=""
cleanup_inside() {
  for p in $game $other $notifier; do kill "$p" 2>/dev/null || true; done
}
trap cleanup_inside EXIT
fail() { echo "notify FAILED: $*"; import -window root "$tmp/failure.png" 2>/dev/null || true; exit 1; }
source "$here/../lib/windows.sh"
source "$here/../lib/notifier.sh"
start_notifier "$XDG_CONFIG_HOME/dunst/dunstrc" "$tmp/dunst.log" || fail "no notification server: $(cat "$tmp/dunst.log")"
shown() { dunstctl count displayed; }
kept() { dunstctl count history; }

cd "$tmp/work"
start_at "$(date '+%Y-%m-%d') 12:00:00" "$bin" >"$tmp/game.log" 2>&1
game=$!
room=$(wait_window "Virtual Zibble 2.21" 60) || fail "no room"
focus "$room" || fail "the room did not take the focus"
echo "1. the room active: alerts are not posted"
sleep 6  # three ticks, each of them hungry
[ "$(shown)" = 0 ] && [ "$(kept)" = 0 ] || fail "a notification was posted while the room was active"

echo "2. another program in front: one notification, replaced at each alert"
xmessage -name other -title "Another program" "another program" & other=$!
otherwin=$(wait_window "Another program" 15) || fail "no other program's window"
focus "$otherwin" || true
[ "$(xdotool getactivewindow 2>/dev/null)" = "$otherwin" ] || fail "the other program did not take the focus"
at_least_one() { [ "$(shown)" -ge 1 ]; }
wait_until 10 "a notification shown" at_least_one || fail "no notification with another program in front"
sleep 6  # three more alerts
[ "$(shown)" = 1 ] && [ "$(kept)" = 0 ] || fail "notifications piled up: $(shown) shown, $(kept) closed"

echo "3. a click on the notification brings the room to the front"
dunstctl action 0
wait_active "$room" 3 || true
[ "$(xdotool getactivewindow 2>/dev/null)" = "$room" ] || fail "the click did not bring the room to the front"
dunstctl close-all
in_history() { [ "$(kept)" -ge 1 ]; }
wait_until 2 "the notification in the history" in_history || true  # what it said is checked next
said=$(dunstctl history | python3 -c 'import json,sys; d=json.load(sys.stdin)["data"][0]; print("|".join(e["appname"]["data"] + ":" + e["summary"]["data"] for e in d))')
[ "$said" = "Virtual Zibble:I'm hungry!" ] || fail "the notifications said $said"
kill "$other" 2>/dev/null || true
kill -TERM "$game"; wait "$game" || fail "the game ended with an error"
game=""
echo "notify passed"
