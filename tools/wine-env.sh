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
if [ -z "${WINE:-}" ]; then
  WINE=wine
  if [ -x /usr/lib/wine/wine64 ] && ! WINE32_ERROR=$(/usr/lib/wine/wine --version 2>&1); then
    WINE=/usr/lib/wine/wine64
  fi
fi
if [ "$(basename "$WINE")" = wine64 ]; then
  export WINELOADER=${WINELOADER:-$WINE}
fi
export WINE
# The token start_probe.exe prints: the proof that a program of its kind started.
START_PROBE_TOKEN='tarnwick-start-probe: ran'
