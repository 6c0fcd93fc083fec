#!/usr/bin/env bash
# The program left running on the offline practice game with the ring on every
# chore, on a private X server: every minute its processor time, threads,
# resident memory and that of its browser engine's helper processes, open file
# descriptors, X resources and laps; at the end the first and last sample and
# each figure's slope per hour (least squares over the samples after the
# first five minutes of a run of ten or more).
#
# Usage: bench/long_run.sh [minutes] [program]   (defaults: 30, build/chenfan)
#
# The program runs from a private copy (with the assets/ folder beside it),
# so a rebuild meanwhile cannot replace it, and with a private home, so the
# user's settings, cache and log are left alone. The chores are switched on
# as a player would: a settings file beside the copy, loaded with 读取上次配置
# (page 挂机), 订单 (page 科技, not kept in the file) checked, then F11.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Every process the program started (the browser engine's helpers), by pid.
descendants() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { parent[$1] = $2 }
    END {
      want[root] = 1
      do {
        added = 0
        for (p in parent) if (!(p in want) && (parent[p] in want)) { want[p] = 1; added = 1 }
      } while (added)
      for (p in want) if (p != root) print p
    }'
}

# One sample: minute, processor seconds used by the program, threads,
# resident kB of the program, helper processes and their resident kB, open
# descriptors, the program's X windows, pixmaps and X bytes, and the laps so
# far (arena starts in the saved log).
sample() {
  local cpu threads rss helpers=0 helper_rss=0 fds x laps r
  cpu=$(awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) / hz) }' "/proc/$pid/stat")
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  for p in $(descendants "$pid"); do
    r=$(awk '/^VmRSS:/ {print $2}' "/proc/$p/status" 2>/dev/null || true)
    helpers=$((helpers + 1))
    helper_rss=$((helper_rss + ${r:-0}))
  done
  fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 | wc -l)
  x=$(xrestop -b -m 1 | awk -v pid="$pid" '
    /^[0-9]+ - / { mine = ($0 ~ ("PID: *" pid " ")) }
    mine && $1 == "windows" { w += $3 }
    mine && $1 == "pixmaps" { p += $3 }
    mine && $1 == "total" { sub("~", "", $4); b += $4 }
    END { printf "%d %d %d", w, p, b }')
  laps=$(saved_log | grep -c "        启动竞技" || true)
  echo "$1 $cpu $threads $rss $helpers $helper_rss $fds $x $laps"
}

saved_log() { cat "$work/state"/*.log 2>/dev/null || true; }

fail() {
  echo "$1" >&2
  tail -n 20 "$work/program.log" >&2 || true
  exit 1
}

# Waits for a condition (a command line) at most `seconds`, or fails with `what`.
wait_for() {
  local condition="$1" what="$3" until=$((SECONDS + $2))
  until eval "$condition"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $what"
    [ $SECONDS -lt $until ] || fail "$what"
    sleep 0.2
  done
}

stop_program() {
  local helpers
  helpers=$(descendants "$pid" || true)
  kill "$pid" 2>/dev/null || true
  for p in $helpers; do kill "$p" 2>/dev/null || true; done
  wait "$pid" 2>/dev/null || true
}

# On the private X server (run by tests/xvfb/run.sh below).
run_on_private_display() {
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
  export XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/home/.local/state"
  "$work/program/chenfan" --practice --new-instance --state-dir "$work/state" >"$work/program.log" 2>&1 &
  pid=$!
  trap stop_program EXIT

  wait_for "saved_log | grep -q 找到游戏窗口" 60 "the practice game window was not found"
  local panel=""
  wait_for 'panel=$(xdotool search --name 晨帆辅助系列 | head -n 1); [ -n "$panel" ]' 10 "no panel window"
  # Places on the panel, in its own coordinates.
  click() { xdotool mousemove --window "$panel" "$1" "$2" click 1; sleep 0.3; }
  xdotool windowactivate --sync "$panel"
  click 201 80   # page 挂机
  click 406 183  # 读取上次配置
  click 166 80   # page 科技
  click 108 163  # 订单
  xdotool key F11
  wait_for "saved_log | grep -q 启动竞技" 30 "F11 did not start the ring with the arena on"

  local samples="$work/samples" columns="%6s %6s %8s %10s %8s %11s %5s %10s %8s %10s %5s\n"
  printf "$columns" minute "cpu s" threads "rss kB" helpers "helpers kB" fds "X windows" pixmaps "X bytes" laps
  for ((m = 0; m <= minutes; m++)); do
    [ $m -eq 0 ] || sleep 60
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $m minutes"
    printf "$columns" $(sample "$m" | tee -a "$samples")
  done

  echo
  # The first minutes fill the caches and the browser engine's pages; the
  # slope is taken from the warm-up's end on.
  awk -v warm="$(( minutes >= 10 ? 5 : 0 ))" '
    BEGIN { split("cpu s,threads,rss kB,helpers,helpers kB,fds,X windows,pixmaps,X bytes,laps", name, ",") }
    { n++; t[n] = $1; for (i = 2; i <= 11; i++) v[n, i] = $i }
    END {
      printf "%-12s %12s %12s %12s %16s\n", "", "first", "at " warm " min", "last", "slope per hour"
      for (i = 2; i <= 11; i++) {
        m = st = sv = stt = stv = 0
        for (k = 1; k <= n; k++) {
          if (t[k] < warm) continue
          if (t[k] == warm) at_warm = v[k, i]
          h = t[k] / 60
          m++; st += h; sv += v[k, i]; stt += h * h; stv += h * v[k, i]
        }
        d = m * stt - st * st
        slope = d > 0 ? (m * stv - st * sv) / d : 0
        printf "%-12s %12d %12d %12d %16.1f\n", name[i - 1], v[1, i], at_warm, v[n, i], slope
      }
    }' "$samples"
  echo "warnings in the saved log: $(saved_log | grep -c '\[warning\]' || true)"
}

if [ "${1:-}" = "--on-private-display" ]; then
  work="$2"
  minutes="$3"
  run_on_private_display
  exit
fi

minutes=${1:-30}
program=$(realpath "${2:-$here/../build/chenfan}")
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [minutes] [program]" >&2; exit 2; }
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }
[ -d "$(dirname "$program")/assets" ] || { echo "no assets/ folder beside $program" >&2; exit 1; }

# What the run needs, installed when missing.
"$here/../scripts/install-missing.sh" xvfb openbox x11-utils xdotool xrestop dbus-daemon procps findutils

work=$(mktemp -d /tmp/chenfan-long-run.XXXXXX)
session=""
# The private X server and everything on it run in a session of their own,
# ended as a whole however this script ends.
finish() {
  if [ -n "$session" ]; then
    kill -TERM -- "-$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM
mkdir -p "$work/program" "$work/home"
cp "$program" "$work/program/chenfan"
cp -r "$(dirname "$program")/assets" "$work/program/"

# The settings file: the chores of the file checked (选择框1..14 but the
# screen-saver guard and the page 活动's boxes), two enhancements in row 1,
# and the practice game's places for the enhancement and the training. GBK
# with CR LF lines, as the program writes it.
printf '%s\r\n' '[选择框配置文件]' \
  '澜石选择框配置1=1' '澜石选择框配置2=1' '澜石选择框配置3=1' '澜石选择框配置4=0' '澜石选择框配置5=1' \
  '澜石选择框配置6=1' '澜石选择框配置7=0' '澜石选择框配置8=0' '澜石选择框配置9=0' '澜石选择框配置10=0' \
  '澜石选择框配置11=0' '澜石选择框配置12=1' '澜石选择框配置13=1' '澜石选择框配置14=1' \
  '[编辑框配置文件]' '澜石配置文件10=2' \
  '[组合框配置文件]' '澜石组合框文件2=9' '澜石组合框文件3=1' '澜石组合框文件10=0' '澜石组合框文件12=5' \
  '澜石组合框文件15=2' '澜石组合框文件16=0' |
  iconv -f UTF-8 -t GBK >"$work/program/Tefira_rxhzw.ini"

setsid "$here/../tests/xvfb/run.sh" "$here/long_run.sh" --on-private-display "$work" "$minutes" &
session=$!
wait "$session"
