# Sourced by the Wine scripts: a headless Wine in the prefix named by WINEPREFIX, quiet,
# without the Mono and Gecko installers, and without a window whatever the session has
# (WINE_DISPLAY names the X screen of a test that has one).
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=${WINE_DISPLAY:-}
unset WAYLAND_DISPLAY
# WINE names the Wine that runs the programs. Debian's wine starts its 32-bit loader
# whenever wine32 is installed, and that loader cannot start where the kernel runs no
# 32-bit code (then no program starts at all); there the 64-bit loader runs them, and a
# 32-bit program does not start, which the start probe tells.
# The loaders are WINE32_LOADER and WINE64_LOADER (Debian's by default).
WINE32_LOADER=${WINE32_LOADER:-/usr/lib/wine/wine}
WINE64_LOADER=${WINE64_LOADER:-/usr/lib/wine/wine64}

# Prints why the 32-bit loader cannot run here, and nothing when it runs: it must end
# with 0 and name its version ("wine-8.0 ..."), as a loader that started does.
wine32_cause() {
  if [ ! -e "$WINE32_LOADER" ]; then
    echo "there is no 32-bit Wine: $WINE32_LOADER is missing"
    return
  fi
  local said rc=0
  said=$("$WINE32_LOADER" --version 2>&1 </dev/null) || rc=$?
  said=$(tr -s '\n' ' ' <<<"$said" | cut -c1-200)
  said=${said% }
  said=$(sed 's/^.*: line [0-9]*: //' <<<"$said")   # bash's own "FILE: line N: " before its error
  if [ "$rc" -eq 0 ] && [[ $said == wine-* ]]; then
    return
  fi
  if [ "$rc" -eq 126 ] && [[ $said == *"Exec format error"* || $said == *"cannot execute"* ]]; then
    echo "the kernel does not run the 32-bit Wine: $said"
  else
    echo "the 32-bit Wine does not start ($WINE32_LOADER --version ended with $rc): ${said:-no output}"
  fi
}
WINE32_ERROR=$(wine32_cause)
if [ -z "${WINE:-}" ]; then
  WINE=wine
  if [ -n "$WINE32_ERROR" ] && [ -x "$WINE64_LOADER" ]; then
    WINE=$WINE64_LOADER
  fi
fi
if [ "$(basename "$WINE")" = wine64 ]; then
  export WINELOADER=${WINELOADER:-$WINE}
fi
export WINE
# The token start_probe.exe prints: the proof that a program of its kind started.
START_PROBE_TOKEN='tarnwick-start-probe: ran'
