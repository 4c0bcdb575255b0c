#!/usr/bin/env python3
"""swatchery.exe under Wine in a fresh Xvfb, driven black-box as a user
would: the main window and its client size, a shade and the copy button give
the scheme report, the copy menu chosen with the keys gives the five colour
texts, Alt+"/" opens the About dialog and Escape closes it, the Chinese
button changes the title, and Alt+F4 ends the program with exit code 0.
What Windows programs see (the clipboard as CF_UNICODETEXT, the windows and
their client areas) is read by a probe program running in the same prefix.

Usage: wine_e2e.py PROGRAM PROBE PREFIX; exits with 77 (skipped) when PROGRAM
has not been built. PREFIX is a folder of the build tree; it is made afresh
for every run, its wineserver is stopped at the end, and it is removed when
the run passes. The prefix's window metrics give an 800 x 600 window the
784 x 562 client area of Windows 10, so the points below are the client
points of the Linux end-to-end tests."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import xsession  # noqa: E402
from xsession import fail, tool, wait_for  # noqa: E402

CLIENT_SIZE = (784, 562)
COPY_BUTTON = (483, 63)
CHINESE_BUTTON = (569, 63)
INDIGO_700 = (340, 197)
BLUE_500 = (268, 222)
MAIN_CLASS = "HUEMILL"
DIALOG_CLASS = "#32770"
MENU_CLASS = "#32768"
SKIPPED = 77

INDIGO_700_REPORT = ("Swatchery\r\n"
                     "Primary Shade:#303F9F,RGB(48,63,159),CMYK(69,60,0,37)\r\n"
                     "Primary Light:#5C6BC0,RGB(92,107,192),CMYK(52,44,0,24)\r\n"
                     "Primary Dark:#1A237E,RGB(26,35,126),CMYK(79,72,0,50)\r\n"
                     "Primary Text:#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n"
                     "Accent Shade:#18FFFF,RGB(24,255,255),CMYK(90,0,0,0)\r\n"
                     "Accent Light:#84FFFF,RGB(132,255,255),CMYK(48,0,0,0)\r\n")
# The menu's first five entries for Blue 500, #2196F3.
BLUE_500_TEXTS = ("#2196F3", "33,150,243", "86,38,0,4", "0xF39621", "15963681")


class Wine:
    """A prefix of our own and the programs run in it."""

    def __init__(self, prefix, probe):
        self.prefix = prefix
        self.probe_binary = probe
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", LC_ALL="C.UTF-8",
                        WINEDLLOVERRIDES="mscoree,mshtml=")

    def run(self, *args, timeout=120):
        """The standard output of a program run to its end. Into a file, not a
        pipe: Wine's helper processes inherit the handles and outlive the
        program, so a pipe would not see its end."""
        with tempfile.TemporaryFile() as out:
            subprocess.run(args, env=self.env, stdout=out, stderr=subprocess.DEVNULL, timeout=timeout)
            out.seek(0)
            return out.read()

    def create(self, metrics):
        shutil.rmtree(self.prefix, ignore_errors=True)
        os.makedirs(os.path.dirname(self.prefix), exist_ok=True)
        started = time.monotonic()
        self.run("wineboot", "--init")
        self.run("wine", "regedit", "/S", metrics)
        print(f"the prefix was ready after {time.monotonic() - started:.1f} s")

    def merge_registry(self, entries):
        """Merges the keys and values of a .reg file's text into the prefix's
        registry, as regedit /S does."""
        handle, path = tempfile.mkstemp(suffix=".reg")
        try:
            with os.fdopen(handle, "w") as out:
                out.write("Windows Registry Editor Version 5.00\n\n" + entries)
            self.run("wine", "regedit", "/S", path)
        finally:
            os.remove(path)

    def start(self, program, show=None):
        """Starts the program; with show ("/min" or "/max") through Wine's start,
        as a shortcut set to run minimised or maximised does."""
        command = ["wine", "start", "/wait", show, "/unix", program] if show else ["wine", program]
        return subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def probe(self, *args):
        return self.run("wine", self.probe_binary, *args, timeout=30).decode("utf-8")

    def window(self, class_name):
        """(screen x, screen y, width, height, title) of the client area of a
        visible window of that class, or None."""
        words = self.probe("window", class_name).strip().split(" ", 5)
        if words[0] != "found":
            return None
        return (*map(int, words[1:5]), words[5] if len(words) > 5 else "")

    def control(self, class_name, control_id):
        """(left, top, right, bottom) of the child with that id of a visible
        window of that class, in the window's client coordinates, or None."""
        words = self.probe("control", class_name, str(control_id)).split()
        return tuple(map(int, words[1:5])) if words[:1] == ["control"] else None

    def stop_server(self):
        self.run("wineserver", "-k")

    def remove(self):
        shutil.rmtree(self.prefix, ignore_errors=True)


def click_at(origin, point, button=1):
    tool("xdotool", "mousemove", str(origin[0] + point[0]), str(origin[1] + point[1]), "click", str(button))
    time.sleep(0.4)


def key(*keys):
    tool("xdotool", "key", "--clearmodifiers", *keys)


def expect_clipboard(wine, expected, what):
    seen = []

    def holds():
        seen.append(wine.probe("clipboard"))
        return seen[-1] == expected

    if not wait_for(holds, 5.0, 0.1):
        fail(f"{what}: the clipboard holds {seen[-1]!r}, expected {expected!r}")


def expect_window(wine, class_name, what, present=True):
    found = wait_for(lambda: (wine.window(class_name) is not None) == present, 10.0, 0.1)
    if not found:
        fail(what)
    return wine.window(class_name)


WINDOW_METRICS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "window_metrics.reg")


def run_in_fresh_prefix(program_binary, prefix, probe_binary, test, screen=xsession.SCREEN, prepare=None):
    """Runs test(wine) in a fresh Wine prefix with the window metrics of
    Windows 10 (and whatever prepare(wine) adds to it), under an X server of
    its own; exits with SKIPPED when the exe has not been built. The prefix's
    wineserver is stopped whatever happens; a prefix is some 700 MB, so only a
    failed run's is kept to look into."""
    if not os.path.exists(program_binary):
        print(f"{program_binary} is not built: cmake --preset windows-x64 && cmake --build --preset windows-x64")
        sys.exit(SKIPPED)
    xsession.run_in_own_server(always=True, screen=screen)
    wine = Wine(prefix, probe_binary)
    try:
        wine.create(WINDOW_METRICS)
        if prepare:
            prepare(wine)
        test(wine)
    finally:
        wine.stop_server()
    wine.remove()
    print("PASS")


def wait_for_main_window(wine, program):
    """The main window's x, y, client width, client height and title."""
    main = wait_for(lambda: wine.window(MAIN_CLASS), 30.0, 0.2, program)
    if not main:
        fail("no window of class HUEMILL appeared")
    return main


def check_main_window(wine, program):
    x, y, width, height, title = wait_for_main_window(wine, program)
    if title != "Swatchery":
        fail(f"the window is titled {title!r}")
    if (width, height) != CLIENT_SIZE:
        fail(f"client area {width} x {height}, expected {CLIENT_SIZE[0]} x {CLIENT_SIZE[1]}")
    return (x, y)


def check_report(wine, origin, indigo_700=INDIGO_700, copy_button=COPY_BUTTON, where=""):
    """A click on Indigo 700, then on the copy button, at the client points
    given, puts Indigo 700's scheme report on the clipboard."""
    # Clicks during the intro hit nothing, and a loaded machine may stretch
    # the intro: the same two clicks again do no harm.
    for _ in range(3):
        click_at(origin, indigo_700)
        click_at(origin, copy_button)
        if wait_for(lambda: wine.probe("clipboard") == INDIGO_700_REPORT, 3.0, 0.1):
            return
    expect_clipboard(wine, INDIGO_700_REPORT, "Indigo 700 and the copy button" + where)


def check_copy_menu(wine, origin):
    for entry, text in enumerate(BLUE_500_TEXTS, 1):
        click_at(origin, BLUE_500, 3)
        expect_window(wine, MENU_CLASS, f"no copy menu opened for entry {entry}")
        key(*["Down"] * entry, "Return")
        expect_window(wine, MENU_CLASS, f"Return left the menu open at entry {entry}", present=False)
        expect_clipboard(wine, text, f"entry {entry} of the Blue 500 menu")


def check_about(wine):
    key("alt+slash")
    dialog = expect_window(wine, DIALOG_CLASS, "Alt+/ opened no dialog")
    if dialog[4] != "About":
        fail(f"the dialog is titled {dialog[4]!r}")
    key("Escape")
    expect_window(wine, DIALOG_CLASS, "Escape did not close the About dialog", present=False)


def check_chinese_title(wine, origin):
    click_at(origin, CHINESE_BUTTON)
    titled = wait_for(lambda: (wine.window(MAIN_CLASS) or [""])[-1] == "绚格工具", 5.0, 0.1)
    if not titled:
        fail(f"the title is {wine.window(MAIN_CLASS)!r} after the Chinese button")


def check_exit(program):
    key("alt+F4")
    code = xsession.finish(program, 15, "Alt+F4 did not end the program")
    if code != 0:
        fail(f"exit code {code}")


def run_user_path(wine, program_binary):
    started = time.monotonic()
    program = wine.start(program_binary)
    origin = check_main_window(wine, program)
    print(f"the window appeared after {time.monotonic() - started:.1f} s")
    time.sleep(xsession.AFTER_INTRO)
    check_report(wine, origin)
    check_copy_menu(wine, origin)
    check_about(wine)
    check_chinese_title(wine, origin)
    check_exit(program)


def main():
    program_binary, probe_binary, prefix = sys.argv[1:4]
    run_in_fresh_prefix(program_binary, prefix, probe_binary, lambda wine: run_user_path(wine, program_binary))


if __name__ == "__main__":
    main()
