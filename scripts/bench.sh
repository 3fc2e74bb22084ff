#!/usr/bin/env bash
# Runs every benchmark program of a build folder: on Qt's offscreen platform, except WindowBench
# and FullSpeedBench, which need a real X11 display and run under a virtual X server of their own.
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
shopt -s nullglob
for b in "$build"/bench/*; do
  if [ -x "$b" ] && [ -f "$b" ] && [ "$(basename "$b")" != WindowBench ] && [ "$(basename "$b")" != FullSpeedBench ]; then
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen "$b"
  fi
done
for name in WindowBench FullSpeedBench; do
  [ -x "$build/bench/$name" ] || continue
  echo "== $name"
  if command -v Xvfb >/dev/null; then
    QT_QPA_PLATFORM=xcb bash "$here/xvfb.sh" "$build/bench/$name"
  else
    echo "skipped: Xvfb is not installed (scripts/setup.sh installs it)"
  fi
done
