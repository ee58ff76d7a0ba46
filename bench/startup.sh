#!/usr/bin/env bash
# Start-up time of the game against a bare Qt program showing one window, run side
# by side, alternately, under the same display; then the CPU an idle game uses.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -u
build=${1:-build}
runs=${2:-20}
game="$build/bin/quarvesk"
bare="$build/bin/bare_window"
for p in "$game" "$bare"; do [ -x "$p" ] || { echo "missing $p (build first)"; exit 1; }; done

if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  export DISPLAY=:77
  Xvfb :77 -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  sleep 1
fi
export QUARVESK_HOME=$(mktemp -d)

# One run: its wall time in microseconds and its peak memory (resident, KiB).
run_one() {
  python3 - "$@" <<'PY'
import os, subprocess, sys, time
t0 = time.perf_counter()
p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(p.pid, 0)
print(int((time.perf_counter() - t0) * 1e6), usage.ru_maxrss)
PY
}

"$game" --quit-after-start /NOPIC >/dev/null 2>&1  # warm the file cache
"$bare" >/dev/null 2>&1
gt=(); bt=(); gm=(); bm=()
for i in $(seq "$runs"); do
  read -r t m < <(run_one "$game" --quit-after-start); gt+=("$t"); gm+=("$m")
  read -r t m < <(run_one "$bare"); bt+=("$t"); bm+=("$m")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
least() { printf '%s\n' "$@" | sort -n | head -n 1; }
gmed=$(median "${gt[@]}"); bmed=$(median "${bt[@]}")
gmin=$(least "${gt[@]}"); bmin=$(least "${bt[@]}")
echo "start-up, $runs alternate runs: game median ${gmed} us (best ${gmin}), bare Qt window median ${bmed} us (best ${bmin})"
awk -v g="$gmed" -v b="$bmed" -v gm="$gmin" -v bm="$bmin" \
  'BEGIN { printf "ratio game / bare: %.2f of the medians, %.2f of the best runs (target: at most 1.10)\n", g / b, gm / bm }'
gmem=$(median "${gm[@]}"); bmem=$(median "${bm[@]}")
awk -v g="$gmem" -v b="$bmem" \
  'BEGIN { printf "peak memory (median): game %.1f MiB, bare Qt window %.1f MiB, %.1f MiB above (target: at most 6)\n", g / 1024, b / 1024, (g - b) / 1024 }'

# Idle CPU: start the game, let it settle, then count its CPU ticks over 5 seconds.
"$game" /NOPIC >/dev/null 2>&1 &
pid=$!
sleep 3
ticks() { awk '{ print $14 + $15 }' /proc/$pid/stat; }
t0=$(ticks); sleep 5; t1=$(ticks)
kill $pid 2>/dev/null
echo "idle CPU over 5 s: $((t1 - t0)) clock ticks ($(getconf CLK_TCK) a second)"
