#!/usr/bin/env python3
"""The real program under openbox with a window rule that maps it maximised,
as a user's rule or a tiling layout does: the intro ends at once, the client
area fills the work area less openbox's title bar and shows the finished
screen drawn for that size (not the dimmed intro, not the start size laid
out in a corner); a double click on the title bar restores the 784 x 562
start size, drawn again for it.

Usage: maximised_e2e.py PROGRAM; starts an X server of its own (xvfb-run)."""
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import openbox_setup  # noqa: E402
import xsession  # noqa: E402
from xsession import Picture, fail, output, tool, wait_for  # noqa: E402

MAXIMISED_RULE = '<application class="swatchery"><maximized>true</maximized></application>'
START_CLIENT = (784, 562)
APP_BAR = (0x21, 0x96, 0xF3)
RED_500 = (0xF4, 0x43, 0x36)
BLUE_GREY_500 = (0x60, 0x7D, 0x8B)
# The intro would hold the start size for 880 ms from before the window
# appears: a finished screen at the maximised size seen this soon after the
# window appeared means the intro ended when the window was maximised.
INTRO_WOULD_RUN = 0.6


def client_of(window):
    info = xsession.window_info(window)
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]), int(info["Width"]),
            int(info["Height"]))


def frame_top(window):
    return (xsession.frame_extents(window) or (0, 0, 0, 0))[2]


def finished_screen(window, width, height):
    """Whether the window shows the finished screen laid out for width x
    height: the app bar at its right end, the Red name cell below the
    header band and the Blue Grey name cell at the bottom, none dimmed."""
    picture = Picture(window)
    if (picture.width, picture.height) != (width, height):
        return False
    return (picture.at((width - 5, 110)) == APP_BAR and picture.at((35, 82)) == RED_500
            and picture.at((35, height - 2)) == BLUE_GREY_500)


def check_maximised(window, appeared):
    left, top, right, bottom = openbox_setup.work_area()
    title = frame_top(window)
    wanted = (left, top + title, right - left, bottom - top - title)
    if not wait_for(lambda: client_of(window) == wanted, 5.0):
        fail(f"the client area is {client_of(window)}, expected {wanted}: the work area less the title bar")
    state = output("xprop", "-id", window, "_NET_WM_STATE")
    if "_NET_WM_STATE_MAXIMIZED_VERT" not in state:
        fail(f"openbox did not map the window maximised: {state.strip()}")
    if not wait_for(lambda: finished_screen(window, wanted[2], wanted[3]), 2.0, 0.02):
        fail("the maximised window does not show the finished screen drawn for its size")
    seen = time.monotonic() - appeared
    print(f"maximised to {wanted[2]} x {wanted[3]}, the finished screen {seen:.2f} s after the window appeared")
    if seen > INTRO_WOULD_RUN:
        fail(f"the finished screen came only after {seen:.2f} s: the intro ran on")


def check_restored(window):
    x, y, _, _ = client_of(window)
    title = frame_top(window)
    tool("xdotool", "mousemove", str(x + 100), str(y - title // 2), "click", "--repeat", "2", "--delay", "80", "1")
    if not wait_for(lambda: client_of(window)[2:] == START_CLIENT, 5.0):
        fail(f"a double click on the title bar left the client area at {client_of(window)[2:]}")
    if not wait_for(lambda: finished_screen(window, *START_CLIENT), 2.0):
        fail("the restored window does not show the finished screen drawn for its size")


def main():
    binary = sys.argv[1]
    xsession.run_in_own_server(always=True)
    with tempfile.TemporaryDirectory() as folder:
        manager = openbox_setup.start(folder, rules=MAXIMISED_RULE)
        program = xsession.launch(binary)
        try:
            window = xsession.find_window(program)
            check_maximised(window, time.monotonic())
            check_restored(window)
            xsession.press(window, "alt+F4")
            code = xsession.finish(program, 15, "Alt+F4 did not end the program")
            if code != 0:
                fail(f"exit code {code}")
        finally:
            if program.poll() is None:
                program.kill()
            xsession.stop(manager)


if __name__ == "__main__":
    main()
