#!/usr/bin/env bash
# The figures the screen tests take on the way (GO to the bind, F11 to a
# chore's hand-over, a whole lap with its threads and memory, an event's
# interruption, map grinding, the crop tool, the label sheet), printed as "measure: ..." lines
# only under CHENFAN_MEASURE. Runs the screen test programs once each on a
# private X server and lists the figures. Usage:
#   bench/screen_figures.sh [build]   (default build; gtest filters via GTEST_FILTER)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-$here/../build}")
export CHENFAN_MEASURE=1
status=0
# The real program for the tests that start it, as ctest names it.
export CHENFAN_BINARY="${CHENFAN_BINARY:-$build/chenfan}"
for program in xvfb_tests practice_xvfb_tests profiles_xvfb_tests label_sheet_xvfb_tests; do
  echo "== $program"
  "$here/../tests/xvfb/run.sh" "$build/$program" 2>&1 | grep -E '^measure: |^\[  (PASSED|FAILED) ' || status=1
done
exit "$status"
