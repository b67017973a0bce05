# Bounded waits of the test scripts (sourced): each polls for a state and
# gives up after its time, saying on stderr which state it waited for. The
# caller decides what a timeout means: `wait_until ... || fail "..."`.

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds.
wait_until() {
  local secs="$1" what="$2"; shift 2
  local end=$(( ${EPOCHREALTIME/./} + ${secs%.*} * 1000000 ))
  while :; do
    "$@" && return 0
    (( ${EPOCHREALTIME/./} < end )) || break
    sleep 0.1
  done
  echo "timed out after $secs s waiting for $what" >&2
  return 1
}

# The window manager manages windows: it names itself and lists its clients.
wm_ready() { wmctrl -m >/dev/null 2>&1 && wmctrl -l >/dev/null 2>&1; }
# Window $1 is the active one.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Window $1 is mapped (shown).
is_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Process $1 has ended (or is a zombie of ours, not yet waited for).
is_gone() { ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = Z ]; }
# The file $1 is there and not empty.
is_written() { [ -s "$1" ]; }

wait_wm() { wait_until "${1:-30}" "the window manager to manage windows" wm_ready; }
wait_gone() { wait_until "${2:-10}" "process $1 to end" is_gone "$1"; }
# Ends process $1, if any, and waits for it (killing it after ${2:-10} s): what
# it writes on its way out (a game saves its pet) is done before its folder goes.
end_process() {
  [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
  wait_gone "$1" "${2:-10}" 2>/dev/null || kill -9 "$1" 2>/dev/null || true
}
wait_file() { wait_until "${2:-10}" "the file $1" is_written "$1"; }
wait_active() { wait_until "${2:-5}" "window $1 to be active" is_active "$1"; }
