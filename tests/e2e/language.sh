#!/usr/bin/env bash
# The installed game on a German desktop: `cmake --install` into a temporary
# prefix, then the accessibility run's German play on the installed program.
# Usage: language.sh BUILD_DIR SOURCE_DIR CMAKE WRITE_STATS_BINARY
set -euo pipefail
build="$1"; src="$2"; cmake="$3"; write_stats="$4"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$cmake" --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" ||
  { echo "language FAILED: install: $(cat "$tmp/install.log")"; exit 1; }
game="$(find "$tmp/prefix" -type f -name VirtualZibble -perm -u+x | head -n 1)"
[ -n "$game" ] || { echo "language FAILED: no installed game in $tmp/prefix"; exit 1; }
bash "$src/tests/a11y/run.sh" "$game" "$tmp/prefix/share/virtual-zibble" "$write_stats" german "$src"
