# The notification server of a test's private D-Bus session (sourced).

# Starts dunst with the configuration $1, its output in $2, and waits until it
# holds the notifications name; sets notifier. It draws on the X11 display even
# under Wayland. The name is asked for without activation, which would start a
# second server.
start_notifier() {
  env -u WAYLAND_DISPLAY dunst -config "$1" >"$2" 2>&1 &
  notifier=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q true && return 0
    sleep 0.1
  done
  return 1
}
