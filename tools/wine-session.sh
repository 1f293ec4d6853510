#!/usr/bin/env bash
# Starts or stops the Wine server of the Windows tests' prefix, around ctest:
#   wine-session.sh start PREFIX [PROBE32]  |  wine-session.sh stop PREFIX
#
# Started here, persistent and with its output sent away, the server and Wine's own
# services live outside ctest. Started by the first test instead, they would inherit
# that test's output pipe and keep ctest waiting, and every cold start would cost
# seconds. The first start also creates the prefix, which takes a while once.
# With PROBE32 (a 32-bit program that only returns 0), start says once whether 32-bit
# programs start here; where they do not, the x86 tests are reported as skipped.
set -euo pipefail
action=$1
WINEPREFIX=$(realpath -m "$2")
source "$(dirname "$0")/wine-env.sh"
log="$WINEPREFIX.log"
case $action in
  start)
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1 || true  # fails when one already runs
    if ! "$WINE" wineboot </dev/null >"$log" 2>&1; then
      echo "wineboot failed for the Wine prefix $WINEPREFIX:" >&2
      cat "$log" >&2
      exit 1
    fi
    if [ -n "${3:-}" ] && ! grep -qF "$START_PROBE_TOKEN" <<<"$("$WINE" "$3" </dev/null 2>&1)"; then
      echo "Note: 32-bit Windows programs do not start on this machine, so the x86 tests that run a"
      echo "program are reported as skipped: ${WINE32_ERROR:-the 32-bit start probe did not run}."
    fi
    ;;
  stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
