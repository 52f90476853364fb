#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build folder, one after the other, and
# prints one line of figures per target.
#
# Usage: run_fuzzers.sh BUILD_DIR WORK_DIR [libFuzzer options...]
#   e.g. run_fuzzers.sh build-fuzz /tmp/fuzz -max_total_time=5
#
# Each target starts from the seeds in tests/fuzz/corpus/<target> and from
# what WORK_DIR/<target> holds, and adds the inputs that reach new code to
# WORK_DIR/<target>. A failing input is saved as WORK_DIR/<target>-crash-...;
# the script then shows the end of the target's log and exits 1 after the
# other targets have run.
set -euo pipefail

build=$(realpath "$1")
work=$(realpath -m "$2")
shift 2
seeds=$(realpath "$(dirname "$0")/corpus")
targets=(word_list_fuzzer storage_fuzzer matchers_fuzzer index_fuzzer cp1250_fuzzer to_cp1250_fuzzer
         ranks_thesaurus_fuzzer)

# Leak checks are on in libFuzzer's runs too; -error_exitcode makes a leak,
# a failed check and a sanitizer report all end the run the same way.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

mkdir -p "$work"
failed=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  log="$work/$target.log"
  start=$SECONDS
  status=0
  "$build/$target" -print_final_stats=1 -artifact_prefix="$work/$target-" "$@" \
    "$work/$target" "$seeds/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
  features=$(grep -o 'ft: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
  corpus=$(find "$work/$target" -type f | wc -l)
  printf '%-18s %8s runs in %5ss (%6s/s), %4s edges covered, %5s features, corpus %5s inputs' \
    "$target" "${runs:-?}" "$((SECONDS - start))" "${rate:-?}" "${cov:-?}" "${features:-?}" "$corpus"
  if [ "$status" -ne 0 ]; then
    printf '  FAILED (exit %s)\n' "$status"
    failed+=("$target")
    tail -n 40 "$log" >&2
    ls "$work/$target-"* 2>/dev/null >&2 || true
  else
    printf '\n'
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (logs and inputs in $work)" >&2
  exit 1
fi
