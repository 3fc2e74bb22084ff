#!/usr/bin/env bash
# Runs every benchmark program of a build folder: on Qt's offscreen platform, except WindowBench,
# which needs a real X11 display and runs under a virtual X server of its own.
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
shopt -s nullglob
for b in "$build"/bench/*; do
  if [ -x "$b" ] && [ -f "$b" ] && [ "$(basename "$b")" != WindowBench ]; then
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen "$b"
  fi
done
if [ -x "$build/bench/WindowBench" ]; then
  echo "== WindowBench"
  if command -v Xvfb >/dev/null; then
    QT_QPA_PLATFORM=xcb bash "$here/xvfb.sh" "$build/bench/WindowBench"
  else
    echo "skipped: Xvfb is not installed (scripts/setup.sh installs it)"
  fi
fi
