#!/usr/bin/env bash
# Runs every benchmark program of a build, and the keystroke benchmark of the 64-bit
# Brontel.dll under Wine when its cross build is there:
#   tools/bench.sh BUILD_DIR [WINDOWS_BUILD_DIR]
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

# The display font against standard shaping on its measured words (its bar is a test).
if [ -x "$build/bin/sorvane_measure" ]; then
  echo "=== sorvane_measure (Sorvane against Noto Sans Mongolian, the measured words)"
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/sorvane_measure" --brief
fi

windows=${2:-build-windows}
here=$(cd "$(dirname "$0")" && pwd)
for b in "$windows"/x64/bin/*_bench.exe; do
  echo "=== $(basename "$b") (64-bit Windows, under Wine)"
  bash "$here/wine-session.sh" start "$windows/wineprefix"
  WINEPREFIX=$(realpath "$windows/wineprefix") WINE_RUN_PROOF=" per call" bash "$here/wine-run.sh" "$b"
  bash "$here/wine-session.sh" stop "$windows/wineprefix"
done

# Key to pixel, Windows edition under Wine against the Linux edition, on X screens.
if [ -x "$build/bin/Tarnwick" ] && [ -f "$windows/x64/bin/Tarnwick.exe" ]; then
  echo "=== key_to_pixel (Tarnwick.exe under Wine and the Linux Tarnwick, on Xvfb)"
  /usr/bin/python3 "$here/../bench/win32/key_to_pixel.py" --windows-bin "$windows/x64/bin" \
    --linux-program "$build/bin/Tarnwick"
fi
