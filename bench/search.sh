#!/usr/bin/env bash
# Reruns the search benchmark with its OpenCV comparison: installs Debian's
# libopencv-imgproc-dev when missing (as root, or with sudo; OpenCV is used by
# this benchmark only, never by the program), configures ./build-bench (logic
# only), builds search_bench and runs it, repeated, with medians. The last
# lines give each search per memcpy pass of the same run.
# Usage: bench/search.sh [more search_bench options]
set -euo pipefail
cd "$(dirname "$0")/.."

if ! dpkg-query -W -f='${Status}' libopencv-imgproc-dev 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: libopencv-imgproc-dev"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends libopencv-imgproc-dev
fi

# OpenCV is looked up afresh (-U), so one installed after an earlier configure is found.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_APP=OFF -U 'OPENCV_*' >/dev/null
cmake --build build-bench --target search_bench
exec build-bench/search_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
