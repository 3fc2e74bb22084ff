#!/usr/bin/env bash
# The program under Xvfb with a screen of the given size: the window must open with its top-left
# at the given place and lie within the screen. Without a window manager the frame is the client
# area. Usage: window_on_screen.sh GRYX E2E_TOOL WIDTHxHEIGHT X Y
set -euo pipefail
export GRYX=$1 TOOL=$2 SCREEN_W=${3%x*} SCREEN_H=${3#*x} WANT_X=$4 WANT_Y=$5
export XVFB_SCREEN="${3}x24" QT_QPA_PLATFORM=xcb WINDOW_SH="$(dirname "$0")/../../scripts/window.sh"

bash "$(dirname "$0")/../../scripts/xvfb.sh" bash -c '
  set -euo pipefail
  . "$WINDOW_SH"
  start_window "$GRYX"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"   # sets X, Y, WIDTH, HEIGHT
  echo "screen ${SCREEN_W}x${SCREEN_H}: window at ($X, $Y), ${WIDTH}x${HEIGHT}"
  [ "$X" = "$WANT_X" ] && [ "$Y" = "$WANT_Y" ] || { echo "expected ($WANT_X, $WANT_Y)"; exit 1; }
  [ $((X + WIDTH)) -le "$SCREEN_W" ] || { echo "window runs off the right edge"; exit 1; }
  [ $((Y + HEIGHT)) -le "$SCREEN_H" ] || { echo "window runs off the bottom edge"; exit 1; }
  close_window "$TOOL"
'
echo "1 passed, 0 failed"
