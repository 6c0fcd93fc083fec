#!/usr/bin/env bash
# Measures the program's cold start (process start to the panel mapped on
# screen, median of 5) and the resident memory of the idle program (its own
# process and, separately, the browser engine's helper processes), on a
# private X server. Usage: bench/startup.sh build/chenfan
set -euo pipefail
binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
exec "$here/../tests/xvfb/run.sh" bash -c '
  binary="$1"; times=()
  for i in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$binary" & pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" --name "晨帆辅助系列" >/dev/null
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    if [ "$i" = 5 ]; then
      sleep 10
      own=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
      helpers=0
      for c in $(pgrep -f QtWebEngineProcess -d " " || true); do
        r=$(awk "/VmRSS/ {print \$2}" /proc/$c/status 2>/dev/null || echo 0); helpers=$((helpers + r))
      done
      echo "idle resident memory: program $((own / 1024)) MiB, browser engine helpers $((helpers / 1024)) MiB"
    fi
    kill "$pid"; wait "$pid" 2>/dev/null || true
  done
  sorted=($(printf "%s\n" "${times[@]}" | sort -n))
  echo "cold start to panel shown (ms): ${times[*]}; median ${sorted[2]}"
' _ "$binary"
