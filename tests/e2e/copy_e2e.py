#!/usr/bin/env python3
"""The copy commands of the real program in a real X server: the copy button,
the right-click menu driven by keys and by either mouse button, dismissing the
menu, and text that outlives the program where a clipboard manager runs.
Another process (xclip) reads the clipboard each time.

Usage: copy_e2e.py PROGRAM KEEPER CASE; starts an X server of its own (xvfb-run).
KEEPER is the test clipboard manager. CASE is one of: copy-button, menu-keys,
menu-clicks, dismiss, after-exit.
Coordinates are client coordinates of the 784 x 562 start window."""
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, click, fail, stop, tool, wait_for  # noqa: E402

COPY_BUTTON = (483, 63)
CHINESE_BUTTON = (569, 63)
BANNER = (10, 10)
RED_A200 = (484, 93)
INDIGO_700 = (340, 197)
BLUE_500 = (268, 222)
# Inside the first and the last entry of the menu, from its top and bottom edges.
ITEM_INSET = 12

START_REPORT = ("Swatchery\r\n"
                "Primary Shade:#2196F3,RGB(33,150,243),CMYK(86,38,0,4)\r\n"
                "Primary Light:#BBDEFB,RGB(187,222,251),CMYK(25,11,0,1)\r\n"
                "Primary Dark:#1976D2,RGB(25,118,210),CMYK(88,43,0,17)\r\n"
                "Primary Text:#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n"
                "Accent Shade:#18FFFF,RGB(24,255,255),CMYK(90,0,0,0)\r\n"
                "Accent Light:#84FFFF,RGB(132,255,255),CMYK(48,0,0,0)\r\n")
CHINESE_START_REPORT = ("Swatchery\r\n"
                        "主要深色:#2196F3,RGB(33,150,243),CMYK(86,38,0,4)\r\n"
                        "主要浅色:#BBDEFB,RGB(187,222,251),CMYK(25,11,0,1)\r\n"
                        "主要强调:#1976D2,RGB(25,118,210),CMYK(88,43,0,17)\r\n"
                        "主要文本:#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n"
                        "重点深色:#18FFFF,RGB(24,255,255),CMYK(90,0,0,0)\r\n"
                        "重点浅色:#84FFFF,RGB(132,255,255),CMYK(48,0,0,0)\r\n")


def expect_menu_closed(program, what):
    if not wait_for(lambda: xsession.menu_rect(program) is None, 3.0):
        fail(f"the menu is still open after {what}")


def right_click_menu(program, window, point):
    click(window, point, 3)
    menu = wait_for(lambda: xsession.menu_rect(program), 3.0)
    if not menu:
        fail(f"no menu opened at {point}")
    return menu


def click_screen(x, y, button):
    tool("xdotool", "mousemove", str(x), str(y), "click", str(button))
    time.sleep(0.4)


def expect_clipboard(expected, what):
    wanted = expected.encode("utf-8")
    seen = []

    def holds():
        seen.append(xsession.clipboard())
        return seen[-1] == wanted

    if not wait_for(holds, 3.0, 0.1):
        fail(f"{what}: the clipboard holds {seen[-1]!r}, expected {wanted!r}")


def started(binary):
    program = xsession.launch(binary)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    return program, window


def case_copy_button(binary, keeper_binary):
    program, window = started(binary)
    click(window, COPY_BUTTON)
    expect_clipboard(START_REPORT, "the copy button")
    click(window, CHINESE_BUTTON)
    click(window, COPY_BUTTON)
    expect_clipboard(CHINESE_START_REPORT, "the copy button in the Chinese UI")
    stop(program)


def case_menu_keys(binary, keeper_binary):
    program, window = started(binary)
    right_click_menu(program, window, INDIGO_700)
    # The fourth entry, "Copy For HEX": the COLORREF of #303F9F.
    tool("xdotool", "key", "Down", "Down", "Down", "Down", "Return")
    expect_menu_closed(program, "Return")
    expect_clipboard("0x9F3F30", "HEX of Indigo 700 chosen with the keys")
    stop(program)


def case_menu_clicks(binary, keeper_binary):
    program, window = started(binary)
    left, top, width, _ = right_click_menu(program, window, BLUE_500)
    click_screen(left + width // 3, top + ITEM_INSET, 1)
    expect_menu_closed(program, "a left click on an entry")
    expect_clipboard("#2196F3", "the first entry picked with the left button")
    left, top, width, height = right_click_menu(program, window, RED_A200)
    click_screen(left + width // 3, top + height - ITEM_INSET, 3)
    expect_menu_closed(program, "a right click on an entry")
    expect_clipboard(START_REPORT, "the last entry picked with the right button")
    stop(program)


def case_dismiss(binary, keeper_binary):
    program, window = started(binary)
    click(window, COPY_BUTTON)
    expect_clipboard(START_REPORT, "the copy button")
    right_click_menu(program, window, BLUE_500)
    tool("xdotool", "key", "Escape")
    expect_menu_closed(program, "Escape")
    right_click_menu(program, window, INDIGO_700)
    click(window, BANNER)
    expect_menu_closed(program, "a click elsewhere")
    expect_clipboard(START_REPORT, "after dismissing the menu twice")
    # The window still answers: the next menu works.
    right_click_menu(program, window, BLUE_500)
    tool("xdotool", "key", "Down", "Return")
    expect_clipboard("#2196F3", "the first entry after the dismissed menus")
    stop(program)


def case_after_exit(binary, keeper_binary):
    manager = xsession.start_window_manager()
    keeper = subprocess.Popen([keeper_binary], stdout=subprocess.PIPE, text=True)
    if keeper.stdout.readline().strip() != "ready":
        fail("the clipboard manager did not start")
    program, window = started(binary)
    click(window, COPY_BUTTON)
    xsession.press(window, "alt+F4")
    closed = time.monotonic()
    code = xsession.finish(program, 15, "the program did not end after Alt+F4")
    print(f"the program ended {time.monotonic() - closed:.2f} s after Alt+F4")
    if code != 0:
        fail(f"exit code {code}")
    saved = keeper.stdout.readline().strip()
    if not saved.startswith("saved "):
        fail(f"the program did not hand its text to the clipboard manager: {saved!r}")
    expect_clipboard(START_REPORT, "after the program has ended")
    stop(keeper)
    stop(manager)


CASES = {"copy-button": case_copy_button, "menu-keys": case_menu_keys, "menu-clicks": case_menu_clicks,
         "dismiss": case_dismiss, "after-exit": case_after_exit}


def main():
    binary, keeper_binary, case = sys.argv[1], sys.argv[2], sys.argv[3]
    xsession.run_in_own_server(always=True)
    CASES[case](binary, keeper_binary)


if __name__ == "__main__":
    main()
