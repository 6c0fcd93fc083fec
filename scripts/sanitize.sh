#!/usr/bin/env bash
# Builds the logic libraries and their tests (no Qt) with sanitizers and runs
# the tests:
#   scripts/sanitize.sh address [ctest args]   AddressSanitizer + UndefinedBehaviorSanitizer, in build-asan
#   scripts/sanitize.sh thread [ctest args]    ThreadSanitizer, in build-tsan
# Any finding fails its test with the sanitizer's report in the output.
# Without ctest arguments every logic test runs but the eight-hour soak
# (LongRun), which takes 20 to 30 minutes under a sanitizer; run it with
#   scripts/sanitize.sh address -R LongRun --timeout 3600
# JOBS=N limits the build and the test run to N at a time (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

kind=${1:-address}
[ $# -gt 0 ] && shift
case "$kind" in
  address) dir=build-asan ;;
  thread) dir=build-tsan ;;
  *) echo "usage: $0 [address|thread] [ctest args]" >&2; exit 2 ;;
esac

# GCC brings the sanitizer run-times (libasan, libubsan, libtsan).
./scripts/install-missing.sh g++ cmake ninja-build libgtest-dev libbenchmark-dev

jobs=${JOBS:-$(nproc)}
if [ ! -f "$dir/build.ninja" ]; then
  # Debug: with ASan the -O2 build costs more than its faster tests save
  # (measured on two cores: build and tests 4.7 CPU minutes at -O0, 8.7 at -O2).
  cmake -S . -B "$dir" -G Ninja -DBUILD_APP=OFF -DCMAKE_BUILD_TYPE=Debug -DCHENFAN_SANITIZE="$kind"
fi
cmake --build "$dir" --target unit_tests -- -j"$jobs"

# Stop at the first finding of any kind, with a full stack.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
if [ -f tests/tsan.supp ]; then TSAN_OPTIONS+=":suppressions=$root/tests/tsan.supp"; fi

args=("$@")
[ ${#args[@]} -eq 0 ] && args=(-E '^LongRun[.]')
cd "$dir"
ctest --output-on-failure --timeout 600 -L unit -j"$jobs" "${args[@]}"
