#!/usr/bin/env python3
"""The window layer on a real X server: a probe program's window has the
client size, place and title it asked for, shows what it painted, receives
clicks at the right client coordinates and the Alt+"/" and Alt+"?"
accelerators, and closing it ends its loop with exit code 0.

Usage: window_e2e.py PROBE CASE, where CASE is
  bare     no window manager: Alt+F4 reaches the program as keys
  openbox  under openbox: Alt+F4 is the window manager's close request
Starts its own Xvfb through xvfb-run when DISPLAY is not set, and always for
openbox, which must not meet another window manager."""
import os
import subprocess
import sys
import time

SCREEN = (1280, 1024)
TITLE = "Layer probe 探针"
TEAL = (0, 128, 128)

PROBE, CASE = sys.argv[1], sys.argv[2]

if not os.environ.get("WINDOW_E2E_SERVER") and (CASE == "openbox" or not os.environ.get("DISPLAY")):
    geometry = f"-screen 0 {SCREEN[0]}x{SCREEN[1]}x24"
    os.environ["WINDOW_E2E_SERVER"] = "1"
    os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", geometry, sys.executable] + sys.argv)


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def tool(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


class Probe:
    """The probe program with its report lines on stdout."""

    def __init__(self):
        env = dict(os.environ, LC_ALL="C.UTF-8")
        env.pop("SWATCHERY_PLATFORM", None)
        self.process = subprocess.Popen([PROBE], env=env, stdout=subprocess.PIPE, text=True)

    def line(self):
        text = self.process.stdout.readline()
        if not text:
            fail(f"the probe ended early with code {self.process.wait()}")
        return text.split()

    def expect(self, *words):
        got = self.line()
        if got != list(words):
            fail(f"expected {' '.join(words)}, got {' '.join(got)}")

    def window(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            time.sleep(0.05)
        fail("no window appeared")

    def finish(self, timeout=5.0):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("closing the window did not end the program")


def start_openbox():
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                         text=True).stdout:
            return manager
        time.sleep(0.05)
    fail("openbox did not start")


def window_info(window):
    info = {}
    for line in tool("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return info


def pixel(window, x, y):
    text = tool("import", "-window", window, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-")
    # The last line reads like "0,0: (0,128,128)  #008080  srgb(0,128,128)".
    values = text.strip().splitlines()[-1].split("(")[1].split(")")[0]
    return tuple(int(float(v)) for v in values.split(",")[:3])


def check_window(probe, window, centred):
    # The probe reports its client size and the place it computed from the work area.
    ready = probe.line()
    if ready[:4] != ["ready", "784", "562", "at"]:
        fail(f"the probe reported {' '.join(ready)}")
    place = (ready[4], ready[5])
    info = window_info(window)
    if (info["Width"], info["Height"]) != ("784", "562"):
        fail(f"client area is {info['Width']} x {info['Height']}, not 784 x 562")
    # Without a frame the client area is where the outer corner was asked to be.
    where = (info["Absolute upper-left X"], info["Absolute upper-left Y"])
    if centred and where != place:
        fail(f"window at {where}, not at {place}")
    title = tool("xdotool", "getwindowname", window).strip()
    if title != TITLE:
        fail(f"title is {title!r}")
    time.sleep(0.3)
    if pixel(window, 400, 300) != TEAL:
        fail(f"the window shows {pixel(window, 400, 300)}, not what the probe painted")


def check_clicks(probe, window):
    tool("xdotool", "mousemove", "--window", window, "123", "45", "click", "1")
    probe.expect("WM_LBUTTONDOWN", "123", "45", "0x1")
    probe.expect("WM_LBUTTONUP", "123", "45", "0x0")
    tool("xdotool", "mousemove", "--window", window, "700", "500", "click", "3")
    probe.expect("WM_RBUTTONDOWN", "700", "500", "0x2")
    probe.expect("WM_RBUTTONUP", "700", "500", "0x0")
    # A double click is two clicks and nothing more: the window asks for no double-click messages.
    tool("xdotool", "mousemove", "--window", window, "5", "6", "click", "--repeat", "2", "--delay", "40", "1")
    for _ in range(2):
        probe.expect("WM_LBUTTONDOWN", "5", "6", "0x1")
        probe.expect("WM_LBUTTONUP", "5", "6", "0x0")


def check_accelerators(probe, window):
    tool("xdotool", "windowfocus", "--sync", window)
    for keys in ("alt+slash", "alt+question"):
        tool("xdotool", "key", "--clearmodifiers", keys)
        probe.expect("WM_COMMAND", "104", "1")


def close_with_alt_f4(probe, window):
    tool("xdotool", "windowfocus", "--sync", window)
    tool("xdotool", "key", "--clearmodifiers", "alt+F4")
    probe.expect("WM_SYSCOMMAND", "0xf060")
    probe.expect("exit", "0")
    code = probe.finish()
    if code != 0:
        fail(f"exit code {code}")


def case_bare():
    probe = Probe()
    window = probe.window()
    check_window(probe, window, centred=bool(os.environ.get("WINDOW_E2E_SERVER")))
    check_clicks(probe, window)
    check_accelerators(probe, window)
    close_with_alt_f4(probe, window)


def case_openbox():
    manager = start_openbox()
    try:
        probe = Probe()
        window = probe.window()
        check_window(probe, window, centred=False)
        check_clicks(probe, window)
        tool("xdotool", "windowactivate", "--sync", window)
        close_with_alt_f4(probe, window)
    finally:
        manager.terminate()
        manager.wait()


CASES = {"bare": case_bare, "openbox": case_openbox}
CASES[CASE]()
