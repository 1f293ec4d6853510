#!/usr/bin/env bash
# Sanitizer build of the conversion library: builds it with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the library tests there, then fuzzes fQuorrin.
# Usage: tools/fuzz.sh [SECONDS]   (default 30). Builds in $FUZZ_BUILD, or build-fuzz.
set -euo pipefail
seconds=${1:-30}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$top/build-fuzz}
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DLIBRARY_ONLY=ON -DBRONTEL_LIBFUZZER=ON >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target brontel_tests brontel_fuzz

echo "=== library tests with AddressSanitizer and UndefinedBehaviorSanitizer"
if ! "$build/bin/brontel_tests" >"$build/tests.log" 2>&1; then
  cat "$build/tests.log"
  exit 1
fi
grep -E '^\[  PASSED  \]' "$build/tests.log"

echo "=== fuzzing fQuorrin for ${seconds} s"
mkdir -p "$build/fuzz-corpus"
log=$build/fuzz.log
if ! "$build/bin/brontel_fuzz" -max_total_time="$seconds" -max_len=256 \
    -dict="$top/fuzz/brontel.dict" -print_final_stats=1 -artifact_prefix="$build/" \
    "$build/fuzz-corpus" "$top/fuzz/corpus" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "fuzzing found a fault; the input that shows it is saved as $build/crash-*"
  exit 1
fi
grep -E '^(Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb))' "$log"
