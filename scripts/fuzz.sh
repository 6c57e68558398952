#!/usr/bin/env bash
# Runs each fuzz target of build-fuzz for SECONDS (default 60), starting from
# the kept corpus in tests/fuzz/corpus. New inputs go to build-fuzz/corpus;
# a crash, hang, leak or sanitizer report is written to build-fuzz/artifacts
# and fails the run. With MERGE=1 the inputs found are merged, minimized, into
# build-fuzz/merged/TARGET, to be copied into the kept corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd)
fuzz=$root/build-fuzz
mkdir -p "$fuzz/artifacts"
for target in session image script; do
  work=$fuzz/corpus/$target
  mkdir -p "$work"
  cp -n "$root/tests/fuzz/corpus/$target/"* "$work/" 2>/dev/null || true
  echo "fuzz_$target: ${seconds}s"
  "$fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/" "$work" 2>"$fuzz/fuzz_$target.log" \
    || { tail -n 60 "$fuzz/fuzz_$target.log"; exit 1; }
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$fuzz/fuzz_$target.log" || true
  if [ "${MERGE:-0}" = 1 ]; then
    mkdir -p "$fuzz/merged/$target"
    cp -n "$root/tests/fuzz/corpus/$target/"* "$fuzz/merged/$target/" 2>/dev/null || true
    "$fuzz/fuzz_$target" -merge=1 -timeout=30 -max_len=8192 "$fuzz/merged/$target" "$work" 2>>"$fuzz/fuzz_$target.log"
  fi
done
