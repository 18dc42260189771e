#!/usr/bin/env bash
# Runs a command on a virtual X screen of 192 dpi, told to the programs as a desktop
# tells them (Xft.dpi), so that Qt scales by 2. The server picks a free display number
# itself (-displayfd), so runs side by side never meet on one; -noreset keeps the
# resource when the client that set it leaves.
# usage: on_192dpi_screen.sh COMMAND [ARGUMENT...]
set -euo pipefail
work=$(mktemp -d)
server=
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
Xvfb -displayfd 3 -screen 0 1920x1200x24 -dpi 192 -noreset -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
echo "Xft.dpi: 192" | xrdb -nocpp -merge
"$@"
