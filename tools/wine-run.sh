#!/usr/bin/env bash
# Runs a Windows test program under Wine, headless: wine-run.sh PROGRAM.exe [ARGS...]
#
# Wine's exit code alone proves nothing: a Wine that cannot load the program may end
# with 0 without running a line of it. So a test passes only on the program's own word:
#   - a GoogleTest program (the default) must print its summary, every test passed;
#   - any other program names what it prints when it ran in WINE_RUN_PROOF (a regular
#     expression, grep -E), e.g. its last line.
# Listing a GoogleTest program's tests (--gtest_list_tests) must list at least one.
#
# The Wine prefix is $WINEPREFIX. For a 32-bit program, $START_PROBE (a 32-bit program
# that prints a token) runs first; without the token, 32-bit programs cannot start on
# this machine, and the test is reported as skipped (exit 77) with the reason.
set -uo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
here=$(dirname "$0")
source "$here/wine-env.sh"
program=$1

# The machine field of the PE header: 014c is x86, 8664 is x64.
pe=$(od -An -t u4 -j 60 -N 4 "$program" | tr -d ' ')
machine=$(od -An -t x2 -j $((pe + 4)) -N 2 "$program" | tr -d ' ')
if [ "$machine" = 014c ]; then
  probe=${START_PROBE:?START_PROBE must name the 32-bit start probe}
  [ -f "$probe" ] || { echo "the 32-bit start probe $probe is missing" >&2; exit 1; }
  said=$("$WINE" "$probe" 2>&1 </dev/null)
  if ! grep -qF "$START_PROBE_TOKEN" <<<"$said"; then
    if [ -n "${WINE32_ERROR:-}" ]; then
      echo "SKIPPED: $WINE32_ERROR"
    else
      echo "SKIPPED: the 32-bit start probe did not run; $WINE said: $(echo "$said" | tr -s '\n' ' ' | cut -c1-300)"
    fi
    exit 77
  fi
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$WINE" "$@" 2>&1 | tee "$out"
rc=${PIPESTATUS[0]}
[ "$rc" -eq 0 ] || exit "$rc"

if [[ " ${*:2} " == *" --gtest_list_tests "* ]]; then
  grep -qE '^[A-Za-z_]' "$out" && exit 0
  echo "wine-run.sh: $(basename "$program") listed no tests" >&2
  exit 1
fi
if [ -n "${WINE_RUN_PROOF:-}" ]; then
  grep -qE "$WINE_RUN_PROOF" "$out" && exit 0
  echo "wine-run.sh: $(basename "$program") ended with 0 but never printed /$WINE_RUN_PROOF/: it did not run" >&2
  exit 1
fi
# GoogleTest's summary: "[==========] N tests from M test suites ran." and
# "[  PASSED  ] N tests.", N at least 1, and no failed test.
ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$out" | tail -n1)
passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$out" | tail -n1)
if [ -n "$ran" ] && [ "$ran" -gt 0 ] && [ "$passed" = "$ran" ] && ! grep -q '^\[  FAILED  \]' "$out"; then
  exit 0
fi
echo "wine-run.sh: $(basename "$program") ended with 0 without GoogleTest's summary of passed tests: it did not run" >&2
exit 1
