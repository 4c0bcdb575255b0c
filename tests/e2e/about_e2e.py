#!/usr/bin/env python3
"""The About dialog of the real program in a real X server: Alt+"/" opens
it as a window of its own, Escape closes it, and the program still closes
normally afterwards.

Usage: about_e2e.py PROGRAM; starts an X server of its own (xvfb-run)."""
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import fail  # noqa: E402

CAPTIONS = ("About", "关于")


def visible_windows(program):
    return {window: xsession.window_name(window) for window in xsession.windows_of(program)}


def dialogs(windows):
    return [window for window, name in windows.items() if name in CAPTIONS]


def main():
    binary = sys.argv[1]
    xsession.run_in_own_server(always=True)
    manager = xsession.start_window_manager()
    program = xsession.launch(binary)
    main_window = xsession.find_window(program)
    time.sleep(xsession.AFTER_INTRO)

    xsession.press(main_window, "alt+slash")
    opened = xsession.wait_for(lambda: dialogs(visible_windows(program)), 10.0, process=program)
    if not opened:
        fail("Alt+/ opened no About dialog")
    dialog = opened[0]
    if dialog == main_window:
        fail("the About caption replaced the main window's title instead of opening a window")

    xsession.press(dialog, "Escape")

    def closed():
        windows = visible_windows(program)
        return not dialogs(windows) and main_window in windows

    if not xsession.wait_for(closed, 10.0, process=program):
        fail("Escape did not close the About dialog")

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
    xsession.stop(manager)
    if code != 0:
        fail(f"exit code {code}")


if __name__ == "__main__":
    main()
