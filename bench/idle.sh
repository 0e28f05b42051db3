#!/usr/bin/env bash
# Measures what the running game costs while nobody plays: voluntary context switches per second and
# CPU use over a stretch of time, next to a bare Qt window measured the same way in the same run.
#   bench/idle.sh [build folder] [seconds]
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
ticks=$(getconf CLK_TCK)

# Voluntary context switches of every thread of the process.
switches() {
  cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {sum += $2} END {print sum}'
}

measure() {
  local name=$1 program=$2
  local folder
  folder=$(mktemp -d)
  (cd "$folder" && exec "$program" >/dev/null 2>&1) &
  local pid=$!
  sleep 3
  local switches_before cpu_before switches_after cpu_after
  switches_before=$(switches "$pid")
  cpu_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  switches_after=$(switches "$pid")
  cpu_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$folder"
  awk -v name="$name" -v s="$seconds" -v t="$ticks" -v sw=$((switches_after - switches_before)) \
      -v cpu=$((cpu_after - cpu_before)) \
      'BEGIN { printf "%-12s %8.1f switches/s %7.2f %% CPU\n", name, sw / s, 100 * cpu / t / s }'
}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi
measure "bare window" "$(realpath "$build/bin/bare_window")"
measure "mrv" "$(realpath "$build/bin/mrv")"
