#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the logic tests under
# the virtual clock and the screen tests, each on a private X server, as many
# at a time as there are cores (JOBS=N for another number). Extra arguments go
# to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cd build
ctest --output-on-failure --timeout 900 -j"${JOBS:-$(nproc)}" "$@"
