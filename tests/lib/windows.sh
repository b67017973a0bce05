# Helpers of the X11 test runs (sourced): xdotool finds, focuses and counts windows by title;
# a watcher sees the game's clip decoder child.
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# The newest visible window whose title is exactly $1; prints its id, fails when there is none.
window_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1 | grep .; }
# Waits up to $2 seconds for a visible window whose title is exactly $1; prints its id.
wait_window() { wait_until "${2:-30}" "a window titled '$1'" window_titled "$1"; }
# Activates window $1 through the window manager before keys are typed into it,
# and waits until it is the active window; a window just mapped may miss the
# first request, so it is asked again each second, five times at most.
focus() {
  local _
  for _ in 1 2 3 4 5; do
    timeout 5 xdotool windowactivate "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" >/dev/null 2>&1 || true
    wait_active "$1" 1 2>/dev/null && return 0
  done
  echo "timed out after 5 s waiting for window $1 to be active;" \
       "the active one is $(xdotool getactivewindow 2>/dev/null)" >&2
  return 1
}
count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
# Window $1 is no longer shown: closed, or hidden.
window_closed() { ! is_shown "$1"; }
# No clip plays in the game $1: it has no clip decoder child.
no_clip() { ! pgrep -P "$1" -x vzclipd >/dev/null; }

# Watches, in the background, for up to $2 seconds for a clip decoder child
# (vzclipd) of process $1, which lives only while a clip plays; writes the
# program it runs to the file $3 once seen. Start it before the clip starts.
watch_decoder() {
  local parent="$1" secs="$2" out="$3"
  (
    for _ in $(seq $((secs * 20))); do
      for child in $(pgrep -P "$parent" 2>/dev/null); do
        exe=$(readlink "/proc/$child/exe" 2>/dev/null) || continue
        [ "${exe##*/}" = vzclipd ] && { echo "$exe" >"$out"; exit 0; }
      done
      sleep 0.05
    done
  ) &
}

# Starts a private Xvfb on a display it finds free itself (no clash with another
# test's server), then openbox, and returns once openbox manages windows (a
# close asked of it before then is lost). Sets DISPLAY, xvfb and wm; $1 is a
# scratch folder, $2 the screen's size (1024x768 unless given).
start_x() {
  rm -f "$1/xvfb-display"  # a second start in the same folder reads only the new server's number
  Xvfb -displayfd 3 -screen 0 "${2:-1024x768}x24" -nolisten tcp 3>"$1/xvfb-display" >/dev/null 2>&1 &
  xvfb=$!
  wait_file "$1/xvfb-display" 10 || return 1
  export DISPLAY=":$(head -n 1 "$1/xvfb-display")"
  openbox >"$1/openbox.log" 2>&1 &
  wm=$!
  wait_wm 30 || { echo "openbox: $(cat "$1/openbox.log")" >&2; return 1; }
}
# Starts "$@" in the background with the wall clock at $1 ("YYYY-MM-DD hh:mm:ss");
# the monotonic clock stays true, so timers keep time. Its process id is in $!.
start_at() {
  local when="$1"; shift
  FAKETIME="@$when" FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0" \
    LD_PRELOAD="$(find /usr/lib -name 'libfaketime.so.1' | head -n 1)" "$@" &
}
# The room: the game's one normal window of that title. Its boxes carry the
# same title, so a close by title may reach a box still up, which it answers.
room_window() {
  local w
  for w in $(xdotool search --onlyvisible --name "^Virtual Zibble 2.21\$" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_NORMAL && { echo "$w"; return 0; }
  done
  return 1
}
# Waits up to $2 seconds for a shown window of the room's title other than the
# room $1 (a box of the room); prints it.
box_of_room() { xdotool search --onlyvisible --name "^Virtual Zibble 2.21\$" 2>/dev/null | grep -vx "$1" | tail -n 1 | grep .; }
wait_box() { wait_until "${2:-10}" "a box of the room $1" box_of_room "$1"; }
# Closes the room as its user does and waits for the game ($game) to end well;
# the caller has fail and $tmp/game.log.
close_room() {
  wait_until 10 "the room" room_window >/dev/null || fail "no room to close"
  wm_ready || fail "the window manager does not manage windows: $(wmctrl -m 2>&1)"
  wmctrl -i -c "$(printf '0x%08x' "$(room_window)")" || true
  wait_gone "$game" 10 || fail "the game did not close on a window-close request"
  wait "$game" || fail "the game ended with an error: $(cat "$tmp/game.log")"
  game=""
}
