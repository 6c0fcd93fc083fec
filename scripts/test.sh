#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the logic tests under
# the virtual clock and the screen tests on a private X server.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cd build
ctest --output-on-failure --timeout 900 "$@"
