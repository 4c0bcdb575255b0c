#!/usr/bin/env python3
"""The real program under X11 window managers: the frame the window manager
puts around the window is centred in the work area (within 1 px) from the
moment the window is first seen, whatever the frame's size; and a size that
another client asks for during the intro is sized back, as the program holds
its size itself (no maximum size hint: KWin's title bar loses its close button
when one comes and goes, see tests/desktop/kde_test.py).

  openbox  1-pixel borders, a 20-pixel title bar and a resize handle
  xfwm4    5-pixel borders and a 24-pixel title bar, its compositor off, on a
           session bus of its own (its settings come from xfconf through it)

What is seen: the window's place and size (xwininfo), the frame's extents
(_NET_FRAME_EXTENTS) and the work area (_NET_WORKAREA) through xprop, and when
the program holds its size (SWATCHERY_TRACE_CLIENT on its standard error).

Usage: frame_e2e.py PROGRAM CASE; starts an X server of its own (xvfb-run)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import client_size, fail, stop, wait_for  # noqa: E402

CLIENT = (784, 562)
# A size another client asks for while the intro runs.
ASKED = (900, 650)


class TracedProgram:
    """The program on the X server, its client-size trace in a file."""

    def __init__(self, binary, scratch, env=None):
        self.path = os.path.join(scratch, "program.log")
        self.log = open(self.path, "w")
        env = dict(env or os.environ, SWATCHERY_TRACE_CLIENT="1", NO_AT_BRIDGE="1")
        self.process = xsession.launch(binary, env, stdout=self.log, stderr=subprocess.STDOUT)

    def said(self, line):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return re.search(rf"^{line}$", log.read(), re.M) is not None

    def end(self):
        stop(self.process)
        self.log.close()


def frame_rect(window):
    """(left, top, width, height) of the frame around the window."""
    info = xsession.window_info(window)
    extents = xsession.frame_extents(window)
    if extents is None:
        fail("the window manager told no frame extents")
    left, right, top, bottom = extents
    return (int(info["Absolute upper-left X"]) - left, int(info["Absolute upper-left Y"]) - top,
            int(info["Width"]) + left + right, int(info["Height"]) + top + bottom)


def work_area():
    """(left, top, width, height) of the work area; the whole screen where the
    window manager names none."""
    area = xsession.work_area()
    if area:
        return area
    size = re.search(r"Width: (\d+)\s+Height: (\d+)", xsession.tool("xwininfo", "-root"))
    return (0, 0, int(size.group(1)), int(size.group(2)))


def margins(frame):
    """The frame's distances to the work area's left, right, top and bottom edges."""
    area = work_area()
    return (frame[0] - area[0], area[0] + area[2] - frame[0] - frame[2],
            frame[1] - area[1], area[1] + area[3] - frame[1] - frame[3])


def centred(frame):
    """Whether the frame's centre is within 1 px of the work area's."""
    left, right, top, bottom = margins(frame)
    return abs(left - right) <= 2 and abs(top - bottom) <= 2


def check_centred(frame, what):
    left, right, top, bottom = margins(frame)
    print(f"{what}: frame {frame[2]} x {frame[3]} at ({frame[0]}, {frame[1]}), "
          f"margins left {left} right {right} top {top} bottom {bottom}")
    if not centred(frame):
        fail(f"{what}: the frame is not centred in the work area {work_area()}")


def check_size_held(program, window):
    """Asks for another size while the program holds its own, and expects the
    window at its own size once the intro is over."""
    if not wait_for(lambda: program.said("size held"), 5.0, 0.01, program.process):
        fail("the program did not hold its size during the intro")
    xsession.tool("xdotool", "windowsize", window, str(ASKED[0]), str(ASKED[1]))
    if program.said("size free"):
        print("the machine is loaded: the size was asked for after the intro")
        return
    if not wait_for(lambda: program.said("size free"), 10.0, 0.05, program.process):
        fail("the intro did not end")
    time.sleep(0.3)
    if client_size(window) != CLIENT:
        fail(f"a size asked for during the intro was kept: client area {client_size(window)}, not {CLIENT}")


def check_window(program, framed_later=False):
    """The frame centred when the window is first seen and after the intro,
    the size held through the intro. A window manager that tells the frame's
    extents only once it has framed the window (framed_later) gets a moment
    for the window to be moved into place."""
    window = xsession.find_window(program.process)
    if framed_later:
        wait_for(lambda: centred(frame_rect(window)), 2.0, 0.01, program.process)
    check_centred(frame_rect(window), "once framed" if framed_later else "first seen")
    check_size_held(program, window)
    check_centred(frame_rect(window), "after the intro")
    return window


def start_xfwm4(scratch):
    """xfwm4 with a session bus of its own; returns both processes."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                            f"--address=unix:path={os.path.join(scratch, 'bus')}"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address, NO_AT_BRIDGE="1",
               XDG_CONFIG_HOME=os.path.join(scratch, "config"), XDG_CACHE_HOME=os.path.join(scratch, "cache"))
    manager = subprocess.Popen(["xfwm4", "--compositor=off"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if not wait_for(xsession.window_manager_ready, 10.0):
        fail("xfwm4 did not start")
    return [manager, bus]


def main():
    binary, case = sys.argv[1], sys.argv[2]
    xsession.run_in_own_server(always=True)
    scratch = tempfile.mkdtemp(prefix="swatchery-frame-")
    managers = start_xfwm4(scratch) if case == "xfwm4" else [xsession.start_window_manager()]
    program = TracedProgram(binary, scratch)
    try:
        check_window(program)
    finally:
        program.end()
        for process in managers:
            stop(process)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
