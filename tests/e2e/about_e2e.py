#!/usr/bin/env python3
"""The About dialog of the real program in a real X server, under openbox.

  dialog  Alt+"/" opens it as a window of its own, Escape closes it, and the
          program still closes normally afterwards.
  link    Tab to the first link and Return opens its address with the
          desktop's default handler (a stand-in browser), started with a
          startup id whose time is that of the key press, so that a window
          manager preventing focus stealing brings the browser to the front.

Usage: about_e2e.py PROGRAM CASE; starts an X server of its own (xvfb-run)."""
import os
import re
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import fail  # noqa: E402

CAPTIONS = ("About", "关于")
FIRST_LINK = "https://learn.microsoft.com/en-us/windows/win32/"


def visible_windows(program):
    return {window: xsession.window_name(window) for window in xsession.windows_of(program)}


def dialogs(windows):
    return [window for window, name in windows.items() if name in CAPTIONS]


def open_about(program, main_window):
    xsession.press(main_window, "alt+slash")
    opened = xsession.wait_for(lambda: dialogs(visible_windows(program)), 10.0, process=program)
    if not opened:
        fail("Alt+/ opened no About dialog")
    if opened[0] == main_window:
        fail("the About caption replaced the main window's title instead of opening a window")
    return opened[0]


def close_program(program, main_window):
    # A loaded machine may still run the intro, which ignores Alt+F4: try again.
    code = None
    for _ in range(3):
        xsession.press(main_window, "alt+F4")
        code = xsession.ended(program, 2)
        if code is not None:
            break
    if code is None:
        program.kill()
        fail("Alt+F4 after the About dialog did not close the program")
    if code != 0:
        fail(f"exit code {code}")


def case_dialog(binary, folder):
    program = xsession.launch(binary)
    main_window = xsession.find_window(program)
    time.sleep(xsession.AFTER_INTRO)
    dialog = open_about(program, main_window)
    xsession.press(dialog, "Escape")

    def closed():
        windows = visible_windows(program)
        return not dialogs(windows) and main_window in windows

    if not xsession.wait_for(closed, 10.0, process=program):
        fail("Escape did not close the About dialog")
    close_program(program, main_window)


def case_link(binary, folder):
    program = xsession.launch(binary, env=dict(os.environ, **xsession.stand_in_browser(folder)))
    main_window = xsession.find_window(program)
    time.sleep(xsession.AFTER_INTRO)
    dialog = open_about(program, main_window)
    xsession.press(dialog, "Tab", "Return")
    opened = xsession.wait_for(lambda: xsession.opened_links(folder), 10.0, process=program)
    if not opened:
        fail("Tab and Return on the About dialog's link opened nothing")
    address, startup_id, _ = opened[0]
    if address != FIRST_LINK:
        fail(f"the browser was given {address!r}, not {FIRST_LINK!r}")
    # GDK marks each window with the time of the last key or click it got (_NET_WM_USER_TIME).
    user_time = xsession.output("xprop", "-id", dialog, "_NET_WM_USER_TIME").split("=")[-1].strip()
    print(f"the browser started with DESKTOP_STARTUP_ID={startup_id}; the dialog's user time is {user_time}")
    if not re.fullmatch(r"\d+", user_time) or not startup_id.endswith(f"_TIME{user_time}"):
        fail(f"the browser's DESKTOP_STARTUP_ID {startup_id!r} is not timed by the Return, at {user_time}")
    xsession.press(dialog, "Escape")
    close_program(program, main_window)


CASES = {"dialog": case_dialog, "link": case_link}


def main():
    binary, case = sys.argv[1], sys.argv[2]
    xsession.run_in_own_server(always=True)
    manager = xsession.start_window_manager()
    with tempfile.TemporaryDirectory(prefix="swatchery-about-") as folder:
        CASES[case](binary, folder)
    xsession.stop(manager)


if __name__ == "__main__":
    main()
