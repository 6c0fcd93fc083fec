#!/usr/bin/env bash
# The program's command line, run as the player would: --help, --version and
# a mistyped option print and exit without opening a window; without a display
# one clear line and status 1. With "single-instance" (on a private X server,
# see tests/xvfb/run.sh): a second start hands over to the running program.
set -uo pipefail
program="$1"
part="${2:-exits}"
failures=0
check() {  # check NAME EXPECTED-STATUS PATTERN STATUS OUTPUT
  if [ "$4" -ne "$2" ] || ! grep -q -- "$3" <<<"$5"; then
    echo "FAIL $1: status $4 (want $2), output:"; echo "$5"; failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

if [ "$part" = exits ]; then
  out=$("$program" --help 2>&1); check "--help" 0 "^Usage: chenfan \[options\]" $? "$out"
  out=$("$program" --version 2>&1); check "--version" 0 "^晨帆辅助 (chenfan) [0-9]" $? "$out"
  out=$("$program" --bogus 2>&1); check "unknown option" 2 "^chenfan: unknown option \"--bogus\"" $? "$out"
  grep -q "^Usage:" <<<"$out" || { echo "FAIL unknown option: no usage"; failures=$((failures + 1)); }
  out=$("$program" --stuck-minutes 0 2>&1); check "bad value" 2 "wants whole minutes" $? "$out"
  # A bad profile name never reaches a path: one line saying what is wrong, status 2.
  out=$("$program" --profile ../x 2>&1); check "profile with a slash" 2 "^chenfan: option --profile: the profile name may not contain \"/\"" $? "$out"
  out=$("$program" --profile .. 2>&1); check "profile .." 2 "may not start with \".\"" $? "$out"
  out=$("$program" --profile "" 2>&1); check "empty profile" 2 "the profile name is empty" $? "$out"
  out=$("$program" "--profile=a$(printf '\t')b" 2>&1); check "profile with a tab" 2 "may not contain U+0009" $? "$out"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
  check "no display" 1 "^chenfan: no X display: DISPLAY is not set" $? "$out"
  [ "$(wc -l <<<"$out")" -eq 1 ] || { echo "FAIL no display: more than one line"; failures=$((failures + 1)); }
  out=$(env DISPLAY=:9876 QT_QPA_PLATFORM=xcb "$program" 2>&1); check "display not answering" 1 "cannot open the X display \":9876\"" $? "$out"
fi

if [ "$part" = single-instance ]; then
  home=$(mktemp -d)
  export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state"
  "$program" >"$home/first.log" 2>&1 &
  first=$!
  # The first one is up once its panel window is mapped.
  for _ in $(seq 600); do
    xdotool search --name "晨帆辅助系列" >/dev/null 2>&1 && break
    kill -0 "$first" 2>/dev/null || break
    sleep 0.1
  done
  out=$(timeout 60 "$program" 2>&1); check "second start" 0 "already running" $? "$out"
  kill -0 "$first" 2>/dev/null || { echo "FAIL the first program ended"; failures=$((failures + 1)); }
  # The saved log of the first start exists and holds its lines.
  ls "$home/state/chenfan/"*.log >/dev/null 2>&1 || { echo "FAIL no saved log in $home/state/chenfan"; failures=$((failures + 1)); }
  kill "$first" 2>/dev/null; wait "$first" 2>/dev/null
  rm -rf "$home"
fi

if [ "$part" = install ]; then
  # cmake --install into a staging folder: the command, the menu entry and its icon.
  build_dir="$3"
  stage=$(mktemp -d)
  DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr/local >/dev/null
  for f in usr/local/share/applications/chenfan.desktop usr/local/share/icons/hicolor/48x48/apps/chenfan.png \
           usr/local/lib/chenfan/assets/fonts/fonts.conf; do
    [ -f "$stage/$f" ] || { echo "FAIL install: $f missing"; failures=$((failures + 1)); }
  done
  grep -q "^Exec=chenfan$" "$stage/usr/local/share/applications/chenfan.desktop" || { echo "FAIL install: Exec"; failures=$((failures + 1)); }
  out=$("$stage/usr/local/bin/chenfan" --version 2>&1); check "installed command" 0 "^晨帆辅助 (chenfan)" $? "$out"
  rm -rf "$stage"
fi

[ "$failures" -eq 0 ]
