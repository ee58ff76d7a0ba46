#!/usr/bin/env bash
# The shipped data files are exactly what their generators write: a generator
# changed without its file written anew (or a file edited by hand) fails here.
set -u
src=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/data"
cp "$src"/tools/*.py "$work/tools/"
python3 "$work/tools/make_message.py" || { echo "make_message.py failed"; exit 1; }
python3 "$work/tools/make_solarsys.py" --out "$work/data/SOLARSYS.TXT" || { echo "make_solarsys.py failed"; exit 1; }
status=0
for f in MESSAGE.TXT SOLARSYS.TXT; do
  if ! cmp -s "$work/data/$f" "$src/data/$f"; then
    echo "data/$f is not what its generator writes"
    status=1
  fi
done
exit $status
