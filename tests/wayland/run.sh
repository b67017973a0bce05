#!/usr/bin/env bash
# The game natively on Wayland: weston, with its desktop shell, drawn into an
# Xvfb window (its X11 backend), so that xdotool's clicks and keys reach the
# compositor as a seat's real input. A private D-Bus session holds an AT-SPI bus,
# through which the script reads the game's windows and their states, and a
# real notification server (dunst, drawing on the Xvfb display).
# Usage: run.sh GAME_BINARY MEDIA_DIR WRITE_STATS_BINARY
set -euo pipefail
self="$(realpath "$0")"
here="$(dirname "$self")"

if [ "${VZ_WL_INSIDE:-}" != 1 ]; then
  bin="$(realpath "$1")"; media="$(realpath "$2")"; write_stats="$(realpath "$3")"
  tmp="$(mktemp -d)"
  xvfb=""; compositor=""
  cleanup() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
  }
  trap cleanup EXIT
  mkdir -p "$tmp/work"
  cp -r "$media/." "$tmp/work/"
  rm -f "$tmp/work"/[Ss]tats.* "$tmp/work"/[Pp]references.*
  mkdir -m 700 "$tmp/run"
  export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp" HOME="$tmp"
  source "$here/../lib/wait.sh"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/xvfb-display" >/dev/null 2>&1 &
  xvfb=$!
  wait_file "$tmp/xvfb-display" 10 || { echo "wayland FAILED: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n 1 "$tmp/xvfb-display")"
  # A plain background, no panel and no animations: a window is what differs from the background.
  mkdir -p "$tmp/.config"
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'background-color=0xff204060' 'panel-position=none' \
    'animation=none' 'close-animation=none' 'startup-animation=none' 'focus-animation=none' 'locking=false' \
    >"$tmp/.config/weston.ini"
  weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=wayland-vz \
    --config="$tmp/.config/weston.ini" >"$tmp/weston.log" 2>&1 &
  compositor=$!
  wait_until 10 "weston's socket" test -S "$XDG_RUNTIME_DIR/wayland-vz" ||
    { echo "wayland FAILED: weston did not start: $(cat "$tmp/weston.log")"; exit 1; }
  # The socket comes before the desktop shell: a window mapped before the shell's background is drawn has no shell.
  background() { import -window root png:- 2>/dev/null | convert - -crop 1x1+1000+20 -depth 8 txt:- | grep -qi '#204060'; }
  wait_until 30 "weston's desktop shell to draw its background" background ||
    { echo "wayland FAILED: no desktop shell: $(cat "$tmp/weston.log")"; exit 1; }
  status=0
  VZ_WL_INSIDE=1 VZ_WL_TMP="$tmp" VZ_WRITE_STATS="$write_stats" WAYLAND_DISPLAY=wayland-vz \
    timeout -k 5 240 dbus-run-session -- bash "$self" "$bin" || status=$?
  if [ "$status" != 0 ]; then
    echo "wayland FAILED (status $status)"
    echo "--- game output:"; cat "$tmp"/game*.log 2>/dev/null || true
    echo "--- weston:"; tail -n 20 "$tmp/weston.log"
  fi
  [ -n "${VZ_WL_SHOTS:-}" ] && cp "$tmp"/*.png "$VZ_WL_SHOTS"/ 2>/dev/null || true
  exit "$status"
fi

# Inside the private session bus.
bin="$1"; tmp="$VZ_WL_TMP"
launcher=""; notifier=""
cleanup_inside() {
  [ -n "$notifier" ] && kill "$notifier" 2>/dev/null || true
  [ -n "$launcher" ] && kill "$launcher" 2>/dev/null || true
}
trap cleanup_inside EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$tmp/launcher.log" 2>&1 &
launcher=$!
source "$here/../lib/wait.sh"
wait_until 10 "the accessibility bus" dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  { echo "wayland FAILED: no accessibility bus: $(cat "$tmp/launcher.log")"; exit 1; }
# A notification lasts a second on screen, then it is in the server's history.
mkdir -p "$HOME/.config/dunst"
printf '%s\n' '[global]' 'idle_threshold = 0' '[urgency_low]' 'timeout = 1' '[urgency_normal]' 'timeout = 1' \
  '[urgency_critical]' 'timeout = 1' >"$HOME/.config/dunst/dunstrc"
source "$here/../lib/notifier.sh"
start_notifier "$HOME/.config/dunst/dunstrc" "$tmp/dunst.log" ||
  { echo "wayland FAILED: no notification server: $(cat "$tmp/dunst.log")"; exit 1; }

cd "$tmp/work"
noon="$(date '+%Y-%m-%d') 12:00:00"
/usr/bin/python3 "$here/wayland_play.py" --bin "$bin" --work "$tmp/work" --tmp "$tmp" --write-stats "$VZ_WRITE_STATS" \
  --noon "$noon" --faketime-lib "$(find /usr/lib -name 'libfaketime.so.1' | head -n 1)"
echo "wayland passed"
