#!/usr/bin/env bash
# The game over the accessibility bus: a saved teenager in an empty working
# directory under Xvfb and openbox, inside a private D-Bus session with its own
# AT-SPI bus; atspi_play.py then finds the room by name and plays through it.
# With "orca", the Orca screen reader runs in that session with its debug log,
# and orca_play.py plays a first run and a saved teenager and checks what Orca says.
# With "german", the game runs on a German desktop (LANG=de_DE.UTF-8, the
# locale built here) and language_play.py checks its texts against the German
# translation file; the saved pet keeps the file's decimal points.
# Usage: run.sh GAME_BINARY MEDIA_DIR WRITE_STATS_BINARY [orca|german SOURCE_DIR]
set -euo pipefail
self="$(realpath "$0")"
here="$(dirname "$self")"

if [ "${VZ_A11Y_INSIDE:-}" != 1 ]; then
  bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"; mode="${4:-}"; source_dir="${5:-}"
  tmp="$(mktemp -d)"
  xvfb=""; wm=""
  cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
  }
  trap cleanup EXIT
  mkdir -p "$tmp/work"
  cp -r "$media/." "$tmp/work/"
  rm -f "$tmp/work"/[Ss]tats.* "$tmp/work"/[Pp]references.*
  # A teenager (every game open) at Happiness 0, neither hungry nor thirsty, so
  # food, drink and study each give a fixed answer. Saved today: no ageing.
  # The Orca run begins with a first run: no saved pet.
  [ "$mode" = orca ] || "$write_stats" "$tmp/work/Stats.TXT" 0 30 30 80 $(( $(date +%w) + 1 )) Zorg
  # The bus sockets, the game's single-instance guard and temp files stay in here.
  mkdir -m 700 "$tmp/run"
  export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" HOME="$tmp"
  source "$here/../lib/windows.sh"
  start_x "$tmp" || { echo "a11y FAILED: the X server or its window manager did not start"; exit 1; }
  status=0
  VZ_A11Y_INSIDE=1 VZ_A11Y_TMP="$tmp" VZ_A11Y_MODE="$mode" VZ_WRITE_STATS="$write_stats" VZ_SOURCE_DIR="$source_dir" \
    timeout -k 5 200 dbus-run-session -- bash "$self" "$bin" || status=$?
  if [ "$status" != 0 ]; then
    echo "a11y FAILED (status $status)"; echo "--- game output:"; cat "$tmp/game.log" 2>/dev/null || true
    [ -n "${VZ_ORCA_LOG_KEEP:-}" ] && cp "$tmp/orca.log" "$VZ_ORCA_LOG_KEEP" 2>/dev/null
  fi
  exit "$status"
fi

# Inside the private session bus.
bin="$1"; tmp="$VZ_A11Y_TMP"
launcher=""; game=""; orca=""
cleanup_inside() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  if [ -n "$orca" ]; then kill "$orca" 2>/dev/null; { wait "$orca"; } 2>/dev/null || true; fi
  # Orca's speech server, started on demand in our runtime folder.
  local speechd
  for speechd in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
    [ -s "$speechd" ] && kill "$(cat "$speechd")" 2>/dev/null || true
  done
  [ -n "$launcher" ] && kill "$launcher" 2>/dev/null || true
}
trap cleanup_inside EXIT
# The accessibility bus: the launcher starts its own dbus-daemon and owns
# org.a11y.Bus on the session bus; the registry daemon is started on demand
# on that bus the first time a client asks for the desktop.
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$tmp/launcher.log" 2>&1 &
launcher=$!
source "$here/../lib/windows.sh"
bus_address() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null
}
a11y_address=$(wait_until 5 "the accessibility bus" bus_address | tr -d ' ' || true)
[ -n "$a11y_address" ] || { echo "a11y FAILED: no accessibility bus: $(cat "$tmp/launcher.log")"; exit 1; }
echo "accessibility bus at $a11y_address"

cd "$tmp/work"
# Noon, so that the pet is awake whatever the real hour; the real monotonic clock keeps timers true.
noon="$(date '+%Y-%m-%d') 12:00:00"

# Orca speaks through speech-dispatcher; with no sound card its dummy voice
# plays into ALSA's null device. Orca's debug log records every line spoken.
start_orca() {
  mkdir -p "$HOME/.config/speech-dispatcher"
  printf '%s\n' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
    'AddModule "dummy" "sd_dummy" "dummy.conf"' 'DefaultModule dummy' >"$HOME/.config/speech-dispatcher/speechd.conf"
  GSETTINGS_BACKEND=memory /usr/bin/python3 "$here/orca_session.py" "$tmp/orca.log" >"$tmp/orca.out" 2>&1 &
  orca=$!
  wait_until 10 "Orca's first words" grep -qs "SPEECH OUTPUT" "$tmp/orca.log" ||
    { echo "a11y FAILED: Orca did not start: $(cat "$tmp/orca.out")"; exit 1; }
}
# Orca's last words, then Orca ended and its log checked against what the play wrote down.
check_orca() {
  sleep 1
  kill "$orca"
  { wait "$orca"; } 2>/dev/null || true
  orca=""
  /usr/bin/python3 "$here/orca_play.py" check --expected "$tmp/expected.json" --orca-log "$tmp/orca.log"
}

if [ "${VZ_A11Y_MODE:-}" = orca ]; then
  start_orca
  /usr/bin/python3 "$here/orca_play.py" play --expected "$tmp/expected.json" --bin "$bin" --work "$tmp/work" \
    --write-stats "$VZ_WRITE_STATS" --game-log "$tmp/game.log" --noon "$noon" \
    --faketime-lib "$(find /usr/lib -name 'libfaketime.so.1' | head -n 1)" --orca-log "$tmp/orca.log"
  check_orca
  echo "orca passed"
  exit 0
fi
if [ "${VZ_A11Y_MODE:-}" = german ]; then
  mkdir -p "$tmp/locales"
  localedef -i de_DE -f UTF-8 "$tmp/locales/de_DE.UTF-8" 2>/dev/null || [ -d "$tmp/locales/de_DE.UTF-8" ] ||
    { echo "language FAILED: no German locale could be built (package locales)"; exit 1; }
  start_orca  # the pet's German words are heard in German
  # env execs the game in its own process: $! is the game.
  LOCPATH="$tmp/locales" LANG=de_DE.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    start_at "$noon" env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC "$bin" >"$tmp/game.log" 2>&1
  game=$!
  /usr/bin/python3 "$here/language_play.py" --pid "$game" --translation "$VZ_SOURCE_DIR/translations/zibble_de.ts" \
    --expected "$tmp/expected.json" --orca-log "$tmp/orca.log"
  wait_gone "$game" 10 || { echo "language FAILED: the game did not end after its room was closed"; exit 1; }
  wait "$game" || { echo "language FAILED: the game ended with an error"; exit 1; }
  game=""
  check_orca
  # Saved with the file's own decimal points, as on any desktop.
  grep -Eq '^ *[0-9]+\.[0-9]{2}$' <(sed -n 2p "$tmp/work/Stats.TXT" | tr -d '\r') &&
    grep -Eq '^ *[0-9]+\.[0-9]{2}$' <(sed -n 4p "$tmp/work/Stats.TXT" | tr -d '\r') ||
    { echo "language FAILED: the saved pet's numbers: $(head -n 4 "$tmp/work/Stats.TXT" | tr '\r\n' '  ')"; exit 1; }
  echo "language passed"
  exit 0
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy start_at "$noon" "$bin" >"$tmp/game.log" 2>&1
game=$!
# The system's python3: the bindings come from Debian's packages, not from another interpreter on PATH.
/usr/bin/python3 "$here/atspi_play.py" --pid "$game"
# The room closed by the script: the game must end by itself, and cleanly.
wait_gone "$game" 10 || { echo "a11y FAILED: the game did not end after its room was closed"; exit 1; }
wait "$game" || { echo "a11y FAILED: the game ended with an error"; exit 1; }
game=""
echo "a11y passed"
