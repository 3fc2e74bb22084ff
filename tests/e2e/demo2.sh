#!/usr/bin/env bash
# End to end in a real window: start the program under Xvfb, click "fast" and "demo 2", wait for
# the figure to end, check from a screenshot that the carriage stands at (5, -31) with a trace on
# the paper, then close the window and check the exit status.
set -euo pipefail
gryx=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GRYX="$gryx" TOOL="$tool" WORK="$work" WINDOW_SH="$(dirname "$0")/../../scripts/window.sh"
# The other tests run on the offscreen platform; this one needs the real X11 one.
export QT_QPA_PLATFORM=xcb

bash "$(dirname "$0")/../../scripts/xvfb.sh" bash -c '
  set -euo pipefail
  . "$WINDOW_SH"
  start_window "$GRYX"
  sleep 1
  click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
  click 1048 259   # fast
  click 1037 88    # demo 2
  last=""
  for i in $(seq 200); do
    sleep 2
    import -window "$win" "$WORK/shot.png"
    now=$("$TOOL" carriage "$WORK/shot.png" || true)
    echo "poll $i: carriage and trace pixels: $now"
    set -- $now
    if [ "${1:-}" = 5 ] && [ "${2:-}" = -31 ] && [ "$now" = "$last" ]; then break; fi
    last=$now
  done
  set -- $now
  [ "$1" = 5 ] && [ "$2" = -31 ] || { echo "carriage not at (5, -31)"; exit 1; }
  [ "$3" -gt 2000 ] || { echo "no trace on the paper"; exit 1; }
  close_window "$TOOL"
'
echo "1 passed, 0 failed"
