#!/usr/bin/env bash
# The rules never include a Qt header: they build and run without Qt.
cd "$(dirname "$0")/../src" || exit 1
hits=$(grep -rnE '#\s*include\s*[<"]Q[A-Za-z]' core views turn mission tactical systems displays computer planets persist savegame 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Qt headers in the rules:"; echo "$hits"; exit 1
fi
exit 0
