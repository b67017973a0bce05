# Starts the game natively on the Wayland display named by $WAYLAND_DISPLAY
# (sourced): a pet of fifteen years in the folder $1, the preferences $2
# (printf's %b), at noon, its output added to $3. The game binary is $bin, the
# statistics writer $VZ_WRITE_STATS; the game's process id lands in $game.
start_native_game() {
  local work="$1" prefs="$2" log="$3"
  "$VZ_WRITE_STATS" "$work/Stats.TXT" 3 30 30 80 "$(( $(date +%w) + 1 ))" Zibby
  printf '%b' "$prefs" >"$work/preferences.TXT"
  (cd "$work" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
    FAKETIME="@$(date '+%Y-%m-%d') 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    LD_PRELOAD="$(find /usr/lib -name 'libfaketime.so.1' | head -n 1)" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0" "$bin") >>"$log" 2>&1 &
  game=$!
}
