#!/usr/bin/env bash
# The game as a player installs it: `cmake --install` into a temporary prefix,
# the desktop entry, AppStream data, icons and man page validated, --help and
# --version, then the installed launcher started from the desktop entry's Exec
# line under Xvfb, from an unrelated folder with a fresh HOME: the first run,
# the saves alone in a private per-user folder and the media read where they
# are installed, a second start that finds the pet and clears the copies an
# earlier version left, and a pet left in ~/VirtualZibble found where it is.
# A private PulseAudio server (and PipeWire, when asked for) hears the game's sounds under its own name,
# at the volume of our own settings, and nothing when muted.
# As root: a first start on a full disk says why in a box and leaves nothing
# behind, and once space is freed the game plays with all its media.
# Last, the Debian package: its files, its dependencies and what lintian says
# of it, and (as root) that the installed game's options of our own work end to
# end and that removing it leaves only the pet in the player's folder.
#
#   run.sh BUILD_DIR SOURCE_DIR CMAKE CPACK
set -euo pipefail
build="$(realpath "$1")"; src="$(realpath "$2")"; cmake="$3"; cpack="$4"
export LC_ALL=C.UTF-8
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
tmp="$(mktemp -d)"
prefix="$tmp/prefix"
shots="${INSTALL_SHOTS:-$build/install-shots}"
mkdir -p "$shots"
xvfb=""; wm=""; game=""; full=""; installed_deb=""; servers=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  for s in $servers; do kill "$s" 2>/dev/null || true; done
  [ -n "$installed_deb" ] && dpkg -r virtual-zibble >/dev/null 2>&1 || true
  [ -n "$full" ] && umount "$full" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "install test FAILED: $*"
  [ -n "$xvfb" ] && import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

echo "1. cmake --install into a temporary prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || fail "install: $(cat "$tmp/install.log")"
desktop="$prefix/share/applications/virtual-zibble.desktop"
metainfo=$(find "$prefix/share/metainfo" -name '*.metainfo.xml')
for f in games/virtual-zibble libexec/virtual-zibble/VirtualZibble libexec/virtual-zibble/vzclipd \
         share/man/man6/virtual-zibble.6.gz share/doc/virtual-zibble/copyright share/doc/virtual-zibble/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/games/virtual-zibble" ] || fail "the launcher is not executable"
[ -f "$desktop" ] && [ -n "$metainfo" ] || fail "no desktop entry or no metainfo"
(cd "$src/resources/media" && find . -type f) | while read -r f; do
  cmp -s "$src/resources/media/$f" "$prefix/share/virtual-zibble/$f" || fail "media file $f is not installed"
done

echo "2. desktop entry, AppStream data, icons and man page"
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"
! grep -qE '^[EWIP]: ' <<<"$out" || fail "appstreamcli reports: $out"
entry() { sed -n "s/^$1=//p" "$desktop"; }
grep -q "<launchable type=\"desktop-id\">virtual-zibble.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch virtual-zibble.desktop"
[ "$(entry Icon)" = virtual-zibble ] || fail "the desktop entry's icon is $(entry Icon)"
for s in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${s}x${s}/apps/virtual-zibble.png"
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${s}x${s}" ] || fail "no ${s}x${s} icon"
done
out=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man6/virtual-zibble.6.gz" 2>&1 >/dev/null) &&
  [ -z "$out" ] || fail "man page: $out"

echo "3. --help and --version print and end: no window, no file"
quiet="$tmp/quiet"; mkdir -p "$quiet"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
for arg in --version --help -h; do
  out=$(cd "$quiet" && env -u DISPLAY -u WAYLAND_DISPLAY -u VZ_HOME HOME="$quiet" XDG_DATA_HOME="$quiet/data" \
        "$prefix/games/virtual-zibble" "$arg" 2>&1) || fail "$arg failed: $out"
  case $arg in
    --version) [ "$out" = "Virtual Zibble $release" ] || fail "--version says: $out" ;;
    *) grep -q '^Usage: virtual-zibble' <<<"$out" || fail "$arg says: $out" ;;
  esac
done
[ -z "$(ls -A "$quiet")" ] || fail "--help or --version made files: $(find "$quiet")"

echo "4. the installed launcher, started as the desktop starts it"
export SDL_AUDIODRIVER=dummy
source "$(dirname "$(realpath "$0")")/../lib/windows.sh"
start_x "$tmp" || fail "the X server or its window manager did not start"
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp"
exec_line=$(entry Exec)
elsewhere="$tmp/elsewhere"; mkdir -p "$elsewhere"

# Starts the desktop entry's command line with HOME=$1 (XDG_DATA_HOME=$2 unless
# empty); with $3, under strace, which writes every file opened there.
start() {
  local trace=()
  [ -n "${3:-}" ] && trace=(strace -f -qq -e trace=openat -o "$3")
  (cd "$elsewhere" && exec env -u XDG_DATA_HOME -u VZ_HOME HOME="$1" ${2:+XDG_DATA_HOME="$2"} PATH="$prefix/games:$PATH" \
     "${trace[@]}" sh -c "$exec_line" >"$tmp/game.log" 2>&1) &
  game=$!
}
# What the player's folder $1 holds, by name, and its mode. The backups of
# the pet are the pet's too: the folder may hold them, and nothing else.
holds() {
  local other
  other=$(find "$1/backups" -mindepth 1 ! -name 'Stats-*.TXT' ! -name 'damaged-Stats.TXT' 2>/dev/null | paste -sd ' ')
  [ -z "$other" ] || echo "backups holding $other"
  (cd "$1" && find . -mindepth 1 ! -path './backups' ! -path './backups/*' | sed 's|^\./||' | sort | paste -sd ' ')
}
mode() { stat -c %a "$1"; }
only_pet="Stats.TXT preferences.TXT"

# A first run through to the room, for the game installed under $1: the
# first-run box, the name $2, the intro played by its own clip decoder.
first_run() {
  local box dialog pid watcher
  box=$(wait_window "Virtual Zibble 2.21" 60) || fail "no first-run box: $(cat "$tmp/game.log")"
  pid=$(pgrep -n -f "^$1/.*/VirtualZibble" || true)
  [ -n "$pid" ] || fail "no game from $1 running"
  focus "$box" || fail "the box did not take the focus"
  xdotool key Return
  dialog=$(wait_window "Enter a name for your new pet:" 30) || fail "no name dialog"
  focus "$dialog" || fail "the name dialog did not take the focus"
  xdotool key ctrl+a
  xdotool type "$2"
  watch_decoder "$pid" 30 "$tmp/decoder"; watcher=$!
  xdotool key Return
  wait_window "Virtual Zibble 2.21" 30 >/dev/null || fail "no room after the name"
  wait "$watcher" || true
  wait_until 30 "the intro to end" no_clip "$pid" || fail "the intro's clip decoder did not end"
  [ "$(cat "$tmp/decoder" 2>/dev/null)" = "$1/libexec/virtual-zibble/vzclipd" ] ||
    fail "the game did not play the intro through the clip decoder in $1"
  rm -f "$tmp/decoder"
}
# The window's class, as a desktop matches it against StartupWMClass.
wm_class() { xprop -id "$1" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p'; }
icon_sizes() { xprop -len 4000000 -id "$1" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9x\n' | sort -n | paste -sd ' '; }
want_icons="16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256"
check_window() {
  [ "$(wm_class "$1")" = "$(entry StartupWMClass)" ] || fail "$2 has the window class $(xprop -id "$1" WM_CLASS)"
  [ "$(icon_sizes "$1")" = "$want_icons" ] || fail "$2 carries icons of $(icon_sizes "$1")"
}

# A start that finds its pet: the splash first (a first run's message box would
# come before it), then the room alone, without the name dialog.
expect_pet() {
  wait_window "Splash" 60 >/dev/null || fail "$1: no splash; a message box first? $(cat "$tmp/game.log")"
  wait_window "Virtual Zibble 2.21" 30 >/dev/null || fail "$1: no room"
  sleep 3  # time for a message box or the name dialog to come, if one would
  [ "$(count_windows "Enter a name for your new pet:")" = 0 ] || fail "$1 asked for a name"
  [ "$(count_windows "Virtual Zibble 2.21")" = 1 ] || fail "$1 showed a message box"
}

home="$tmp/home"; data="$tmp/data"; work="$data/virtual-zibble"
mkdir -p "$home"
start "$home" "$data"
box=$(wait_window "Virtual Zibble 2.21" 60) || fail "no first-run box: $(cat "$tmp/game.log")"
pid=$(pgrep -n -f "$prefix/.*/VirtualZibble" || true)
[ -n "$pid" ] || fail "no installed game running"
focus "$box" || fail "the box did not take the focus"
xdotool key Return
dialog=$(wait_window "Enter a name for your new pet:" 30) || fail "no name dialog"
check_window "$dialog" "the name dialog"
focus "$dialog" || fail "the name dialog did not take the focus"
xdotool key ctrl+a
xdotool type "Blip"
watch_decoder "$pid" 30 "$tmp/decoder"; watcher=$!
xdotool key Return
room=$(wait_window "Virtual Zibble 2.21" 30) || fail "no room after the name"
check_window "$room" "the room"
wait "$watcher" || true
wait_until 30 "the intro to end" no_clip "$pid" || fail "the intro's clip decoder did not end"
[ "$(cat "$tmp/decoder" 2>/dev/null)" = "$prefix/libexec/virtual-zibble/vzclipd" ] ||
  fail "the installed game did not play the intro through its installed clip decoder"
grep -q libavcodec "/proc/$pid/maps" && fail "the installed game mapped FFmpeg"
import -window root "$shots/1-first-run.png"
close_room
[ "$(sed -n 6p "$work/Stats.TXT" | tr -d '\r')" = "Blip" ] || fail "no pet saved in $work: $(ls -A "$work")"
[ -f "$work/preferences.TXT" ] || fail "no preferences saved in $work"
[ "$(holds "$work")" = "$only_pet" ] || fail "the player's folder holds more than the pet: $(holds "$work")"
[ "$(mode "$work")" = 700 ] || fail "the player's folder is $(mode "$work"), not private"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$elsewhere")"
[ ! -e "$home/VirtualZibble" ] || fail "the launcher made ~/VirtualZibble"

echo "5. a second start finds the pet; the copies an earlier version left go, the player's own files stay"
installed="$prefix/share/virtual-zibble"
chmod 755 "$work"  # as earlier versions made it
cp "$installed/whack.wav" "$work/"
head -c 1000 "$installed/intro.avi" >"$work/intro.avi"  # cut short by a full disk
mkdir "$work/wallpaper"; : >"$work/wallpaper/beach.bmp"; : >"$work/zibble.hlp"
printf 'my own hello\n' >"$work/hello.wav"
start "$home" "$data"
expect_pet "the second start"
import -window root "$shots/2-second-start.png"
close_room
[ "$(sed -n 6p "$work/Stats.TXT" | tr -d '\r')" = "Blip" ] || fail "the second start lost the pet"
[ "$(holds "$work")" = "Stats.TXT hello.wav preferences.TXT" ] || fail "the old copies were not cleared as they should be: $(holds "$work")"
[ "$(mode "$work")" = 700 ] || fail "the folder an earlier version made is still $(mode "$work")"
[ "$(cat "$work/hello.wav")" = "my own hello" ] || fail "the player's own hello.wav was touched"
rm "$work/hello.wav"

echo "6. a pet kept in ~/VirtualZibble by an earlier version is played where it is"
old="$tmp/oldhome"
mkdir -p "$old/VirtualZibble"
cp "$work/Stats.TXT" "$work/preferences.TXT" "$old/VirtualZibble/"
start "$old" ""
expect_pet "the start with a pet in ~/VirtualZibble"
close_room
[ "$(sed -n 6p "$old/VirtualZibble/Stats.TXT" | tr -d '\r')" = "Blip" ] || fail "the old pet was lost"
[ "$(holds "$old/VirtualZibble")" = "$only_pet" ] || fail "~/VirtualZibble holds $(holds "$old/VirtualZibble")"
[ "$(mode "$old/VirtualZibble")" = 700 ] || fail "~/VirtualZibble is $(mode "$old/VirtualZibble"), not private"
[ ! -e "$old/.local/share/virtual-zibble" ] || fail "a second, empty pet folder was made"

echo "7. under PulseAudio (and PipeWire, when asked for) the mixer lists the game's sounds as Virtual Zibble, at their volume"
# Each sound server is private: its own runtime folder, home, settings and
# D-Bus session, and a null sink to play into. Started as root, PulseAudio
# warns that it is meant for users, and runs.
# Starts "$@" in the sound folder $sound, on the bus $bus; adds it to $servers.
serve() {
  (cd "$sound" && exec env HOME="$sound" XDG_RUNTIME_DIR="$sound/run" XDG_CONFIG_HOME="$sound/config" \
     DBUS_SESSION_BUS_ADDRESS="$bus" "$@" >>"$sound/server.log" 2>&1) &
  servers="$servers $!"
}
stop_servers() {
  for s in $servers; do kill "$s" 2>/dev/null || true; wait "$s" 2>/dev/null || true; done
  servers=""
}
# Waits up to 10 seconds for the file $1.
appears() { wait_until 10 "the file $1" test -e "$1"; }
pa() { XDG_RUNTIME_DIR="$sound/run" HOME="$sound" pactl "$@"; }
# The values of the property $1 of the streams playing into the private server: the game's alone.
stream_property() { pa list sink-inputs | sed -n "s/^[[:space:]]*$1 = \"\(.*\)\"\$/\1/p" | sort -u; }
# PipeWire (through pipewire-pulse and WirePlumber) only when asked for with
# VZ_SOUND_DRIVERS="pulseaudio pipewire". A PipeWire server whose session
# manager has not yet set up its sink links no stream: SDL's PipeWire driver
# then waits, without end, inside the game's opening of the sound device, before
# any window (once seen as no first-run box within a minute). The game starts
# here once WirePlumber has made the null sink the default.
for driver in ${VZ_SOUND_DRIVERS:-pulseaudio}; do
  sound="$tmp/sound-$driver"
  mkdir -m 700 "$sound" "$sound/run" "$sound/config" "$sound/player"
  bus=""
  serve sh -c 'exec dbus-daemon --session --nofork --print-address=3 3>bus'
  appears "$sound/bus" && bus=$(head -n 1 "$sound/bus") || fail "no D-Bus session: $(cat "$sound/server.log")"
  case $driver in
    pulseaudio)
      serve pulseaudio --daemonize=no --system=false --exit-idle-time=-1 -n --use-pid-file=no \
        --load=module-null-sink --load="module-native-protocol-unix auth-anonymous=1" ;;
    pipewire)
      # WirePlumber links the game's stream to the sink; pipewire-pulse shows it to pactl, as to a mixer.
      mkdir -p "$sound/config/pipewire/pipewire.conf.d"
      cat >"$sound/config/pipewire/pipewire.conf.d/null-sink.conf" <<'EOF'
context.objects = [
  { factory = adapter
    args = { factory.name = support.null-audio-sink node.name = "null" media.class = "Audio/Sink"
             audio.position = [ FL FR ] object.linger = true } }
]
EOF
      serve pipewire
      appears "$sound/run/pipewire-0" || fail "PipeWire did not start: $(cat "$sound/server.log")"
      serve wireplumber
      serve pipewire-pulse ;;
  esac
  wait_until 10 "the $driver server to answer" pa info >/dev/null 2>&1 || true  # the check below says why
  pa info >/dev/null 2>&1 || fail "no $driver server: $(cat "$sound/server.log")"
  default_sink() { pa info 2>/dev/null | grep -q '^Default Sink: null$'; }
  wait_until 20 "the $driver server's default sink" default_sink ||
    fail "no default sink under $driver: $(pa info 2>&1 | grep -i sink) $(tail -n 5 "$sound/server.log")"
  (cd "$elsewhere" && exec env -u XDG_DATA_HOME -u VZ_HOME HOME="$sound/player" PATH="$prefix/games:$PATH" \
     XDG_RUNTIME_DIR="$sound/run" SDL_AUDIODRIVER="$driver" sh -c "$exec_line" >"$tmp/game.log" 2>&1) &
  game=$!
  box=$(wait_window "Virtual Zibble 2.21" 60) || fail "no first-run box under $driver: $(cat "$tmp/game.log")"
  focus "$box" || fail "the box did not take the focus"
  xdotool key Return
  dialog=$(wait_window "Enter a name for your new pet:" 30) || fail "no name dialog under $driver"
  focus "$dialog" || fail "the name dialog did not take the focus"
  xdotool key ctrl+a
  xdotool type "Hum"
  xdotool key Return  # the intro plays its sounds
  playing() { [ -n "$(stream_property media.name)" ]; }
  wait_until 10 "the game's sound stream" playing || true  # the checks below say what was heard
  streams=$(stream_property media.name)
  apps=$(stream_property application.name)
  [ -n "$streams" ] || fail "under $driver the game played nothing: $(cat "$tmp/game.log")"
  [ "$streams" = "Virtual Zibble" ] || fail "under $driver the mixer names the game's stream $streams"
  [ "$apps" = "Virtual Zibble" ] || fail "under $driver the mixer names the game $apps"
  sleep 3
  close_room
  # Our own volume and mute, heard at the sink: the loudest sample of a start
  # (its splash plays cool.wav) at full volume, at 25% and muted.
  heard=()
  for setting in "volume=100" "volume=25" "muted=true"; do
    mkdir -p "$sound/player/.config/virtual-zibble"
    printf '[sound]\n%s\n' "$setting" >"$sound/player/.config/virtual-zibble/settings.conf"
    XDG_RUNTIME_DIR="$sound/run" HOME="$sound" parec -d null.monitor --raw --format=s16le --rate=44100 \
      --channels=2 >"$sound/heard.raw" 2>>"$sound/server.log" &
    recorder=$!
    servers="$servers $recorder"
    (cd "$elsewhere" && exec env -u XDG_DATA_HOME -u VZ_HOME HOME="$sound/player" XDG_CONFIG_HOME="$sound/player/.config" \
       PATH="$prefix/games:$PATH" XDG_RUNTIME_DIR="$sound/run" SDL_AUDIODRIVER="$driver" sh -c "$exec_line" \
       >"$tmp/game.log" 2>&1) &
    game=$!
    wait_window "Virtual Zibble 2.21" 60 >/dev/null || fail "no room under $driver with $setting: $(cat "$tmp/game.log")"
    sleep 3
    close_room
    kill "$recorder"; wait "$recorder" 2>/dev/null || true
    heard+=("$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$sound/heard.raw" -n stat 2>&1 |
               sed -n 's/^Maximum amplitude: *//p')")
  done
  echo "   loudest sample heard at 100%, 25% and muted: ${heard[*]}"
  awk -v full="${heard[0]}" -v quarter="${heard[1]}" -v muted="${heard[2]}" \
    'BEGIN { exit !(full > 0.1 && quarter > 0.15 * full && quarter < 0.35 * full && muted < 0.001) }' ||
    fail "under $driver the volume and mute are not heard as set: ${heard[*]} at 100%, 25% and muted"
  stop_servers
done

echo "8. a reset answered Yes by mistake, a damaged Stats.TXT and a death, each undone from Options > Restore a backup"
write_stats="$build/tests/vz_write_stats"
# Waits up to $3 seconds for a visible window titled $1 other than the window $2; prints its id.
wait_other() {
  local id
  for _ in $(seq $(($3 * 5))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | tail -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
# Options > Restore a backup in the room $1, the row $2 rows below the newest, and Yes.
restore_backup() {
  local box question
  focus "$1" || fail "the room did not take the focus"
  xdotool key alt+o r
  box=$(wait_window "Restore a backup" 20) || fail "no restore box"
  import -window root "$shots/restore-$3.png"
  focus "$box" || fail "the box did not take the focus"
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
  question=$(wait_other "Virtual Zibble 2.21" "$1" 20) || fail "no question before the restore"
  focus "$question" || fail "the question did not take the focus"
  xdotool key alt+y
  sleep 2
}
weight() { sed -n 2p "$work/Stats.TXT" | tr -d '\r'; }
# Blip back at 9.50 kg (an illness in the seconds it lived may have cost it 0.05).
blip_back() { [ "$(name)" = Blip ] && awk -v w="$(weight)" 'BEGIN { exit !(w >= 9.3 && w <= 9.5) }'; }
name() { sed -n 6p "$work/Stats.TXT" | tr -d '\r'; }
today=$(( $(date +%w) + 1 ))
"$write_stats" "$work/Stats.TXT" 5 9.5 12 60 "$today" Blip

start "$home" "$data"
expect_pet "the start before the mistaken reset"
room=$(wait_window "Virtual Zibble 2.21" 10)
focus "$room" || fail "the room did not take the focus"
xdotool key alt+o s
question=$(wait_other "Virtual Zibble 2.21" "$room" 20) || fail "no reset question"
focus "$question" || fail "the question did not take the focus"
xdotool key alt+y
dialog=$(wait_window "Enter a name for your new pet:" 20) || fail "no name dialog after the reset"
focus "$dialog" || fail "the name dialog did not take the focus"
xdotool key ctrl+a
xdotool type "Oops"
xdotool key Return
sleep 5  # the intro
restore_backup "$room" 0 reset
close_room
blip_back || fail "the reset was not undone: $(name), $(weight) kg"

sed -i '7s/.*/12345\r/' "$work/Stats.TXT"  # a check value that no longer fits the pet
start "$home" "$data"
for box in 1 2; do  # the damage, then the check values
  id=$(wait_window "Virtual Zibble 2.21" 60) || fail "no box for the damaged file: $(cat "$tmp/game.log")"
  focus "$id" || fail "the box did not take the focus"
  xdotool key Return
  wait_until 10 "box $id to close" window_closed "$id" || fail "a box for the damaged file did not close on Return"
done
room=$(wait_window "Virtual Zibble 2.21" 30) || fail "no room after the damaged file"
sleep 3
restore_backup "$room" 0 damaged
close_room
blip_back || fail "the damaged file was not undone: $(name), $(weight) kg"
[ -f "$work/backups/damaged-Stats.TXT" ] || fail "the damaged file was not put aside"

"$write_stats" "$work/Stats.TXT" 0 0 0 0 "$today" Blip  # as a death leaves it
start "$home" "$data"
expect_pet "the start of a dead pet"
room=$(wait_window "Virtual Zibble 2.21" 10)
restore_backup "$room" 1 death  # the newest is the dead pet as it started
close_room
blip_back || fail "the death was not undone: $(name), $(weight) kg"
[ "$(holds "$work")" = "$only_pet" ] || fail "the player's folder holds more than the pet: $(holds "$work")"
n=$(find "$work/backups" -name 'Stats-*.TXT' | wc -l)
[ "$n" -ge 3 ] && [ "$n" -le 24 ] || fail "$n backups"

echo "9. a first start on a full disk says why and leaves nothing; with space again the game has all its media"
if [ "$(id -u)" = 0 ]; then
  full="$tmp/full"; mkdir -p "$full"
  mount -t tmpfs -o size=512k,nr_inodes=64,mode=755 tmpfs "$full" || fail "no tmpfs"
  # Every block and every inode taken, as a full disk leaves no room for a new folder.
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  i=0; while { : >"$full/filler$i"; } 2>/dev/null; do i=$((i + 1)); done
  before=$(ls -A "$full" | wc -l)
  fresh="$tmp/fresh"; mkdir -p "$fresh"
  start "$fresh" "$full"
  box=$(wait_window "Virtual Zibble" 60) || fail "a start on a full disk showed no box: $(cat "$tmp/game.log")"
  grep -q "No space left on device" "$tmp/game.log" || fail "the start on a full disk did not say why: $(cat "$tmp/game.log")"
  import -window root "$shots/3-full-disk.png"
  focus "$box" || fail "the box did not take the focus"
  xdotool key Return
  status=0; wait "$game" || status=$?; game=""
  [ "$status" = 1 ] || fail "a start on a full disk ended with status $status"
  [ "$(ls -A "$full" | wc -l)" = "$before" ] && [ ! -e "$full/virtual-zibble" ] ||
    fail "the start on a full disk left something behind: $(ls -A "$full" | grep -v '^filler')"
  rm -f "$full"/filler*
  start "$fresh" "$full" "$tmp/opened"
  first_run "$prefix" "Zap"
  room=$(wait_window "Virtual Zibble 2.21" 10) || fail "no room"
  focus "$room" || fail "the room did not take the focus"
  xdotool key alt+h c
  wait_window "Virtual Zibble Help" 10 >/dev/null || fail "Help > Contents showed no help"
  wmctrl -c "Virtual Zibble Help" || true
  import -window root "$shots/4-after-the-full-disk.png"
  close_room
  for f in cool.wav intro.avi mumble.wav wallpaper/beach.bmp zibble.hlp; do
    grep -q "openat(.*\"$installed/$f\"" "$tmp/opened" || fail "the game did not read $f where it is installed"
  done
  [ "$(holds "$full/virtual-zibble")" = "$only_pet" ] || fail "the folder holds $(holds "$full/virtual-zibble")"
  umount "$full"; full=""
else
  echo "   skipped: mounting a tmpfs needs root"
fi

echo "10. the Debian package: its files and its dependencies"
(cd "$build" && "$cpack" -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1) || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(find "$tmp/pkg" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "cpack made no .deb: $(cat "$tmp/cpack.log")"
dpkg-deb -c "$deb" | awk '{print $1, $6}' >"$tmp/files"
! awk '{print $2}' "$tmp/files" | grep -v '^\./usr/' | grep -v '^\./$' | grep -q . ||
  fail "files outside /usr: $(awk '{print $2}' "$tmp/files" | grep -v '^\./usr/')"
grep -q '^-rwxr-xr-x \./usr/games/virtual-zibble$' "$tmp/files" || fail "no executable /usr/games/virtual-zibble"
(cd "$prefix" && find . -type f | sed 's|^\./|./usr/|') | while read -r f; do
  grep -q " $f\$" "$tmp/files" || fail "the package lacks $f"
done
[ "$(dpkg-deb -f "$deb" Package)" = virtual-zibble ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$release" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libqt6dbus6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libavformat libavcodec libswscale \
           libjpeg62-turbo fonts-liberation fonts-comic-neue; do
  grep -qE "(^|, )$lib[^ ,]*( |,|\$)" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
grep -qE "(^|, )qt6-wayland( |,|\$)" <<<"$depends, $(dpkg-deb -f "$deb" Recommends)" ||
  fail "the package neither depends on nor recommends qt6-wayland"
# The changelog's newest entry is this version, signed by the package's maintainer.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/virtual-zibble/changelog.gz | gzip -dc >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$release" ] ||
  fail "the changelog's newest entry is $(dpkg-parsechangelog -l "$tmp/changelog" -S Version)"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Maintainer)" = "$(dpkg-deb -f "$deb" Maintainer)" ] ||
  fail "the changelog is signed by $(dpkg-parsechangelog -l "$tmp/changelog" -S Maintainer), not the maintainer"
# What Debian's own checker says: no error; its warnings and notes are printed.
# (As root it first warns that it should not run as root.)
status=0; lintian --display-info --pedantic --fail-on none "$deb" >"$tmp/lintian.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "lintian did not run: $(cat "$tmp/lintian.log")"
sed -n 's/^\([WIP]\): /   lintian \1: /p' "$tmp/lintian.log"
! grep -q '^E: ' "$tmp/lintian.log" || fail "lintian finds errors: $(grep '^E: ' "$tmp/lintian.log")"

echo "11. the package installed, played and removed: the player's folder keeps only the pet"
if [ "$(id -u)" != 0 ]; then
  echo "   skipped: installing a package needs root"
elif dpkg-query -W virtual-zibble >/dev/null 2>&1; then
  echo "   skipped: a virtual-zibble package is installed here already, and is not the test's to remove"
else
  dpkg -i "$deb" >"$tmp/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$tmp/dpkg.log")"
  installed_deb=yes
  player="$tmp/player"; mkdir -p "$player"
  (cd "$elsewhere" && exec env -u XDG_DATA_HOME -u VZ_HOME HOME="$player" /usr/games/virtual-zibble >"$tmp/game.log" 2>&1) &
  game=$!
  first_run /usr "Pip"
  close_room
  echo "   the options of our own, end to end on the installed game:"
  for t in options notify zoom; do
    out=$(bash "$src/tests/e2e/$t.sh" /usr/games/virtual-zibble /usr/share/virtual-zibble "$build/tests/vz_write_stats" 2>&1) ||
      fail "$t on the installed game: $out"
    echo "   $(echo "$out" | tail -n 1)"
  done
  dpkg -r virtual-zibble >"$tmp/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$tmp/dpkg.log")"
  installed_deb=""
  [ ! -e /usr/share/virtual-zibble ] || fail "dpkg -r left /usr/share/virtual-zibble: $(ls -A /usr/share/virtual-zibble)"
  [ "$(holds "$player/.local/share/virtual-zibble")" = "$only_pet" ] ||
    fail "after dpkg -r the player's folder holds $(holds "$player/.local/share/virtual-zibble")"
fi

echo "install test passed"
