#!/usr/bin/env bash
# Starts the tutor from a build folder: `tools/run-tutor.sh BUILD_DIR`.
# Without a display (no DISPLAY, no WAYLAND_DISPLAY) it runs under a virtual X server.
set -euo pipefail
build=${1:-build}
prog="$build/bin/Tarnwick"
[ -x "$prog" ] || { echo "no tutor program at $prog: build first (make build)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running under xvfb-run." >&2
  exec xvfb-run -a "$prog"
fi
exec "$prog"
