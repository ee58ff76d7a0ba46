#!/usr/bin/env bash
# Missions per minute of the autoplayer on one core (no sanitizers):
#   bench/autoplay.sh [BUILD] [MISSIONS] [SEED]     (default build, 1000 missions, seed 1)
set -euo pipefail
build=${1:-build} missions=${2:-1000} seed=${3:-1}
cli=$build/bin/quarvesk-cli
start=$(date +%s.%N)
summary=$(taskset -c 0 "$cli" --autoplay "$missions" --seed "$seed" | tail -n 1)
end=$(date +%s.%N)
echo "$summary"
awk -v s="$start" -v e="$end" -v m="$missions" \
  'BEGIN { t = e - s; printf "%d missions in %.1f s on one core: %.0f missions per minute\n", m, t, m * 60 / t }'
