#!/usr/bin/env bash
# Sanitizer build of the conversion library and the run core: builds them with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (with float division by zero), runs
# both test suites there, then fuzzes fQuorrin and the run core (a practice file's
# bytes: the reader, the code page, a whole run), each for half of the time.
# Usage: tools/fuzz.sh [SECONDS]   (default 30). Builds the preset fuzz, in build-fuzz.
set -euo pipefail
seconds=${1:-30}
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-fuzz

cd "$top"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-2}"

for suite in brontel_tests core_tests; do
  echo "=== $suite with AddressSanitizer and UndefinedBehaviorSanitizer"
  if ! "$build/bin/$suite" >"$build/$suite.log" 2>&1; then
    cat "$build/$suite.log"
    exit 1
  fi
  grep -E '^\[  PASSED  \]' "$build/$suite.log"
done

# fuzz TARGET WHAT SECONDS MAX_LEN DICT CORPUS
fuzz() {
  local target=$1 what=$2 time=$3 max_len=$4 dict=$5 corpus=$6
  echo "=== fuzzing $what for ${time} s"
  mkdir -p "$build/$target-corpus"
  local log=$build/$target.log
  if ! "$build/bin/$target" -max_total_time="$time" -max_len="$max_len" \
      -dict="$dict" -print_final_stats=1 -artifact_prefix="$build/$target-" \
      "$build/$target-corpus" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzzing found a fault; the input that shows it is saved as $build/$target-crash-*"
    exit 1
  fi
  grep -E '^(Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb))' "$log"
}

half=$(( (seconds + 1) / 2 ))
fuzz brontel_fuzz fQuorrin "$half" 256 "$top/fuzz/brontel.dict" "$top/fuzz/corpus"
fuzz core_fuzz "the run core's reader, code page and run" "$half" 4096 "$top/fuzz/core.dict" "$top/fuzz/core-corpus"
