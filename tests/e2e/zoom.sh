#!/usr/bin/env bash
# The zoom under a real X11 window manager (Xvfb and openbox), on a screen big
# enough for the room at 3x: see zoom_play.py.
set -euo pipefail
bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
here="$(dirname "$(realpath "$0")")"
tmp="$(mktemp -d)"
work="$tmp/work"
mkdir -p "$work"
cp -r "$media/." "$work/"
rm -f "$work"/[Ss]tats.* "$work"/[Pp]references.*
# A first start would show the missing-file box: the game has played here before.
printf '\r\n300\r\n1\r\n0\r\n' >"$work/preferences.TXT"
mkdir -m 700 "$tmp/run" "$tmp/config"
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" XDG_CONFIG_HOME="$tmp/config"
export VZ_HOME="$work"  # where the installed launcher plays, when it is the program under test

xvfb=""
wm=""
cleanup() {
  pkill -KILL -P $$ -f "$bin" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$here/../lib/windows.sh"
start_x "$tmp" 2560x1600 || { echo "zoom FAILED: the X server or its window manager did not start"; exit 1; }
noon="$(date '+%Y-%m-%d') 12:00:00"
python3 "$here/zoom_play.py" "$bin" "$work" "$tmp" "$tmp/config" "$write_stats" "$noon" \
  "$(find /usr/lib -name 'libfaketime.so.1' | head -n 1)"
