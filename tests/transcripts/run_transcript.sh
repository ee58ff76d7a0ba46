#!/usr/bin/env bash
# Runs one console script and checks that every line of its .expect file appears in
# the output, in order (other lines may stand between them). An .expect line that
# starts with "!" must not appear anywhere. A "#seed N" line in the script picks the seed.
# Files the script reads stand in NAME.files/ beside it and are copied to where it runs.
set -u
cli=$1 script=$2 expect=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
files=${script%.cmd}.files
if [ -d "$files" ]; then cp -r "$files"/. "$work"/; fi
seed=$(sed -n 's/^#seed \([0-9]*\).*/\1/p' "$script" | head -n 1)
(cd "$work" && QUARVESK_HOME="$work/home" "$cli" --seed "${seed:-1}" --sounds --script "$script" >output.txt 2>stderr.txt)
rc=$?
if [ $rc -ne 0 ]; then
  echo "quarvesk-cli ended with $rc"; cat "$work/stderr.txt"; exit 1
fi
mapfile -t out <"$work/output.txt"
pos=0
while IFS= read -r want || [ -n "$want" ]; do
  if [ "${want:0:1}" = "!" ]; then
    if grep -Fxq -- "${want:1}" "$work/output.txt"; then
      echo "unwanted line: ${want:1}"; cat "$work/output.txt"; exit 1
    fi
    continue
  fi
  found=0
  while [ $pos -lt ${#out[@]} ]; do
    line=${out[$pos]}; pos=$((pos + 1))
    if [ "$line" = "$want" ]; then found=1; break; fi
  done
  if [ $found -eq 0 ]; then
    echo "expected line not found (in order): $want"; echo "--- output:"; cat "$work/output.txt"; exit 1
  fi
done <"$expect"
exit 0
