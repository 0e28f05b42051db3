#!/usr/bin/env bash
# Measures how fast the game starts and how much memory it takes to: the time from launch to the main
# window's first paint (median of several runs), and the peak resident memory a few seconds after that
# paint (median too), next to a bare Qt window measured the same way, runs taken in turn, in the same run.
#   bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-9}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi

exec /usr/bin/python3 - "$(realpath "$build/bin/bare_window")" "$(realpath "$build/bin/mrv")" "$runs" <<'PYTHON'
import os
import statistics
import subprocess
import sys
import tempfile
import time

bare, game, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
settle_seconds = 3


def launch(program, mode, folder):
    """Starts the program with its first paint reported; gives the process, its launch and paint times."""
    env = dict(os.environ, MRV_FIRST_PAINT=mode)
    started = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    process = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    for line in process.stdout:
        if line.startswith('first paint '):
            return process, started, int(line.split()[2])
    process.wait()
    sys.exit(f'{program} ended without painting its window')


def startup_ms(program):
    with tempfile.TemporaryDirectory() as folder:
        process, started, painted = launch(program, 'exit', folder)
        process.wait()
    return (painted - started) / 1e6


def peak_mb(program):
    with tempfile.TemporaryDirectory() as folder:
        process, _, _ = launch(program, 'print', folder)
        time.sleep(settle_seconds)
        with open(f'/proc/{process.pid}/status') as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith('VmHWM:'))
        process.kill()
        process.wait()
    return peak / 1024


programs = {'bare window': bare, 'mrv': game}
# One launch of each first, so that both find the libraries and fonts in the page cache.
for program in programs.values():
    startup_ms(program)
times = {name: [] for name in programs}
peaks = {name: [] for name in programs}
for _ in range(runs):
    for name, program in programs.items():
        times[name].append(startup_ms(program))
for _ in range(max(3, runs // 3)):
    for name, program in programs.items():
        peaks[name].append(peak_mb(program))

for name in programs:
    print(f'{name:<12} {statistics.median(times[name]):8.1f} ms to first paint '
          f'(min {min(times[name]):.1f}, max {max(times[name]):.1f})  '
          f'{statistics.median(peaks[name]):6.1f} MB peak RSS')
print(f'{"ratio":<12} {statistics.median(times["mrv"]) / statistics.median(times["bare window"]):8.2f} x time'
      f'{"":30} {statistics.median(peaks["mrv"]) / statistics.median(peaks["bare window"]):6.2f} x memory')
PYTHON
