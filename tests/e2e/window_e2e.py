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
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import fail, tool  # noqa: E402

TITLE = "Layer probe 探针"
TEAL = (0, 128, 128)


class Probe:
    """The probe program with its report lines on stdout."""

    def __init__(self, binary):
        self.process = xsession.launch(binary, stdout=subprocess.PIPE, text=True)

    def line(self):
        text = self.process.stdout.readline()
        if not text:
            fail(f"the probe ended early with code {self.process.wait()}")
        return text.split()

    def expect(self, *words):
        got = self.line()
        if got != list(words):
            fail(f"expected {' '.join(words)}, got {' '.join(got)}")

    def window(self):
        return xsession.find_window(self.process)

    def finish(self):
        return xsession.finish(self.process, 5.0, "closing the window did not end the program")


def check_window(probe, window, centred):
    # The probe reports its client size and the place it computed from the work area.
    ready = probe.line()
    if ready[:4] != ["ready", "784", "562", "at"]:
        fail(f"the probe reported {' '.join(ready)}")
    place = (ready[4], ready[5])
    info = xsession.window_info(window)
    if (info["Width"], info["Height"]) != ("784", "562"):
        fail(f"client area is {info['Width']} x {info['Height']}, not 784 x 562")
    # Without a frame the client area is where the outer corner was asked to be.
    where = (info["Absolute upper-left X"], info["Absolute upper-left Y"])
    if centred and where != place:
        fail(f"window at {where}, not at {place}")
    title = xsession.window_name(window)
    if title != TITLE:
        fail(f"title is {title!r}")
    time.sleep(0.3)
    shown = xsession.Picture(window).at((400, 300))
    if shown != TEAL:
        fail(f"the window shows {shown}, not what the probe painted")


def check_clicks(probe, window):
    xsession.click(window, (123, 45), settle=0)
    probe.expect("WM_LBUTTONDOWN", "123", "45", "0x1")
    probe.expect("WM_LBUTTONUP", "123", "45", "0x0")
    xsession.click(window, (700, 500), 3, settle=0)
    probe.expect("WM_RBUTTONDOWN", "700", "500", "0x2")
    probe.expect("WM_RBUTTONUP", "700", "500", "0x0")
    # A double click is two clicks and nothing more: the window asks for no double-click messages.
    tool("xdotool", "mousemove", "--window", window, "5", "6", "click", "--repeat", "2", "--delay", "40", "1")
    for _ in range(2):
        probe.expect("WM_LBUTTONDOWN", "5", "6", "0x1")
        probe.expect("WM_LBUTTONUP", "5", "6", "0x0")


def check_accelerators(probe, window):
    for keys in ("alt+slash", "alt+question"):
        xsession.press(window, keys, focus="windowfocus")
        probe.expect("WM_COMMAND", "104", "1")


def close_with_alt_f4(probe, window):
    xsession.press(window, "alt+F4", focus="windowfocus")
    probe.expect("WM_SYSCOMMAND", "0xf060")
    probe.expect("exit", "0")
    code = probe.finish()
    if code != 0:
        fail(f"exit code {code}")


def case_bare(binary, own_server):
    probe = Probe(binary)
    window = probe.window()
    check_window(probe, window, centred=own_server)
    check_clicks(probe, window)
    check_accelerators(probe, window)
    close_with_alt_f4(probe, window)


def case_openbox(binary, own_server):
    manager = xsession.start_window_manager()
    try:
        probe = Probe(binary)
        window = probe.window()
        check_window(probe, window, centred=False)
        check_clicks(probe, window)
        tool("xdotool", "windowactivate", "--sync", window)
        close_with_alt_f4(probe, window)
    finally:
        xsession.stop(manager)


CASES = {"bare": case_bare, "openbox": case_openbox}


def main():
    probe, case = sys.argv[1], sys.argv[2]
    own_server = xsession.run_in_own_server(always=case == "openbox")
    CASES[case](probe, own_server)


if __name__ == "__main__":
    main()
