#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the current X display.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
if [ -z "${DISPLAY:-}" ]; then
  echo "No X display: start the program from a desktop session (DISPLAY is not set)." >&2
  exit 1
fi
exec ./build/chenfan "$@"
