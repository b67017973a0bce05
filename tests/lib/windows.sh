# Helpers of the X11 test runs (sourced): xdotool finds, focuses and counts windows by title;
# a watcher sees the game's clip decoder child.

# Waits up to $2 seconds for a visible window whose title is exactly $1; prints its id.
wait_window() {
  local name="$1" secs="${2:-30}" id=""
  for _ in $(seq $((secs * 5))); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | tail -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
# Focuses the window (through the window manager) before keys are typed into it.
focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true; sleep 0.3; }
count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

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
