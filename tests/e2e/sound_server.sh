#!/usr/bin/env bash
# A sound server that never plays: PipeWire without its session manager, which
# links no stream to a sink, so SDL's PipeWire driver waits without end for
# the device it opens. The game must still come up, silent, and end as asked.
# Usage: sound_server.sh GAME_BINARY MEDIA_DIR WRITE_STATS_BINARY
set -euo pipefail
here="$(dirname "$(realpath "$0")")"
source "$here/../lib/wait.sh"
source "$here/../lib/windows.sh"
bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
tmp="$(mktemp -d)"
xvfb=""; wm=""; server=""; game=""
cleanup() {
  for p in "$game" "$server" "$wm" "$xvfb"; do end_process "$p" 20; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "sound_server FAILED: $*"; echo "--- game output:"; cat "$tmp/game.log" 2>/dev/null || true; exit 1; }
mkdir -p "$tmp/work" && mkdir -m 700 "$tmp/run"
cp -r "$media/." "$tmp/work/"
rm -f "$tmp/work"/[Ss]tats.* "$tmp/work"/[Pp]references.*
"$write_stats" "$tmp/work/Stats.TXT" 3 30 30 80 $(( $(date +%w) + 1 )) Zorg
printf '\r\n300\r\n1\r\n0\r\n' >"$tmp/work/preferences.TXT"
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" HOME="$tmp" XDG_CONFIG_HOME="$tmp/config"
start_x "$tmp" || fail "the X server or its window manager did not start"
pipewire >"$tmp/pipewire.log" 2>&1 &
server=$!
wait_until 10 "PipeWire's socket" test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start: $(cat "$tmp/pipewire.log")"
cd "$tmp/work"
SDL_AUDIODRIVER=pipewire start_at "$(date '+%Y-%m-%d') 12:00:00" "$bin" >"$tmp/game.log" 2>&1
game=$!
wait_until 30 "the room" room_window >/dev/null || fail "no room within 30 s: the game waits for the sound device"
grep -q "plays silently" "$tmp/game.log" || fail "the game did not say it plays silently"
echo "   the room is up, silent, with a sound server that never plays"
kill -TERM "$game"
wait_gone "$game" 20 || fail "the game did not end on a stop request"
wait "$game" || fail "the game ended with status $?"
game=""
echo "sound_server passed"
