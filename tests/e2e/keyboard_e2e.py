#!/usr/bin/env python3
"""The program driven by the keyboard in a real X server: xdotool keys walk
the focus to Blue 400 and pick it, the copy button's report then has it as the
primary colour, the click on the copy button took the focus there (Shift+F10
opens nothing), a click on Blue 400 takes it back, Shift+F10 opens the copy
menu at the cell's bottom-left corner, away from the pointer, Tab and arrows
reach the Accent Light swatch and Return copies its colour, and Shift+Tab with
Return reaches "About".
Another process (xclip) reads the clipboard.

Usage: keyboard_e2e.py PROGRAM CASE; starts an X server of its own (xvfb-run).
CASE is one of: bare (no window manager), openbox.
Coordinates are client coordinates of the 784 x 562 start window."""
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, click, fail, stop, wait_for  # noqa: E402

COPY_BUTTON = (483, 63)
BANNER = (10, 10)
# Blue 400's box: the name column is 70 wide, the others 36; the first 7 rows are 26 high.
BLUE_400_LEFT = 214
BLUE_400_BOTTOM = 236
# The focus ring's dashes run along the box's edge from its corners; this is one of their pixels.
FOCUS_DOT = (BLUE_400_LEFT + 1, BLUE_400_BOTTOM - 1)
# A pixel of the box inside the ring's dashes, white once the cell is the primary pick.
BLUE_400_MARK = (BLUE_400_LEFT + 3, BLUE_400_BOTTOM - 4)
BLUE_400 = (0x42, 0xA5, 0xF5)
BLUE_400_CENTRE = (BLUE_400_LEFT + 18, BLUE_400_BOTTOM - 13)


def expect_clipboard(condition, what):
    seen = []

    def holds():
        seen.append(xsession.clipboard())
        return seen[-1] is not None and condition(seen[-1].decode("utf-8"))

    if not wait_for(holds, 3.0, 0.1):
        fail(f"{what}: the clipboard holds {seen[-1]!r}")


def client_origin(window):
    info = xsession.window_info(window)
    return int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])


def pixel_at(window, point):
    return xsession.Picture(window).at(point)


def run(binary, focus):
    program = xsession.launch(binary)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    # The pointer rests on the banner, where a click does nothing and no menu may open.
    click(window, BANNER)
    xsession.press(window, *["Tab"] * 7, *["Down"] * 5, *["Right"] * 4, focus=focus)
    if not wait_for(lambda: pixel_at(window, FOCUS_DOT) != BLUE_400, 3.0):
        fail("no focus ring on Blue 400 after the keys")
    xsession.press(window, "Return", focus=focus)
    if not wait_for(lambda: pixel_at(window, BLUE_400_MARK) == (255, 255, 255), 3.0):
        fail("Return did not pick Blue 400")
    click(window, COPY_BUTTON)
    expect_clipboard(lambda text: "\r\nPrimary Shade:#42A5F5," in text, "the report after Return on Blue 400")
    if pixel_at(window, FOCUS_DOT) != (255, 255, 255):
        fail(f"the click left the focus ring showing: {pixel_at(window, FOCUS_DOT)}")
    # The click took the focus to the copy button, which has no menu; a click
    # on Blue 400 takes it back there.
    xsession.press(window, "shift+F10", focus=focus)
    if wait_for(lambda: xsession.menu_rect(program), 1.0):
        fail("Shift+F10 after a click on the copy button opened a menu")
    click(window, BLUE_400_CENTRE)

    xsession.press(window, "shift+F10", focus=focus)
    menu = wait_for(lambda: xsession.menu_rect(program), 3.0)
    if not menu:
        fail("Shift+F10 opened no menu")
    left, top = client_origin(window)
    expected = (left + BLUE_400_LEFT, top + BLUE_400_BOTTOM)
    if abs(menu[0] - expected[0]) > 2 or abs(menu[1] - expected[1]) > 2:
        fail(f"the menu opened at {menu[:2]}, expected the cell's bottom-left corner {expected}")
    # Opened by a key, the menu starts on its first entry: Return alone copies HTML.
    xsession.tool("xdotool", "key", "Return")
    if not wait_for(lambda: xsession.menu_rect(program) is None, 3.0):
        fail("the menu is still open after Return")
    expect_clipboard(lambda text: text == "#42A5F5", "Shift+F10, Return on Blue 400")

    # Tab from the grid reaches the scheme swatches at "Primary Shade"; the accent column is to its right.
    xsession.press(window, "Tab", "Right", "Down", "Return", focus=focus)
    expect_clipboard(lambda text: text == "#84FFFF", "Tab, Right, Down, Return: the Accent Light swatch")

    # Shift+Tab from the swatches goes back through the grid to "About".
    xsession.press(window, "shift+Tab", "shift+Tab", "Return", focus=focus)
    if not wait_for(lambda: xsession.windows_named(program, "About"), 10.0, process=program):
        fail("Shift+Tab, Return opened no About dialog")
    stop(program)


def main():
    binary, case = sys.argv[1], sys.argv[2]
    xsession.run_in_own_server(always=True)
    if case == "openbox":
        manager = xsession.start_window_manager()
        run(binary, "windowactivate")
        stop(manager)
    else:
        run(binary, "windowfocus")


if __name__ == "__main__":
    main()
