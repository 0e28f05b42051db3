#!/usr/bin/env bash
# Measures what the running game costs while nobody plays: voluntary context switches per second and
# CPU use over a stretch of time, next to a bare Qt window measured the same way in the same run.
#   bench/idle.sh [build folder] [seconds] [folder of uidrive.py]
# Given the folder of uidrive.py (the desktop driver that works through the accessibility tree), the
# game is measured a second time with a creature open: on a copy of the game's folders with a world
# defined, a grown creature's file is opened through the game's own windows (Morvelo > Abrir..., its
# file dialog and password), and the three are measured again on the driver's desktop, whose
# accessibility bus every program there talks to; then the game with its about box scrolling.
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
driver=${3:-}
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
      'BEGIN { printf "%-22s %8.1f switches/s %7.2f %% CPU\n", name, sw / s, 100 * cpu / t / s }'
}

with_creature() {
  /usr/bin/python3 - "$(realpath "$build/bin")" "$seconds" "$(realpath "$driver")" <<'PYTHON'
import os
import shutil
import subprocess
import sys
import tempfile
import time

programs, seconds, driver = sys.argv[1], int(sys.argv[2]), sys.argv[3]
sys.path.insert(0, driver)
import uidrive as ui  # noqa: E402

ticks = os.sysconf('SC_CLK_TCK')
password = 'ocioso'


def switches(pid):
    total = 0
    for task in os.listdir(f'/proc/{pid}/task'):
        with open(f'/proc/{pid}/task/{task}/status') as status:
            total += next(int(line.split()[1]) for line in status if line.startswith('voluntary_ctxt_switches'))
    return total


def cpu(pid):
    with open(f'/proc/{pid}/stat') as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return int(fields[11]) + int(fields[12])


def measure(name, session):
    pid = session.app_proc.pid
    time.sleep(3)
    switches_before, cpu_before = switches(pid), cpu(pid)
    time.sleep(seconds)
    switches_after, cpu_after = switches(pid), cpu(pid)
    session.stop()
    print(f'{name:<22} {(switches_after - switches_before) / seconds:8.1f} switches/s '
          f'{100 * (cpu_after - cpu_before) / ticks / seconds:7.2f} % CPU', flush=True)


def game_folder():
    """A copy of the game's folders whose world is defined, with a grown creature's file in it."""
    folder = tempfile.mkdtemp(prefix='mrv-idle-')
    for program in ('mrv', 'mrvsound.so', 'mrvchart.so'):
        shutil.copy(os.path.join(programs, program), folder)
    for name in ('texto', 'img1', 'img2', 'img3', 'taro', 'musica', 'racas', 'dominios'):
        shutil.copytree(os.path.join(programs, name), os.path.join(folder, name))
    world = os.path.join(folder, 'texto', 'info.dat')
    with open(world, 'rb') as file:
        lines = file.read().split(b'\r\n')
    lines[16] = b'Ocio'  # the world's name: "Nil" until the player defines the world
    with open(world, 'wb') as file:
        file.write(b'\r\n'.join(lines))
    subprocess.run([os.path.join(programs, 'lupine_file'), os.path.join(folder, 'ocioso.mrv'), password],
                   check=True)
    return folder


folder = game_folder()
try:
    measure('bare window (a11y)', ui.start(os.path.join(programs, 'bare_window'), cwd=folder))
    measure('mrv (a11y)', ui.start(os.path.join(folder, 'mrv'), cwd=folder))
    session = ui.start(os.path.join(folder, 'mrv'), cwd=folder)
    ui.menu(session, 'Morvelo', 'Abrir...')
    opening = ui.window('Abrir Morvelo')
    ui.button(opening, 'Abrir').click()
    ui.file_dialog_choose(os.path.join(folder, 'ocioso.mrv'))
    ui.edit(opening, 0).set_text(password, verify=False)
    ui.button(opening, 'OK').click()
    opening.wait_closed()
    measure('mrv, creature open', session)
    session = ui.start(os.path.join(folder, 'mrv'), cwd=folder)
    ui.menu(session, 'Ajuda', 'Sobre Morvelo III...')
    ui.window('Sobre Morvelo III')
    measure('mrv, about box open', session)
finally:
    ui.shutdown()
    shutil.rmtree(folder, ignore_errors=True)
PYTHON
}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi
measure "bare window" "$(realpath "$build/bin/bare_window")"
measure "mrv" "$(realpath "$build/bin/mrv")"
if [ -n "$driver" ]; then with_creature; fi
