#!/usr/bin/env bash
# Starts the simulator under a virtual X server and saves a picture of its window.
# Usage: scripts/screenshot.sh BUILD_DIR OUT.png [xdotool commands run before the picture]
set -euo pipefail
build=$1
out=$2
shift 2
actions=${1:-}
export GRYX_BIN="$build/src/gryx" GRYX_OUT="$out" GRYX_ACTIONS="$actions"
bash "$(dirname "$0")/xvfb.sh" bash -c '
  "$GRYX_BIN" & pid=$!
  for _ in $(seq 100); do
    win=$(xdotool search --name "Gryx simulator" 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 1
  if [ -n "$GRYX_ACTIONS" ]; then eval "$GRYX_ACTIONS"; fi
  import -window "$win" "$GRYX_OUT"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
'
