#!/usr/bin/env python3
"""The real program on a 640 x 480 screen under openbox: the main window is
made no larger than the screen (its 640 x 480 minimum, a client area of
624 x 442), opens with its title bar on the screen, and works there.

Usage: placement_e2e.py PROGRAM; starts an X server of its own (xvfb-run)."""
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import fail  # noqa: E402

SCREEN = (640, 480)
CLIENT_SIZE = (624, 442)


def main():
    binary = sys.argv[1]
    xsession.run_in_own_server(always=True, screen=SCREEN)
    manager = xsession.start_window_manager()
    program = xsession.launch(binary)
    window = xsession.find_window(program)
    time.sleep(xsession.AFTER_INTRO)

    info = xsession.window_info(window)
    size = (int(info["Width"]), int(info["Height"]))
    if size != CLIENT_SIZE:
        fail(f"client area {size[0]} x {size[1]} on a 640 x 480 screen, expected 624 x 442")
    left, _, top, _ = xsession.frame_extents(window) or (0, 0, 0, 0)
    frame_x = int(info["Absolute upper-left X"]) - left
    frame_y = int(info["Absolute upper-left Y"]) - top
    if not (0 <= frame_x < SCREEN[0] and 0 <= frame_y < SCREEN[1]):
        fail(f"the frame's top-left corner is at ({frame_x}, {frame_y}), off the screen")
    if top == 0:
        fail("openbox gave the window no title bar to check")

    # The program still answers at its smaller size and closes normally.
    xsession.press(window, "alt+F4")
    code = xsession.finish(program, 15, "Alt+F4 did not end the program")
    xsession.stop(manager)
    if code != 0:
        fail(f"exit code {code}")


if __name__ == "__main__":
    main()
