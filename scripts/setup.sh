#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need (only those
# missing, so a second run is quick), then configures and builds everything
# in ./build. Run as root on Debian 12, or as a user with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # build (ccache keeps objects from one build, and one clone, to the next)
  g++ cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev libgl-dev libx11-dev libxext-dev
  libfontconfig-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  # run: the X11 platform plugin, the Chinese UI face and the game's bitmap Song face
  qt6-qpa-plugins fontconfig fonts-wqy-microhei xfonts-wqy
  # screen tests: a private X server, a window manager and X clients
  xvfb openbox xdotool x11-utils x11-xserver-utils dbus-daemon
  # the Flash test movies, compiled from tests/movies/
  haxe
)

# Node.js and npm fetch the Ruffle web player; any recent ones will do.
command -v npm >/dev/null || packages+=(nodejs npm)

./scripts/install-missing.sh "${packages[@]}"

# The Ruffle web player, exactly the version and bytes host/ruffle/package-lock.json names.
# Without it the program runs, but Flash movies do not play.
if [ ! -f host/ruffle/node_modules/@ruffle-rs/ruffle/ruffle.js ]; then
  if ! npm ci --prefix host/ruffle --no-audit --no-fund --ignore-scripts; then
    echo "WARNING: the Ruffle web player could not be fetched from the npm registry;" >&2
    echo "         Flash movies will not play and the tests that need them are skipped." >&2
  fi
fi

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build
