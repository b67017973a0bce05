#!/usr/bin/env bash
# The real game under Xvfb with hostile files in its working directory where
# it reads its splash sound and its help: a FIFO or a link to /dev/zero as
# cool.wav still reaches the room, Help > Contents with a FIFO as zibble.hlp
# opens the help window, a lying or FIFO end movie leaves the room at hand, and
# a stop request in each saves the pet and ends.
set -euo pipefail
bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
tmp="$(mktemp -d)"
work="$tmp/work"
export SDL_AUDIODRIVER=dummy
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

xvfb=""
wm=""
game=""
cleanup() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$(dirname "$(realpath "$0")")/../lib/windows.sh"
start_x "$tmp" || { echo "hostile media FAILED: the X server or its window manager did not start"; exit 1; }
fail() { echo "hostile media FAILED: $*"; exit 1; }

# A fresh folder with the media and a pet saved today; $1 is the name of the pet.
fresh() {
  rm -rf "$work"
  mkdir -p "$work"
  cp -r "$media/." "$work/"
  rm -f "$work"/[Ss]tats.* "$work"/[Pp]references.*
  "$write_stats" "$work/Stats.TXT" 3 20 4 30 $(( $(date +%w) + 1 )) "$1"
}
start_game() { (cd "$work" && exec "$bin") >"$tmp/game.log" 2>&1 & game=$!; }
# SIGTERM ends the game within 5 s, with status 0 and the pet saved under its name ($1).
stop_saves() {
  kill -TERM "$game"
  wait_gone "$game" 5 || fail "$2: the game did not end on SIGTERM"
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" = 0 ] || fail "$2: SIGTERM ended the game with status $status: $(cat "$tmp/game.log")"
  [ -f "$work/preferences.TXT" ] || fail "$2: SIGTERM ended the game without saving"
  [ "$(sed -n 6p "$work/Stats.TXT" | tr -d '\r')" = "$1" ] || fail "$2: the pet was not saved: $(cat "$work/Stats.TXT")"
}

for kind in fifo zero; do
  echo "cool.wav as $([ "$kind" = fifo ] && echo "a FIFO" || echo "a link to /dev/zero"): the room comes, SIGTERM saves the pet"
  fresh "Zorg$kind"
  rm -f "$work/cool.wav"
  if [ "$kind" = fifo ]; then mkfifo "$work/cool.wav"; else ln -s /dev/zero "$work/cool.wav"; fi
  start_game
  wait_window "Virtual Zibble 2.21" 30 >/dev/null || fail "cool.wav as $kind: no room: $(cat "$tmp/game.log")"
  sleep 1
  stop_saves "Zorg$kind" "cool.wav as $kind"
done

echo "zibble.hlp as a FIFO: Help > Contents opens the help, SIGTERM saves the pet"
fresh Zorghelp
rm -f "$work/zibble.hlp"
mkfifo "$work/zibble.hlp"
start_game
room=$(wait_window "Virtual Zibble 2.21" 30) || fail "no room: $(cat "$tmp/game.log")"
sleep 1
focus "$room" || fail "the room did not take the focus"
xdotool key alt+h
sleep 0.5
xdotool key c
wait_window "Virtual Zibble Help" 10 >/dev/null || fail "Help > Contents with a FIFO as zibble.hlp showed no help window"
stop_saves Zorghelp "zibble.hlp as a FIFO"

echo "endmovie.avi whose title claims a gigabyte, or a FIFO: the grown-up's room comes, SIGTERM saves"
lying="$(dirname "$(realpath "$0")")/../../fuzz/corpus/clip/lying_info_title_1gb.avi"
for kind in lying fifo; do
  fresh Zorgclip
  "$write_stats" "$work/Stats.TXT" 3 40 45 90 $(( $(date +%w) + 1 )) Zorgclip  # grown up: the end movie plays at once
  rm -f "$work/endmovie.avi"
  if [ "$kind" = fifo ]; then mkfifo "$work/endmovie.avi"; else cp "$lying" "$work/endmovie.avi"; fi
  start_game
  wait_window "Virtual Zibble 2.21" 30 >/dev/null || fail "endmovie.avi as $kind: no room: $(cat "$tmp/game.log")"
  sleep 0.5
  # A grown-up that has flown home leaves no pet: the next start asks for a new one.
  stop_saves FirstTimeUsed "endmovie.avi as $kind"
done

echo "hostile media passed"
