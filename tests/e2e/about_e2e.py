#!/usr/bin/env python3
"""The About dialog of the real program in a real X server: Alt+"/" opens
it as a window of its own, Escape closes it, and the program still closes
normally afterwards.

Usage: about_e2e.py PROGRAM, run inside an X server (xvfb-run)."""
import os
import subprocess
import sys
import time

PROGRAM = sys.argv[1]

# The intro covers the first 880 ms after the window is built.
AFTER_INTRO = 1.6
CAPTIONS = ("About", "关于")


def tool(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def start_window_manager():
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                         text=True).stdout:
            return manager
        time.sleep(0.05)
    fail("openbox did not start")


def visible_windows(program):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           capture_output=True, text=True).stdout.split()
    return {window: subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                                   text=True).stdout.strip() for window in found}


def wait_for(program, condition, what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if program.poll() is not None:
            fail(f"the program exited early with code {program.returncode}")
        windows = visible_windows(program)
        if condition(windows):
            return windows
        time.sleep(0.05)
    fail(what)


def dialogs(windows):
    return [window for window, name in windows.items() if name in CAPTIONS]


def main():
    manager = start_window_manager()
    env = dict(os.environ, LC_ALL="C.UTF-8")
    env.pop("SWATCHERY_PLATFORM", None)
    program = subprocess.Popen([PROGRAM], env=env)
    main_window = next(iter(wait_for(program, bool, "no window appeared")))
    time.sleep(AFTER_INTRO)

    tool("xdotool", "windowactivate", "--sync", main_window)
    tool("xdotool", "key", "--clearmodifiers", "alt+slash")
    opened = wait_for(program, dialogs, "Alt+/ opened no About dialog")
    dialog = dialogs(opened)[0]
    if dialog == main_window:
        fail("the About caption replaced the main window's title instead of opening a window")

    tool("xdotool", "windowactivate", "--sync", dialog)
    tool("xdotool", "key", "--clearmodifiers", "Escape")
    wait_for(program, lambda windows: not dialogs(windows) and main_window in windows,
             "Escape did not close the About dialog")

    # A loaded machine may still run the intro, which ignores Alt+F4: try again.
    code = None
    for _ in range(3):
        tool("xdotool", "windowactivate", "--sync", main_window)
        tool("xdotool", "key", "--clearmodifiers", "alt+F4")
        try:
            code = program.wait(timeout=2)
            break
        except subprocess.TimeoutExpired:
            pass
    if code is None:
        program.kill()
        fail("Alt+F4 after the About dialog did not close the program")
    manager.terminate()
    manager.wait()
    if code != 0:
        fail(f"exit code {code}")


main()
