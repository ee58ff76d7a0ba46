#!/usr/bin/env bash
# Missions per minute of the autoplayer on one core (no sanitizers), by the clock and
# by the processor time it used (the clock includes waiting for the disk to flush
# the saves):
#   bench/autoplay.sh [BUILD] [MISSIONS] [SEED]     (default build, 1000 missions, seed 1)
set -uo pipefail
build=${1:-build} missions=${2:-1000} seed=${3:-1}
cli=$build/bin/quarvesk-cli
out=$(mktemp)
TIMEFORMAT='%R %U %S'
times=$( { time taskset -c 0 "$cli" --autoplay "$missions" --seed "$seed" >"$out"; } 2>&1 )
tail -n 1 "$out"
rm -f "$out"
read -r real user sys <<<"$times"
awk -v r="$real" -v u="$user" -v s="$sys" -v m="$missions" 'BEGIN {
  printf "%d missions in %.1f s by the clock (%.1f s of processor time) on one core:\n", m, r, u + s
  printf "%.0f missions per minute by the clock, %.0f by processor time\n", m * 60 / r, m * 60 / (u + s) }'
