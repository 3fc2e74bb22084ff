#!/usr/bin/env bash
# Runs a command under a virtual X server of its own. Xvfb picks a free display itself
# (-displayfd), so that several of these can start at the same moment. The command finds the
# server's process id in XVFB_PID.
# Usage: scripts/xvfb.sh COMMAND [ARGS...]; XVFB_SCREEN sets the screen (default 1920x1080x24).
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
export XVFB_PID=$xvfb  # for a benchmark that reads the server's CPU time
"$@"
