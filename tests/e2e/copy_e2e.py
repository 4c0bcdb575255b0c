#!/usr/bin/env python3
"""The copy commands of the real program in a real X server: the copy button,
the right-click menu driven by keys and by either mouse button, dismissing the
menu, and text that outlives the program where a clipboard manager runs.
Another process (xclip) reads the clipboard each time.

Usage: copy_e2e.py PROGRAM KEEPER CASE, run inside an X server (xvfb-run).
KEEPER is the test clipboard manager. CASE is one of: copy-button, menu-keys,
menu-clicks, dismiss, after-exit.
Coordinates are client coordinates of the 784 x 562 start window."""
import os
import subprocess
import sys
import time

PROGRAM, KEEPER, CASE = sys.argv[1], sys.argv[2], sys.argv[3]

# The intro covers the first 880 ms after the window is built.
AFTER_INTRO = 1.6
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


def tool(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def start_window_manager():
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                          text=True).stdout.find("window id") >= 0:
            return manager
        time.sleep(0.05)
    fail("openbox did not start")


def start_program():
    env = dict(os.environ, LC_ALL="C.UTF-8")
    env.pop("SWATCHERY_PLATFORM", None)
    return subprocess.Popen([PROGRAM], env=env)


def program_windows(program):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                          capture_output=True, text=True).stdout.split()


def find_window(program, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if program.poll() is not None:
            fail(f"the program exited early with code {program.returncode}")
        found = program_windows(program)
        if found:
            return found[0]
        time.sleep(0.02)
    fail("no window appeared")


def window_info(window):
    info = {}
    for line in tool("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return info


def open_menu(program):
    """The popup menu's (left, top, width, height) once it is on screen, or None."""
    deadline = time.monotonic() + 3.0
    while time.monotonic() < deadline:
        for window in program_windows(program):
            info = window_info(window)
            if info.get("Override Redirect State") == "yes" and int(info["Width"]) > 50:
                return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                        int(info["Width"]), int(info["Height"]))
        time.sleep(0.05)
    return None


def expect_menu_closed(program, what):
    deadline = time.monotonic() + 3.0
    while time.monotonic() < deadline:
        if not any(window_info(w).get("Override Redirect State") == "yes" and int(window_info(w)["Width"]) > 50
                   for w in program_windows(program)):
            return
        time.sleep(0.05)
    fail(f"the menu is still open after {what}")


def click(window, point, button=1):
    tool("xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", str(button))
    time.sleep(0.4)


def right_click_menu(program, window, point):
    click(window, point, 3)
    menu = open_menu(program)
    if not menu:
        fail(f"no menu opened at {point}")
    return menu


def click_screen(x, y, button):
    tool("xdotool", "mousemove", str(x), str(y), "click", str(button))
    time.sleep(0.4)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    return result.stdout if result.returncode == 0 else None


def expect_clipboard(expected, what):
    wanted = expected.encode("utf-8")
    actual = None
    deadline = time.monotonic() + 3.0
    while time.monotonic() < deadline:
        actual = clipboard()
        if actual == wanted:
            return
        time.sleep(0.1)
    fail(f"{what}: the clipboard holds {actual!r}, expected {wanted!r}")


def stop(program):
    program.terminate()
    program.wait()


def started():
    program = start_program()
    window = find_window(program)
    time.sleep(AFTER_INTRO)
    return program, window


def case_copy_button():
    program, window = started()
    click(window, COPY_BUTTON)
    expect_clipboard(START_REPORT, "the copy button")
    click(window, CHINESE_BUTTON)
    click(window, COPY_BUTTON)
    expect_clipboard(CHINESE_START_REPORT, "the copy button in the Chinese UI")
    stop(program)


def case_menu_keys():
    program, window = started()
    right_click_menu(program, window, INDIGO_700)
    # The fourth entry, "Copy For HEX": the COLORREF of #303F9F.
    tool("xdotool", "key", "Down", "Down", "Down", "Down", "Return")
    expect_menu_closed(program, "Return")
    expect_clipboard("0x9F3F30", "HEX of Indigo 700 chosen with the keys")
    stop(program)


def case_menu_clicks():
    program, window = started()
    left, top, width, _ = right_click_menu(program, window, BLUE_500)
    click_screen(left + width // 3, top + ITEM_INSET, 1)
    expect_menu_closed(program, "a left click on an entry")
    expect_clipboard("#2196F3", "the first entry picked with the left button")
    left, top, width, height = right_click_menu(program, window, RED_A200)
    click_screen(left + width // 3, top + height - ITEM_INSET, 3)
    expect_menu_closed(program, "a right click on an entry")
    expect_clipboard(START_REPORT, "the last entry picked with the right button")
    stop(program)


def case_dismiss():
    program, window = started()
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


def close_with_alt_f4(window):
    tool("xdotool", "windowactivate", "--sync", window)
    tool("xdotool", "key", "--clearmodifiers", "alt+F4")


def case_after_exit():
    manager = start_window_manager()
    keeper = subprocess.Popen([KEEPER], stdout=subprocess.PIPE, text=True)
    if keeper.stdout.readline().strip() != "ready":
        fail("the clipboard manager did not start")
    program, window = started()
    click(window, COPY_BUTTON)
    close_with_alt_f4(window)
    closed = time.monotonic()
    try:
        code = program.wait(timeout=15)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("the program did not end after Alt+F4")
    print(f"the program ended {time.monotonic() - closed:.2f} s after Alt+F4")
    if code != 0:
        fail(f"exit code {code}")
    saved = keeper.stdout.readline().strip()
    if not saved.startswith("saved "):
        fail(f"the program did not hand its text to the clipboard manager: {saved!r}")
    expect_clipboard(START_REPORT, "after the program has ended")
    keeper.terminate()
    keeper.wait()
    manager.terminate()
    manager.wait()


CASES = {"copy-button": case_copy_button, "menu-keys": case_menu_keys, "menu-clicks": case_menu_clicks,
         "dismiss": case_dismiss, "after-exit": case_after_exit}
CASES[CASE]()
