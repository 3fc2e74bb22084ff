#!/usr/bin/env bash
# End to end in a real window: closed as a window manager's close button closes it (WM_DELETE_WINDOW)
# while a drawing plots, the program ends the plot after the step in progress and exits with status
# 0 within a few seconds, where the plot had some 12 s left to run.
set -euo pipefail
gryx=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 600 steps a side once fitted: 2400 pen-down steps, 12 s at medium.
printf 'G0 X0 Y0\nG1 X10 Y0\nG1 X10 Y10\nG1 X0 Y10\nG1 X0 Y0\n' >"$work/square.gcode"
export GRYX="$gryx" TOOL="$tool" WORK="$work" WINDOW_SH="$(dirname "$0")/../../scripts/window.sh"
export QT_QPA_PLATFORM=xcb

bash "$(dirname "$0")/../../scripts/xvfb.sh" bash -c '
  set -euo pipefail
  . "$WINDOW_SH"
  start_window "$GRYX" "$WORK/square.gcode"
  for _ in $(seq 50); do
    case "$(xdotool getwindowname "$win")" in *" left") break ;; esac
    sleep 0.1
  done
  echo "caption: $(xdotool getwindowname "$win")"
  case "$(xdotool getwindowname "$win")" in *" left") ;; *) echo "no plot running"; exit 1 ;; esac
  sleep 1
  t0=$(date +%s%N)
  "$TOOL" close "$win"
  status=0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { echo "still running 5 s after the close"; exit 1; }
  wait "$pid" || status=$?
  trap - EXIT
  echo "ended $(( ($(date +%s%N) - t0) / 1000000 )) ms after the close, exit status $status"
  [ "$status" -eq 0 ]
'
echo "1 passed, 0 failed"
