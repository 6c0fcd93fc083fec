#!/usr/bin/env bash
# Runs a screen test binary on a private X server (Xvfb) with a window
# manager (openbox), so focus, minimise and hot keys behave as on a desktop,
# and on a private D-Bus session bus, so no test reaches the desktop's own
# services (or shows an icon in its tray).
set -euo pipefail
binary="$1"
shift

work=$(mktemp -d)
xvfb="" wm="" bus=""
cleanup() {
  for pid in $wm $bus $xvfb; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$1" >&2
  [ -n "${2:-}" ] && [ -f "$2" ] && cat "$2" >&2
  exit 1
}

for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done

# Xvfb writes its display number once it accepts connections; reading the
# pipe waits for exactly that.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display=""
read -r -t 30 display <"$work/display" || true
[ -n "$display" ] || fail "Xvfb did not start:" "$work/xvfb.log"
export DISPLAY=":$display"

# The window manager is ready once it has named its check window on the root window.
openbox >"$work/openbox.log" 2>&1 &
wm=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id #"; do
  kill -0 "$wm" 2>/dev/null || fail "openbox did not start:" "$work/openbox.log"
  sleep 0.05
done

# The bus prints its address once it listens.
unset DBUS_SESSION_BUS_ADDRESS
if command -v dbus-daemon >/dev/null; then
  mkfifo "$work/bus"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
  bus=$!
  address=""
  read -r -t 30 address <"$work/bus" || true
  [ -n "$address" ] || fail "dbus-daemon did not start:" "$work/bus.log"
  export DBUS_SESSION_BUS_ADDRESS="$address"
else
  echo "dbus-daemon is not installed: the tests that need a session bus cannot run" >&2
fi

# The saved log and stuck reports of the programs under test stay in the run's own folder.
export XDG_STATE_HOME="$work/state"
export QT_QPA_PLATFORM=xcb
export QTWEBENGINE_DISABLE_SANDBOX=1
# The engine's software scene and no GPU, as the program runs by default. With
# CHENFAN_TEST_GPU=1 the scene renders through OpenGL (Mesa's llvmpipe under
# Xvfb) and the page gets WebGL, as players' machines usually give it.
if [ "${CHENFAN_TEST_GPU:-}" = 1 ]; then
  export QT_QUICK_BACKEND=rhi
  gpu_flags="--ignore-gpu-blocklist"
else
  export QT_QUICK_BACKEND=software
  gpu_flags="--disable-gpu"
fi
export QTWEBENGINE_CHROMIUM_FLAGS="$gpu_flags --no-first-run --disable-background-networking --disable-component-update --disable-sync"
"$binary" "$@"
