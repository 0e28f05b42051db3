#!/usr/bin/env bash
# Measures how fast the game starts and how much memory it takes to: the time from launch to the main
# window mapped (the X server's MapNotify, when a player sees it come up) and to its first paint (medians
# of several runs), and the peak resident memory a few seconds after that paint (median too), next to a
# bare Qt window measured the same way, runs taken in turn, in the same run. All of it twice: with no
# sound device, and with one (a PulseAudio server of our own with a null sink, when pulseaudio is
# installed), where the game plays its opening tune; and once more without a sound device but with a
# session bus of our own, as a desktop session has one (when the display has none).
#   bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-9}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi

exec /usr/bin/python3 - "$(realpath "$build/bin/bare_window")" "$(realpath "$build/bin/mrv")" "$runs" <<'PYTHON'
import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

bare, game, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
settle_seconds = 3


class MapEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('event', ctypes.c_ulong), ('window', ctypes.c_ulong),
                ('override_redirect', ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [('type', ctypes.c_int), ('map', MapEvent), ('pad', ctypes.c_long * 24)]


class Screen:
    """The X server's word that a window was mapped: the moment a player sees a window come up. With no
    window manager on the benchmark's display, a program's top-level windows are children of the root,
    whose structure is watched; tool tips and menus (override-redirect) are not windows a player opens."""
    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    def __init__(self):
        self.x11 = ctypes.CDLL('libX11.so.6')
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        for name in ('XPending', 'XFlush', 'XConnectionNumber'):
            getattr(self.x11, name).argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit('no X display to watch')
        self.x11.XSelectInput(self.display, self.x11.XDefaultRootWindow(self.display), self.SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XFlush(self.display)
        self.fd = self.x11.XConnectionNumber(self.display)

    def first_map(self):
        """The moment of the first top-level window mapped since the last call, if one was."""
        mapped = None
        event = XEvent()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))
            if event.type == self.MAP_NOTIFY and not event.map.override_redirect and mapped is None:
                mapped = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        return mapped


screen = Screen()


class SoundServer:
    """A PulseAudio server of the benchmark's own whose only device is a null sink: to the programs, a
    sound device like any other. Its socket and runtime folder are private, so a player's own server is
    neither used nor disturbed."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        socket = os.path.join(self.folder.name, 'native')
        self.env = {'PULSE_SERVER': f'unix:{socket}'}
        self.process = subprocess.Popen(
            ['pulseaudio', '-n', '--daemonize=no', '--exit-idle-time=-1', '--load=module-null-sink',
             f'--load=module-native-protocol-unix socket={socket} auth-anonymous=1'],
            env=dict(os.environ, HOME=self.folder.name, XDG_RUNTIME_DIR=self.folder.name),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(socket):
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit("the null sink's sound server did not start")
            time.sleep(0.05)

    def close(self):
        self.process.terminate()
        self.process.wait()
        self.folder.cleanup()


class SessionBus:
    """A session bus of the benchmark's own, as every desktop session has: without one, the first window
    of a program that gives its controls accessible names waits while Qt looks for a bus to start."""

    def __init__(self):
        self.process = subprocess.Popen(
            ['dbus-daemon', '--session', '--nofork', '--nopidfile', '--print-address=1'],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], 10)
        address = self.process.stdout.readline().strip() if ready else ''
        if not address:
            sys.exit('the session bus did not start')
        self.env = {'DBUS_SESSION_BUS_ADDRESS': address}

    def close(self):
        self.process.terminate()
        self.process.wait()


quiet_client = tempfile.NamedTemporaryFile('w', suffix='.conf')
quiet_client.write('autospawn = no\n')
quiet_client.flush()
# Where the programs find their sound device: by default none, and no sound server started for them.
sound_env = {'PULSE_SERVER': 'unix:/nonexistent', 'PULSE_CLIENTCONFIG': quiet_client.name}
# Their session bus: by default none, as on the benchmark's bare X server.
bus_env = {key: value for key, value in os.environ.items() if key == 'DBUS_SESSION_BUS_ADDRESS'}


def launch(program, mode, folder):
    """Starts the program with its first paint reported; gives the process, its launch, first map and
    first paint times."""
    env = dict(os.environ, MRV_FIRST_PAINT=mode, **sound_env, **bus_env)
    screen.first_map()
    started = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    process = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    mapped = painted = None
    while painted is None or mapped is None:
        ready, _, _ = select.select([process.stdout, screen.fd], [], [], 10)
        if not ready:
            sys.exit(f'{program} neither mapped nor painted its window in 10 s')
        mapped = mapped or screen.first_map()
        if process.stdout in ready:
            line = process.stdout.readline()
            if not line:
                process.wait()
                mapped = mapped or screen.first_map()
                if painted is None or mapped is None:
                    sys.exit(f'{program} ended without mapping and painting its window')
            elif line.startswith('first paint '):
                painted = int(line.split()[2])
    return process, started, mapped, painted


def startup_ms(program):
    """Milliseconds from launch to the main window mapped, and to its first paint."""
    with tempfile.TemporaryDirectory() as folder:
        process, started, mapped, painted = launch(program, 'exit', folder)
        process.wait()
    return (mapped - started) / 1e6, (painted - started) / 1e6


def peak_mb(program):
    with tempfile.TemporaryDirectory() as folder:
        process, _, _, _ = launch(program, 'print', folder)
        time.sleep(settle_seconds)
        with open(f'/proc/{process.pid}/status') as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith('VmHWM:'))
        process.kill()
        process.wait()
    return peak / 1024


programs = {'bare window': bare, 'mrv': game}


def ratio(figures):
    return statistics.median(figures['mrv']) / statistics.median(figures['bare window'])


def measure(title):
    print(title)
    # One launch of each first, so that both find the libraries and fonts in the page cache.
    for program in programs.values():
        startup_ms(program)
    maps = {name: [] for name in programs}
    times = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    for _ in range(runs):
        for name, program in programs.items():
            mapped, painted = startup_ms(program)
            maps[name].append(mapped)
            times[name].append(painted)
    for _ in range(max(3, runs // 3)):
        for name, program in programs.items():
            peaks[name].append(peak_mb(program))
    for name in programs:
        print(f'{name:<12} {statistics.median(maps[name]):8.1f} ms to mapped '
              f'(min {min(maps[name]):.1f}, max {max(maps[name]):.1f})  '
              f'{statistics.median(times[name]):8.1f} ms to first paint '
              f'(min {min(times[name]):.1f}, max {max(times[name]):.1f})  '
              f'{statistics.median(peaks[name]):6.1f} MB peak RSS')
    print(f'{"ratio":<12} {ratio(maps):8.2f} x mapped{"":24} {ratio(times):8.2f} x first paint{"":23} '
          f'{ratio(peaks):6.2f} x memory')


def measure_with(title, service, env):
    """Measures with `service` running and the programs' environment pointing to it, then stops it and
    puts the environment back."""
    before = dict(env)
    env.update(service.env)
    try:
        measure(title)
    finally:
        service.close()
        env.clear()
        env.update(before)


measure('no sound device')
if shutil.which('pulseaudio'):
    measure_with('a sound device (a null sink)', SoundServer(), sound_env)
else:
    print('a sound device: not measured, pulseaudio is not installed')
if shutil.which('dbus-daemon') and 'DBUS_SESSION_BUS_ADDRESS' not in bus_env:
    measure_with('no sound device, a session bus', SessionBus(), bus_env)
PYTHON
