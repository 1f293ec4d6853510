#!/usr/bin/env bash
# Runs a Windows program under Wine, headless: wine-run.sh PROGRAM.exe [ARGS...]
#
# The Wine prefix is $WINEPREFIX (the cross build's own). For a 32-bit program,
# $START_PROBE (a 32-bit program that only returns 0) is started first; if it does not
# run, 32-bit programs cannot start on this machine, and the test is reported as
# skipped (exit 77) with the reason instead of failing.
set -uo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
source "$(dirname "$0")/wine-env.sh"
program=$1

# The machine field of the PE header: 014c is x86, 8664 is x64.
pe=$(od -An -t u4 -j 60 -N 4 "$program" | tr -d ' ')
machine=$(od -An -t x2 -j $((pe + 4)) -N 2 "$program" | tr -d ' ')
if [ "$machine" = 014c ]; then
  probe=${START_PROBE:?START_PROBE must name the 32-bit start probe}
  [ -f "$probe" ] || { echo "the 32-bit start probe $probe is missing" >&2; exit 1; }
  if ! why=$(wine "$probe" 2>&1); then
    echo "SKIPPED: a 32-bit Windows program does not start on this machine, so $(basename "$program") cannot run."
    echo "  Wine said: $(echo "$why" | tr -s '\n' ' ' | cut -c1-300)"
    echo "  32-bit programs need Debian's wine32 (i386 architecture) and a kernel that runs 32-bit code."
    echo "  The x86 build of Brontel.dll and its static export check (x86.brontel_exports) still ran."
    exit 77
  fi
fi
exec wine "$@"
