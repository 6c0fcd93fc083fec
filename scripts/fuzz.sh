#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/) with clang in build-fuzz and runs
# each for a while on a copy of its seed corpus (tests/fuzz/corpus/<target>/):
#   scripts/fuzz.sh [seconds] [target...]   default: 600 s each, every target
# Prints each target's executions and whether it found anything. A finding (a
# crash, a broken property, a leak, a timeout, running out of memory) is kept
# in build-fuzz/runs/<target>/findings/ and makes the script fail; replay one
# with build-fuzz/tests/fuzz/<target> FILE.
# FUZZ_JOBS=2 runs two targets at a time; JOBS=N limits the build.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(ini_fuzz bmp_fuzz notice_fuzz gbk_fuzz settings_fuzz)
fi

# Debian 12's clang is clang 14; libFuzzer and the sanitizers' run-times come
# with its compiler-rt package.
./scripts/install-missing.sh clang libclang-rt-dev cmake ninja-build libgtest-dev libbenchmark-dev

if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DBUILD_APP=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHENFAN_FUZZ=ON
fi
cmake --build build-fuzz --target "${targets[@]}" -- -j"${JOBS:-$(nproc)}"

# One target for `seconds` on a fresh copy of its seeds; leaves its summary
# line in runs/<target>/summary.
run_target() {
  local target=$1 work=build-fuzz/runs/$1
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  cp tests/fuzz/corpus/"$target"/* "$work/corpus/"
  local seeds
  seeds=$(ls "$work/corpus" | wc -l)
  local status=0
  build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" >"$work/log" 2>&1 || status=$?
  local execs found
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  found=$(ls "$work/findings")
  if [ "$status" -eq 0 ] && [ -z "$found" ]; then
    printf '%-14s %12s executions in %ss, corpus %s -> %s inputs, nothing found\n' \
      "$target" "${execs:-?}" "$seconds" "$seeds" "$(ls "$work/corpus" | wc -l)" >"$work/summary"
  else
    printf '%-14s %12s executions, FOUND (exit %s): %s; log %s\n' "$target" "${execs:-?}" \
      "$status" "$(echo "$found" | tr '\n' ' ')" "$work/log" >"$work/summary"
  fi
}

jobs=${FUZZ_JOBS:-1}
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  echo "fuzzing $target for ${seconds}s"
  run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  cat "build-fuzz/runs/$target/summary"
  grep -q FOUND "build-fuzz/runs/$target/summary" && failed=1
done
exit "$failed"
