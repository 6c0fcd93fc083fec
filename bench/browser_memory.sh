#!/usr/bin/env bash
# Memory of the program with one game browser open on a page holding the
# Flash test movie (played by Ruffle): proportional set size (PSS) of the
# program and of all the browser engine's processes, on a private X server.
# Usage: bench/browser_memory.sh build/chenfan (the build's movies/ beside it:
# cmake --build build --target test_movies)
set -euo pipefail
binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
cp "$(dirname "$binary")/movies/mouse_rectangles.swf" "$site/movie.swf"
printf '%s' "<!DOCTYPE html><html><body><embed src='movie.swf' width='400' height='80'></body></html>" > "$site/game.html"
exec "$here/../tests/xvfb/run.sh" bash -c '
  binary="$1"; site="$2"
  python3 -m http.server --bind 127.0.0.1 --directory "$site" 8765 >/dev/null 2>&1 & server=$!
  sleep 1
  "$binary" --go http://127.0.0.1:8765/game.html >/dev/null 2>&1 & pid=$!
  sleep 15
  pss() { awk "/^Pss:/ {print \$2}" "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }
  own=$(pss "$pid"); engine=0
  for c in $(pgrep -f QtWebEngineProcess || true); do engine=$((engine + $(pss "$c"))); done
  echo "PSS with one game browser open: program $((own / 1024)) MiB, browser engine processes $((engine / 1024)) MiB, total $(((own + engine) / 1024)) MiB"
  kill "$pid" "$server"; wait 2>/dev/null || true
' _ "$binary" "$site"
