#!/usr/bin/env bash
# Fails when an include runs up a layer. The rooms, from the bottom up: a file
# may include its own room and the rooms of lower rows, never a room of its own
# row (rooms side by side know nothing of each other) or of a higher one. A
# file belongs to the longest room path that holds it; tests/ and bench/ sit on
# top. Also fails when logic outside the Qt rooms includes a Qt or X11 header.
#   scripts/check_layers.sh        prints each offending include, exit 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."

layers='
platform assets
platform/memory platform/qt
recognition input
capture
panel game
screen ring host notice
chores
shell
shell/qt
tests bench
'

# Files that may include Qt and X11: the real platform, the program's windows,
# and the host's browser files.
qt_files='^(platform/qt|shell/qt|tests|bench)/|^host/(qt_|ruffle_|practice_game)'

awk -v layers="$layers" -v qt_files="$qt_files" '
  BEGIN {
    n = split(layers, rows, "\n"); level = 0
    for (i = 1; i <= n; i++) {
      if (rows[i] == "") continue
      level++
      m = split(rows[i], rooms, " ")
      for (j = 1; j <= m; j++) row[rooms[j]] = level
    }
  }
  # The room of a path: the longest room that is a folder prefix of it.
  function room_of(path,    best, r) {
    best = ""
    for (r in row) if (index(path, r "/") == 1 && length(r) > length(best)) best = r
    return best
  }
  FNR == 1 { own = room_of(FILENAME) }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
    to = room_of(target)
    if (own != "" && to != "" && to != own && row[to] >= row[own]) {
      printf "%s:%d: %s includes %s, which is %s (%s)\n", FILENAME, FNR, own, target, to, row[own] == row[to] ? "side by side" : "a layer up"
      bad = 1
    }
  }
  /^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*|X11\/|xcb\/)/ {
    if (FILENAME !~ qt_files) { printf "%s:%d: Qt or X11 in logic: %s\n", FILENAME, FNR, $0; bad = 1 }
  }
  END { exit bad }
' $(git ls-files '*.h' '*.cpp') && echo "layers: every include runs down"
