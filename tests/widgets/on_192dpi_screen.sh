#!/usr/bin/env bash
# Runs a command on a virtual X screen of 192 dpi, told to the programs as a desktop
# tells them (Xft.dpi), so that Qt scales by 2. -noreset keeps the resource when the
# client that set it leaves.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1920x1200x24 -dpi 192 -noreset" bash -c '
  echo "Xft.dpi: 192" | xrdb -nocpp -merge
  exec "$@"' on_192dpi_screen "$@"
