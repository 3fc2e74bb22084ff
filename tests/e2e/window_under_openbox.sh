#!/usr/bin/env bash
# The program under Xvfb with openbox on a screen shorter than the window: the whole frame, title
# bar and borders as openbox draws them, lies on the screen; scrolled with the wheel, the window
# shows the foot of the form (the ring under the machine picture, the readouts' box) at its own
# pixels; and it can be resized. Usage: window_under_openbox.sh GRYX E2E_TOOL WIDTHxHEIGHT
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GRYX=$1 TOOL=$2 WORK="$work" SCREEN_W=${3%x*} SCREEN_H=${3#*x}
export XVFB_SCREEN="${3}x24" QT_QPA_PLATFORM=xcb WINDOW_SH="$(dirname "$0")/../../scripts/window.sh"

bash "$(dirname "$0")/../../scripts/xvfb.sh" bash -c '
  set -euo pipefail
  . "$WINDOW_SH"
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  start_window "$GRYX"
  trap "kill $pid $wm 2>/dev/null || true" EXIT

  # The client area on the screen and the frame round it, once the window has settled in its frame.
  measure() {
    eval "$(xwininfo -id "$win" | sed -n "s/^ *Absolute upper-left X: *\(-\?[0-9]*\)/X=\1/p;
      s/^ *Absolute upper-left Y: *\(-\?[0-9]*\)/Y=\1/p; s/^ *Width: *\([0-9]*\)/W=\1/p;
      s/^ *Height: *\([0-9]*\)/H=\1/p")"
    read -r L R T B < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n "s/.*= *//p" | tr -d ,)
  }
  last=""
  for _ in $(seq 50); do
    sleep 0.2
    measure
    now="$X $Y $W $H ${L:-} ${R:-} ${T:-} ${B:-}"
    [ -n "${T:-}" ] && [ "$now" = "$last" ] && break
    last=$now
  done
  fx=$((X - L)) fy=$((Y - T)) fw=$((W + L + R)) fh=$((H + T + B))
  echo "screen ${SCREEN_W}x${SCREEN_H}: client ${W}x${H} at ($X, $Y), frame ${fw}x${fh} at ($fx, $fy) (title bar $T)"
  [ "$T" -gt 0 ] || { echo "no title bar measured"; exit 1; }
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] || { echo "the frame starts off the screen"; exit 1; }
  [ $((fx + fw)) -le "$SCREEN_W" ] && [ $((fy + fh)) -le "$SCREEN_H" ] ||
    { echo "the frame runs off the screen"; exit 1; }
  [ "$W" -ge 1083 ] || { echo "the form is not shown at its whole width"; exit 1; }

  # Form pixels as the window shows them, the form scrolled up by $1 rows.
  pixel() { "$TOOL" pixel "$WORK/shot.png" "$2" $(($3 - $1)); }
  expect() {  # expect SCROLLED X Y COLOUR WHAT
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || { echo "$5: form pixel ($2, $3) is $got, not $4"; exit 1; }
  }
  import -window "$win" "$WORK/shot.png"
  expect 0 500 7 808080 "at the start, the ring over the machine picture"

  xdotool mousemove --window "$win" 450 300
  for _ in $(seq 20); do xdotool click 5; sleep 0.05; done
  sleep 0.5
  import -window "$win" "$WORK/shot.png"
  off=$((958 - H))
  expect $off 500 949 808080 "scrolled to the end, the ring under the machine picture"
  expect $off 500 950 f0f0f0 "scrolled to the end, the form below that ring"
  expect $off 1021 826 808080 "scrolled to the end, the readouts box'"'"'s ring"
  echo "scrolled by $off rows: the foot of the form shows"

  xdotool windowsize "$win" 900 500
  sleep 0.5
  measure
  [ "$W" = 900 ] && [ "$H" = 500 ] || { echo "not resized: ${W}x${H}"; exit 1; }
  echo "resized to ${W}x${H}"
  close_window "$TOOL"
  kill $wm
'
echo "1 passed, 0 failed"
