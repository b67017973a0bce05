#!/usr/bin/env bash
# The pet is never lost to a session that ends badly, nor to its backups: the
# installed game under Xvfb and openbox, ended by the X server's end and by
# kill -9, played on a nearly full disk and under a read-only backup folder.
# The pet is saved on yesterday's weekday, so a start ages it by a half-year:
# a saved age of 5 shows that the session's pet reached the disk.
#
#   keeping.sh BUILD_DIR CMAKE WRITE_STATS
set -euo pipefail
build="$(realpath "$1")"; cmake="$2"; write_stats="$(realpath "$3")"
shots="${E2E_SHOTS:-$build/e2e-shots}/keeping"
mkdir -p "$shots"
tmp="$(mktemp -d)"
prefix="$tmp/prefix"
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0"
mkdir -m 700 "$tmp/run" "$tmp/home"
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config"
xvfb=""; wm=""; game=""; mounts=()
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null || true
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$(dirname "$(realpath "$0")")/../lib/windows.sh"
fail() {
  echo "keeping FAILED: $*"
  [ -n "$xvfb" ] && import -window root "$shots/failure.png" 2>/dev/null || true
  [ -f "$tmp/game.log" ] && sed 's/^/  game: /' "$tmp/game.log"
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || fail "install: $(cat "$tmp/install.log")"
launcher="$prefix/games/virtual-zibble"
faketime_lib="$(find /usr/lib -name 'libfaketime.so.1' | head -n 1)"
[ -n "$faketime_lib" ] || fail "no libfaketime"
start_x "$tmp" 1280x1024 || fail "the X server or its window manager did not start"

# Sunday is 1 in the saved file.
yesterday=$(( $(date -d yesterday +%w) + 1 ))
new_pet() { "$write_stats" "$1/Stats.TXT" 5 5.00 4 20.00 "$yesterday" Zorg || fail "cannot write a pet in $1"; }
age_of() { sed -n 3p "$1" | tr -d '\r'; }
# The installed launcher with its pet in $1; with a second argument, its clocks run that many times faster.
start_game() {
  if [ -n "${2:-}" ]; then
    VZ_HOME="$1" FAKETIME="+0 x$2" LD_PRELOAD="$faketime_lib" "$launcher" >"$tmp/game.log" 2>&1 &
  else
    VZ_HOME="$1" "$launcher" >"$tmp/game.log" 2>&1 &
  fi
  game=$!
}
wait_room() {
  room=$(wait_window "Virtual Zibble 2.21" 60) || fail "no room: $(cat "$tmp/game.log")"
  sleep 1
}
wait_end() {
  wait_gone "$game" 15 || fail "the game did not end ($1)"
  wait "$game" && status=0 || status=$?
  game=""
}
# Answers the boxes of a pet's life sped up sixty times (a need, a death) before the room is closed.
answer_boxes() {
  for id in $(xdotool search --onlyvisible --name "^Virtual Zibble 2.21\$" 2>/dev/null); do
    [ "$id" = "$room" ] && continue
    focus "$id" || { window_closed "$id" && continue; fail "the box did not take the focus"; }
    xdotool key Return
    wait_until 5 "box $id to close" window_closed "$id" || fail "a box did not close on Return"
  done
}
# Fills the file system of $1 until one page is free.
leave_one_page() {
  local avail
  avail=$(stat -f -c %a "$1")
  [ "$avail" -gt 1 ] && { head -c $(( (avail - 1) * $(stat -f -c %S "$1") )) /dev/zero >"$1/filler" || true; }
  [ "$(stat -f -c %a "$1")" = 1 ] || fail "the disk of $1 has $(stat -f -c %a "$1") pages free, not one"
}

echo "1. the X server's end saves the pet as a stop request does"
home="$tmp/pet-x"; mkdir -m 700 "$home"; new_pet "$home"
start_game "$home"
wait_room
kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
wait_end "the X server ended"
[ "$(age_of "$home/Stats.TXT")" = 5 ] || fail "the session was lost with the display: age $(age_of "$home/Stats.TXT")"
grep -q "the display was lost; the pet was saved" "$tmp/game.log" || fail "nothing said of the lost display"
[ ! -e "$home/backups/recovery-Stats.TXT" ] || fail "a saved session left its recovery copy"
kill "$wm" 2>/dev/null || true; wm=""
start_x "$tmp" 1280x1024 || fail "the X server or its window manager did not start again"

echo "1b. so does the Wayland compositor's end (weston)"
home="$tmp/pet-wayland"; mkdir -m 700 "$home"; new_pet "$home"
weston --backend=headless-backend.so --socket=wayland-keeping >"$tmp/weston.log" 2>&1 &
compositor=$!
wait_until 10 "weston's socket" test -S "$XDG_RUNTIME_DIR/wayland-keeping" ||
  fail "weston did not start: $(cat "$tmp/weston.log")"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-keeping start_game "$home"
sleep 6  # past the splash's hold: the room is up
kill -0 "$game" 2>/dev/null || fail "the game did not start on Wayland"
kill "$compositor"; wait "$compositor" 2>/dev/null || true
wait_end "the compositor ended"
[ "$(age_of "$home/Stats.TXT")" = 5 ] || fail "the session was lost with the compositor: age $(age_of "$home/Stats.TXT")"
grep -q "the display was lost; the pet was saved" "$tmp/game.log" || fail "nothing said of the lost compositor"

echo "2. kill -9 after eight minutes of play costs at most the recovery interval"
home="$tmp/pet-kill"; mkdir -m 700 "$home"; new_pet "$home"
start_game "$home" 60
wait_room
wait_file "$home/backups/recovery-Stats.TXT" 20 || fail "no recovery copy after five minutes of play"
sleep 2  # two more minutes of play at sixty times the speed
kill -9 "$game"; wait "$game" 2>/dev/null || true; game=""
[ "$(age_of "$home/Stats.TXT")" = 4 ] || fail "Stats.TXT changed without a save"
[ "$(age_of "$home/backups/recovery-Stats.TXT")" = 5 ] || fail "the recovery copy is not the session's pet"
start_game "$home"
box=$(wait_window "Virtual Zibble 2.21" 60) || fail "no box after a killed session"
import -window root "$shots/1-recovered.png"
focus "$box" || fail "the box did not take the focus"; xdotool key Return
wait_room
[ ! -e "$home/backups/recovery-Stats.TXT" ] || fail "the recovery copy did not join the backups"
adopted=""
for f in "$home"/backups/Stats-n*.TXT; do
  [ "$(age_of "$f")" = 5 ] && [ "$(sed -n 7p "$f" | tr -d '\r')" != "$yesterday" ] && adopted=$f
done
[ -n "$adopted" ] || fail "the session's pet is not among the backups: $(ls "$home/backups")"
close_room

if [ "$(id -u)" != 0 ]; then
  echo "keeping: 3 and 4 need root for their mounts; not run"
  echo "keeping passed"
  exit 0
fi

echo "3. on a nearly full disk the backups and the recovery copy give way to the save"
home="$tmp/pet-full"; mkdir "$home"
mount -t tmpfs -o size=256k,nr_inodes=64,mode=0700 tmpfs "$home" || fail "cannot mount a tmpfs"
mounts+=("$home")
new_pet "$home"
start_game "$home"; wait_room; close_room
new_pet "$home"
rm -rf "$home/backups"
leave_one_page "$home"
start_game "$home" 60
wait_room
wait_until 20 "the recovery copy" test -e "$home/backups/recovery-Stats.TXT" || true  # the check below says why
[ "$(stat -f -c %a "$home")" = 0 ] || fail "the recovery copy did not take the last page"
answer_boxes
close_room
[ "$(age_of "$home/Stats.TXT")" = 5 ] || fail "the save was lost on a full disk: $(cat "$home/Stats.TXT")"

echo "4. under a read-only backup folder the player is told once, and the pet is saved"
home="$tmp/pet-ro"; mkdir -m 700 "$home" "$home/backups"; new_pet "$home"
mount --bind "$home/backups" "$home/backups" && mount -o remount,bind,ro "$home/backups" ||
  fail "cannot bind the backups read-only"
mounts+=("$home/backups")
start_game "$home"
box=$(wait_window "Virtual Zibble 2.21" 60) || fail "no box about the backups"
# The room is 301 points wide; the box, not the room, comes first.
[ "$(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" != 301 ] ||
  fail "no box says the backups cannot be kept"
import -window root "$shots/2-no-backups.png"
focus "$box" || fail "the box did not take the focus"; xdotool key Return
wait_room
close_room  # the close's backup fails too: a second box would hold the close
[ "$(grep -c "no backup of the pet was kept" "$tmp/game.log")" = 2 ] || fail "the start and the close did not both try"
[ "$(age_of "$home/Stats.TXT")" = 5 ] || fail "the pet was not saved beside a read-only backup folder"

echo "keeping passed"
