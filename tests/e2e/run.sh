#!/usr/bin/env bash
# End to end: the real game under Xvfb in an empty working directory, driven
# by xdotool. First run, name dialog, intro, the room, a second start, closing,
# a restart without messages, and a restart on the next weekday.
set -euo pipefail
bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
shots="${E2E_SHOTS:-$(dirname "$bin")/e2e-shots}"
mkdir -p "$shots"
tmp="$(mktemp -d)"
work="$tmp/work"
mkdir -p "$work"
cp -r "$media/." "$work/"
rm -f "$work"/[Ss]tats.* "$work"/[Pp]references.*
export SDL_AUDIODRIVER=dummy
# A private runtime and temp folder: a game the user has open elsewhere is not "the first instance" here.
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

xvfb=""
wm=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$(dirname "$(realpath "$0")")/../lib/windows.sh"
start_x "$tmp" || { echo "e2e FAILED: the X server or its window manager did not start"; exit 1; }

fail() {
  echo "e2e FAILED: $*"
  [ -s "$tmp/game.log" ] && tail -n 20 "$tmp/game.log" | sed 's/^/  game: /'
  import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}
stats_line() { sed -n "${1}p" "$work/Stats.TXT" | tr -d '\r'; }

cd "$work"
start_game() { "$bin" >"$tmp/game.log" 2>&1 & game=$!; }
# At a given wall-clock time ("YYYY-MM-DD hh:mm:ss").
start_game_at() { start_at "$1" "$bin" >"$tmp/game.log" 2>&1; game=$!; }

echo "1. first run: the missing-file error, the splash, the name dialog"
start_game
box=$(wait_window "Virtual Zibble 2.21" 60) || fail "no error box on the first run: $(cat "$tmp/game.log")"
import -window root "$shots/1-missing-file.png"
focus "$box" || fail "the box did not take the focus"
xdotool key Return
splash=$(wait_window "Splash" 20) || fail "no splash"
[ -f "$work/Stats.TXT" ] || fail "the first run did not write Stats.TXT before the splash"
[ "$(stats_line 6)" = "FirstTimeUsed" ] || fail "the first-run file does not say FirstTimeUsed"
import -window root "$shots/2-splash.png"
dialog=$(wait_window "Enter a name for your new pet:" 30) || fail "no name dialog"
import -window root "$shots/3-name-dialog.png"
[ "$(count_windows "Virtual Zibble 2.21")" = 0 ] || fail "the room shows before a name is given"
focus "$dialog" || fail "the name dialog did not take the focus"
xdotool key ctrl+a
xdotool type "Zorg"
watch_decoder "$game" 30 "$tmp/decoder"; watcher=$!
xdotool key Return
room=$(wait_window "Virtual Zibble 2.21" 30) || fail "no room after the name"
sleep 1  # a picture of the intro under way
import -window root "$shots/4-intro.png"
# The intro is decoded by a child of the game; FFmpeg is never mapped by the game itself.
grep -q libavcodec "/proc/$game/maps" && fail "the game mapped FFmpeg to play the intro"
wait "$watcher" || true
wait_until 30 "the intro to end" no_clip "$game" || fail "the intro's clip decoder did not end"
import -window root "$shots/5-room.png"
[ "$(cat "$tmp/decoder" 2>/dev/null)" = "$(dirname "$bin")/vzclipd" ] ||
  fail "the intro was not decoded by the clip decoder child beside the game"
grep -q libavcodec "/proc/$game/maps" && fail "the game mapped FFmpeg after the intro"

echo "2. a second start activates the first and ends without touching any file"
before=$(md5sum "$work/Stats.TXT" "$work/preferences.TXT")
# Another program has the keyboard; the second start comes from a launcher that gives it a startup id.
xmessage -name other -title "Another program" "another program" & other=$!
otherwin=$(wait_window "Another program" 15) || fail "no other program's window"
focus "$otherwin" || true
[ "$(xdotool getactivewindow 2>/dev/null)" = "$otherwin" ] || fail "the other program did not take the focus"
DESKTOP_STARTUP_ID="e2e-launcher-$$" "$bin" >"$tmp/second.log" 2>&1 & second=$!
wait_gone "$second" 10 || { kill "$second"; fail "the second start did not end by itself"; }
wait "$second" || fail "the second start failed: $(cat "$tmp/second.log")"
[ "$before" = "$(md5sum "$work/Stats.TXT" "$work/preferences.TXT")" ] || fail "the second start wrote a file"
kill -0 "$game" 2>/dev/null || fail "the first instance ended"
wait_active "$room" 2
[ "$(xdotool getactivewindow)" = "$room" ] || fail "the second start did not activate the room"
kill "$other" 2>/dev/null || true

echo "3. closing writes both files"
close_room
[ "$(stats_line 6)" = "Zorg" ] || fail "the pet was not saved: $(cat "$work/Stats.TXT")"
[ "$(stats_line 1)" = "3" ] && [ "$(stats_line 3)" = "0" ] || fail "unexpected saved pet: $(cat "$work/Stats.TXT")"
[ "$(sed -n 2p "$work/preferences.TXT" | tr -d '\r')" = "200" ] || fail "preferences not written"

echo "4. a restart loads the pet without any message"
start_game
room=$(wait_window "Virtual Zibble 2.21" 60) || fail "no room on the restart"
sleep 3  # time for a message box to come, if one would
[ "$(count_windows "Virtual Zibble 2.21")" = 1 ] || fail "a message box came up on the restart"
[ "$(count_windows "Enter a name for your new pet:")" = 0 ] || fail "the name dialog came up on the restart"
import -window root "$shots/6-restart.png"
grep -q libavcodec "/proc/$game/maps" && fail "a start with a saved pet mapped FFmpeg"
pgrep -P "$game" >/dev/null && fail "a start with a saved pet started a clip decoder"
rm -f "$work/preferences.TXT"
kill -TERM "$game"   # a shutdown or logout closes the room as the user does
wait_gone "$game" 10 || fail "the game did not end on SIGTERM"
wait "$game" || fail "the game ended with an error on SIGTERM"
game=""
[ -f "$work/preferences.TXT" ] || fail "SIGTERM ended the game without saving"
[ "$(stats_line 3)" = "0" ] || fail "the same weekday aged the pet"

echo "5. a start on the next weekday ages the pet by one half-year"
tomorrow="$(date -d tomorrow '+%Y-%m-%d %H:%M:%S')"
start_game_at "$tomorrow"
wait_window "Virtual Zibble 2.21" 60 >/dev/null || fail "no room on the next weekday"
sleep 2
close_room
[ "$(stats_line 3)" = "1" ] || fail "the next weekday did not age the pet: $(cat "$work/Stats.TXT")"

# Ends the running game with a signal; $2 is the exit status it must end with.
signal_game() {
  kill "-$1" "$game"
  wait_gone "$game" 15 || fail "the game did not end on SIG$1"
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" = "$2" ] || fail "SIG$1 ended the game with status $status, not $2: $(cat "$tmp/game.log")"
}
client_top() { echo $(( $(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x//p') - $2 )); }
stats_whole() {
  [ "$(wc -l < "$work/Stats.TXT")" = 7 ] && [ "$(stats_line 6)" = "$1" ] || fail "Stats.TXT is not whole: $(cat "$work/Stats.TXT")"
}

echo "6. a stop request during a Memory Planets playback saves the pet and ends the game"
noon="$(date '+%Y-%m-%d') 12:00:00"
start_game_at "$noon"
room=$(wait_window "Virtual Zibble 2.21" 60) || fail "no room for the memory game"
sleep 1
focus "$room" || fail "the room did not take the focus"
xdotool mousemove --window "$room" 282 $(( $(client_top "$room" 250) + 79 )) click 1
memory=$(wait_window "Memory Planets" 15) || fail "Memory Planets did not open"
focus "$memory" || fail "Memory Planets did not take the focus"
xdotool mousemove --window "$memory" 60 $(( $(client_top "$memory" 234) + 24 )) click 1
sleep 0.2
import -window root "$shots/7-memory-playback.png"
signal_game TERM 0
stats_whole Zorg
cp "$work/Stats.TXT" "$tmp/zorg.txt"

echo "7. a stop request while the name dialog waits for a first pet ends the game"
rm -f "$work/Stats.TXT" "$work/preferences.TXT"
start_game
box=$(wait_window "Virtual Zibble 2.21" 60) || fail "no error box on the first run"
focus "$box" || fail "the box did not take the focus"
xdotool key Return
wait_window "Enter a name for your new pet:" 30 >/dev/null || fail "no name dialog"
signal_game TERM 0
stats_whole FirstTimeUsed

echo "7b. a stop request during the first run's message box ends the game and writes nothing"
rm -f "$work/Stats.TXT" "$work/preferences.TXT"
start_game
wait_window "Virtual Zibble 2.21" 60 >/dev/null || fail "no error box on the first run"
signal_game TERM 0
[ ! -e "$work/Stats.TXT" ] || fail "a stop before the pet was loaded wrote Stats.TXT"

echo "8. a stop request whose save fails says so and ends with status 1"
cp "$tmp/zorg.txt" "$work/Stats.TXT"
start_game
wait_window "Virtual Zibble 2.21" 60 >/dev/null || fail "no window for the failing save"
sleep 3
rm -f "$work/preferences.TXT"; mkdir "$work/preferences.TXT"  # in the way of the save, even for root
signal_game INT 1
grep -q "the pet could not be saved" "$tmp/game.log" || fail "a failed save on SIGINT said nothing: $(cat "$tmp/game.log")"
rmdir "$work/preferences.TXT"

echo "9. a file-size limit makes the save fail as a full disk does, it does not kill the game"
long="$(head -c 4000 /dev/zero | tr '\0' 'z')"
sed "6s/.*/Zorg$long\r/" "$tmp/zorg.txt" > "$work/Stats.TXT"   # the name alone is over the 2 KiB limit
cp "$work/Stats.TXT" "$tmp/long.txt"
(ulimit -f 2; exec "$bin") >"$tmp/game.log" 2>&1 &
game=$!
wait_window "Virtual Zibble 2.21" 60 >/dev/null || fail "no window under a file-size limit"
sleep 3
signal_game TERM 1
grep -q "File too large" "$tmp/game.log" || fail "the failed write did not say why: $(cat "$tmp/game.log")"
cmp -s "$tmp/long.txt" "$work/Stats.TXT" || fail "the old Stats.TXT was not kept whole"

echo "10. Master Mind keeps its game across another program and a click on the room it holds"
# A teenager, for whom Master Mind is open, saved today.
"$write_stats" "$work/Stats.TXT" 3 20 30 80 "$(sed -n 5p "$tmp/zorg.txt" | tr -d '\r')" Tilly
start_game_at "$noon"
room=$(wait_window "Virtual Zibble 2.21" 60) || fail "no room for Master Mind"
sleep 3
focus "$room" || fail "the room did not take the focus"
xdotool mousemove --window "$room" 282 $(( $(client_top "$room" 250) + 143 )) click 1
mm=$(wait_window "Master Mind!" 15) || fail "Master Mind did not open: $(cat "$tmp/game.log")"
focus "$mm" || fail "Master Mind did not take the focus"
# By the mouse, as the game has always been played: red, green, blue, yellow, score, then yellow again.
mm_top=$(client_top "$mm" 225)
for x in 20 60 100 140; do xdotool mousemove --window "$mm" "$x" $(( mm_top + 202 )) click 1; sleep 0.1; done
xdotool mousemove --window "$mm" 200 $(( mm_top + 20 )) click 1; sleep 0.2
xdotool mousemove --window "$mm" 140 $(( mm_top + 202 )) click 1
sleep 0.5
import -window root "$shots/10-master-mind.png"
# The first place's peg, averaged: yellow while the game lasts (much more red
# than blue), white and grey in a new game.
peg_yellow() {
  import -window "$mm" "$tmp/mm.png"
  local rgb
  rgb=$(convert "$tmp/mm.png" -crop "28x28+2+$(( $(client_top "$mm" 225) + 9 ))" +repage -resize 1x1\! -depth 8 txt:- |
        sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \3/p' | head -n 1)
  awk -v rb="$rgb" 'BEGIN { split(rb, c, " "); exit !(c[1] - c[2] > 80) }'
}
wait_until 5 "a yellow peg" peg_yellow || fail "the clicks did not place a yellow peg"
xmessage -name other -title "Another program" "another program" & other=$!
otherwin=$(wait_window "Another program" 15) || fail "no other program's window"
focus "$otherwin" || true
[ "$(xdotool getactivewindow)" = "$otherwin" ] || fail "the other program did not take the focus"
focus "$mm" || fail "Master Mind did not take the focus back"
kill "$other" 2>/dev/null || true
wait_until 5 "a yellow peg" peg_yellow || fail "a return from another program started a new game"
# A click on the held room: the game stays in front and keeps its game.
xdotool mousemove --window "$room" 12 $(( $(client_top "$room" 250) + 120 )) click 1  # beside the game window
sleep 1  # time for the window manager to bring the room up, if it would
import -window root "$shots/11-room-clicked.png"
[ "$(xdotool getactivewindow)" = "$mm" ] || fail "the held room took the game window's place"
stack=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n . | sed -n 's/^\([0-9]*\):0x0*\([0-9a-f]*\)$/\1 \2/p')
rank() { echo "$stack" | awk -v id="$(printf '%x' "$1")" '$2 == id { print $1 }'; }
[ "$(rank "$mm")" -gt "$(rank "$room")" ] || fail "the game window is not above the room"
peg_yellow || fail "a click on the room started a new game"
wmctrl -c "Master Mind!"
wait_until 10 "Master Mind to close" window_closed "$mm" || fail "Master Mind did not close"
signal_game TERM 0

echo "e2e passed"
