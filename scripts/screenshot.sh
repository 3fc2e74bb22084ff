#!/usr/bin/env bash
# Starts the simulator under a virtual X server and saves a picture of its window.
# Usage: scripts/screenshot.sh BUILD_DIR OUT.png [xdotool commands run before the picture
#        [arguments of the program]], e.g. a drawing to plot
set -euo pipefail
build=$1
out=$2
shift 2
actions=${1:-}
shift || true
export GRYX_BIN="$build/src/gryx" GRYX_OUT="$out" GRYX_ACTIONS="$actions" WINDOW_SH="$(dirname "$0")/window.sh"
bash "$(dirname "$0")/xvfb.sh" bash -c '
  set -euo pipefail
  . "$WINDOW_SH"
  start_window "$GRYX_BIN" "$@"
  sleep 1
  if [ -n "$GRYX_ACTIONS" ]; then eval "$GRYX_ACTIONS"; fi
  import -window "$win" "$GRYX_OUT"
' screenshot "$@"
