#!/usr/bin/env bash
# Runs every benchmark program of a build: `tools/bench.sh BUILD_DIR`.
set -euo pipefail
build=${1:-build}
shopt -s nullglob
# Qt wants a private runtime folder; without one it warns at every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
found=0
for b in "$build"/bin/*_bench; do
  [ -x "$b" ] || continue
  found=1
  echo "=== $(basename "$b")"
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b"
done
[ $found -eq 1 ] || { echo "no benchmark programs in $build/bin"; exit 1; }
