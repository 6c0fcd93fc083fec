#!/usr/bin/env bash
# The whole lap of the ring on the practice game, from F11 back to the arena
# with every chore, at the player's own pace (the screen tests play it with
# the chores' clock twice as fast). Prints the lap's time, threads and memory.
# Usage:
#   bench/practice_lap.sh [build] [pace]   (default build, pace 1)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-$here/../build}")
export CHENFAN_TEST_PACE="${2:-1}"
export CHENFAN_MEASURE=1
echo "pace $CHENFAN_TEST_PACE"
"$here/../tests/xvfb/run.sh" "$build/practice_xvfb_tests" --gtest_filter='*OneLapOfTheRing*' 2>&1 |
  grep -E '^measure: |^\[  (PASSED|FAILED) '
