#!/usr/bin/env bash
# The options of our own under a real X11 window manager (Xvfb and openbox):
# with "Always on top" the window manager keeps the room above (it lists it
# _NET_WM_STATE_ABOVE, and another program's window comes up under it), without
# it not, whether the option comes from the settings file at a start or from the
# Preferences menu; the room stays where it stood, and its About box and the
# name dialog of a reset come up above it. "Start at login" from the menu writes an autostart entry that
# desktop-file-validate accepts.
set -euo pipefail
bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
tmp="$(mktemp -d)"
work="$tmp/work"
mkdir -p "$work"
cp -r "$media/." "$work/"
rm -f "$work"/[Ss]tats.* "$work"/[Pp]references.*
export SDL_AUDIODRIVER=dummy
mkdir -m 700 "$tmp/run" "$tmp/config"
# The player's own settings and autostart folder, and a private runtime folder.
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" XDG_CONFIG_HOME="$tmp/config"
export VZ_HOME="$work"  # where the installed launcher plays, when it is the program under test
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

xvfb=""
wm=""
game=""
other=""
cleanup() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null || true
  [ -n "$other" ] && kill "$other" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$(dirname "$(realpath "$0")")/../lib/windows.sh"
start_x "$tmp" || { echo "options FAILED: the X server or its window manager did not start"; exit 1; }
fail() { echo "options FAILED: $*"; exit 1; }

room_title="Virtual Zibble 2.21"
above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
position() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p'; }
# Whether window $1 is stacked above window $2, as the window manager lists them.
stacked_above() {
  local stack
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n . |
          sed -n 's/^\([0-9]*\):0x0*\([0-9a-f]*\)$/\1 \2/p')
  rank() { echo "$stack" | awk -v id="$(printf '%x' "$1")" '$2 == id { print $1 }'; }
  [ "$(rank "$1")" -gt "$(rank "$2")" ] 2>/dev/null  # a window not listed yet is not above
}
# Another program takes the focus (its window in $otherwin); the window manager raises it.
other_program() {
  xmessage -name other -title "Another program" "another program" & other=$!
  otherwin=$(wait_window "Another program" 15) || fail "no other program's window"
  focus "$otherwin" || true
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$otherwin" ] || fail "the other program did not take the focus"
}
end_other() { kill "$other" 2>/dev/null || true; wait "$other" 2>/dev/null || true; other=""; }
# Opens the Preferences menu of the room and presses the item's key.
preferences_item() {
  focus "$room" || fail "the room did not take the focus"
  xdotool key alt+p
  sleep 0.5
  xdotool key "$1"
  sleep 1
}

# A kid saved today, at noon: awake, nothing to say at the start.
"$write_stats" "$work/Stats.TXT" 3 9 12 60 $(( $(date +%w) + 1 )) Zorg
mkdir -p "$tmp/config/virtual-zibble"
printf '[window]\nalwaysOnTop=true\n' >"$tmp/config/virtual-zibble/settings.conf"
cd "$work"
start_at "$(date '+%Y-%m-%d') 12:00:00" "$bin" >"$tmp/game.log" 2>&1
game=$!

echo "1. kept on top from the settings file at a start"
room=$(wait_window "$room_title" 60) || fail "no room: $(cat "$tmp/game.log")"
wait_until 5 "the room kept above" above "$room" || fail "the room is not kept above: $(xprop -id "$room" _NET_WM_STATE)"
other_program
stacked_above "$room" "$otherwin" || fail "another program's window came up over the room kept on top"
end_other
at=$(position "$room")

echo "2. Always on top turned off from the menu"
preferences_item t
room=$(wait_window "$room_title" 10) || fail "the room did not come back"
above "$room" && fail "the room is still kept above"
[ "$(position "$room")" = "$at" ] || fail "the room moved from $at to $(position "$room")"
other_program
stacked_above "$otherwin" "$room" || fail "another program's window did not come up over the room"
end_other

echo "3. and on again"
preferences_item t
room=$(wait_window "$room_title" 10) || fail "the room did not come back"
above "$room" || fail "the room is not kept above after the menu"
[ "$(position "$room")" = "$at" ] || fail "the room moved from $at to $(position "$room")"

echo "3b. the About box comes up over the room kept on top"
focus "$room" || fail "the room did not take the focus"
xdotool key alt+h
sleep 0.5
xdotool key a
about=$(wait_window "About Zibble version 2.21" 10) || fail "no About box"
wait_until 5 "the About box above the room" stacked_above "$about" "$room" ||
  fail "the About box is under the room kept on top"
wmctrl -c "About Zibble version 2.21" || true
wait_until 5 "the About box to close" window_closed "$about" || fail "the About box did not close"

echo "3b2. so do a box of the room and a game window, each with the keyboard"
focus "$room" || fail "the room did not take the focus"
xdotool key i
info=$(wait_box "$room") || fail "no statistics box"
wait_until 5 "the statistics box above the room" stacked_above "$info" "$room" ||
  fail "the statistics box is under the room kept on top"
wait_active "$info" 5 || true
[ "$(xdotool getactivewindow)" = "$info" ] || fail "the statistics box does not have the keyboard"
xdotool key Return
wait_until 5 "the statistics box to close" window_closed "$info" || fail "the statistics box did not close on Return"
focus "$room" || fail "the room did not take the focus"
xdotool key g
mm=$(wait_window "Master Mind!" 10) || fail "no Master Mind window"
wait_until 5 "Master Mind above the room" stacked_above "$mm" "$room" ||
  fail "Master Mind is under the room kept on top"
wait_active "$mm" 5 || true
[ "$(xdotool getactivewindow)" = "$mm" ] || fail "Master Mind does not have the keyboard"
wmctrl -c "Master Mind!" || true
wait_until 10 "Master Mind to close" window_closed "$mm" || fail "Master Mind did not close"

echo "3c. so does the name dialog of a reset"
focus "$room" || fail "the room did not take the focus"
xdotool key alt+o
sleep 0.5
xdotool key s
question=$(wait_box "$room") || fail "no question before the reset"
focus "$question" || fail "the question did not take the focus"
xdotool key Return  # Yes, reset
dialog=$(wait_window "Enter a name for your new pet:" 10) || fail "no name dialog after the reset"
wait_until 5 "the name dialog above the room" stacked_above "$dialog" "$room" ||
  fail "the name dialog is under the room kept on top"
focus "$dialog" || fail "the name dialog did not take the focus"
xdotool key Return
sleep 5  # the intro holds the room

echo "4. Start at login from the menu"
entry="$tmp/config/autostart/virtual-zibble.desktop"
[ -e "$entry" ] && fail "an autostart entry before the option"
preferences_item l
if [ "${bin##*/}" = virtual-zibble ]; then  # the installed launcher: the entry starts it where it lies
  [ -f "$entry" ] || fail "no autostart entry"
  out=$(desktop-file-validate "$entry" 2>&1) || fail "the entry is not valid: $out"
  [ "$(sed -n 's/^Exec=//p' "$entry")" = "\"$bin\"" ] || fail "the entry does not start the launcher: $(cat "$entry")"
  [ "$(stat -c %a "$entry")" = 600 ] || fail "the entry is not private: $(stat -c %a "$entry")"
else  # the game as built has no launcher to start: it says so and writes nothing
  box=$(wait_box "$room") || fail "no box says the entry cannot be written"
  focus "$box" || fail "the box did not take the focus"; xdotool key Return; sleep 0.5
  [ -e "$entry" ] && fail "an autostart entry that starts nothing"
fi

echo "5. the options are kept in our own settings file, not in preferences.TXT"
close_room
grep -qx 'alwaysOnTop=true' "$tmp/config/virtual-zibble/settings.conf" || fail "always on top not kept"
[ "${bin##*/}" != virtual-zibble ] || grep -qx 'startAtLogin=true' "$tmp/config/virtual-zibble/settings.conf" ||
  fail "start at login not kept"
grep -qi 'top\|login' "$work/preferences.TXT" && fail "an option went into preferences.TXT"

echo "options passed"
