# Sourced by the Wine scripts: a headless Wine in the prefix named by WINEPREFIX, quiet,
# without the Mono and Gecko installers, and without a window whatever the session has.
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=
unset WAYLAND_DISPLAY
