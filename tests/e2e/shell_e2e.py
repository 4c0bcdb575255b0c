#!/usr/bin/env python3
"""The real program in a real X server: start-up with the intro, clicks that
change the screen, the minimum window size and closing with Alt+F4.

Usage: shell_e2e.py PROGRAM CASE, run inside an X server (xvfb-run).
CASE is one of: intro, clicks, minimum-size, close.
Coordinates are client coordinates of the 784 x 562 start window."""
import os
import subprocess
import sys
import time

PROGRAM, CASE = sys.argv[1], sys.argv[2]

# The intro covers the first 880 ms after the window is built.
AFTER_INTRO = 1.6
# A point of the preview's app bar that no text or rule covers.
APP_BAR = (578, 200)
INDIGO_700 = (340, 197)
RANDOM_BUTTON = (399, 63)
CLIENT_CENTRE = (392, 281)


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


def find_window(program, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if program.poll() is not None:
            fail(f"the program exited early with code {program.returncode}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.02)
    fail("no window appeared")


class Picture:
    """A screenshot of one window as plain RGB rows."""

    def __init__(self, window):
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        fields, offset = [], 0
        while len(fields) < 4:
            while data[offset:offset + 1].isspace():
                offset += 1
            end = offset
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[offset:end])
            offset = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[offset + 1:]

    def at(self, point):
        x, y = point
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, left, top, right, bottom):
        return [self.pixels[3 * (y * self.width + left):3 * (y * self.width + right)] for y in range(top, bottom)]


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def expect_colour(picture, point, expected, tolerance=0, what=""):
    actual = picture.at(point)
    if any(abs(a - e) > tolerance for a, e in zip(actual, expected)):
        fail(f"{what} at {point}: expected {expected}, got {actual}")


def click(window, point):
    tool("xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1")
    time.sleep(0.4)


def geometry(window):
    info = tool("xwininfo", "-id", window)
    size = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Width", "Height"):
            size[key] = int(value)
    return size["Width"], size["Height"]


def dimmed(colour):
    # Black at alpha 150 over the picture.
    return tuple(c * 105 // 255 for c in colour)


def case_intro():
    program = start_program()
    window = find_window(program)
    found = time.monotonic()
    # The window may be mapped a moment before its first paint reaches the screen.
    during = Picture(window)
    while during.at(CLIENT_CENTRE) != (255, 255, 255) and time.monotonic() - found < 0.6:
        during = Picture(window)
    expect_colour(during, CLIENT_CENTRE, (255, 255, 255), 0, "the spinner's centre disc")
    expect_colour(during, APP_BAR, dimmed(hex_colour("#2196F3")), 3, "the dimmed app bar")
    time.sleep(AFTER_INTRO)
    after = Picture(window)
    expect_colour(after, APP_BAR, hex_colour("#2196F3"), 0, "the app bar after the intro")
    if after.at(CLIENT_CENTRE) == (255, 255, 255):
        fail("the spinner is still shown after the intro")
    program.terminate()
    program.wait()


def case_clicks():
    program = start_program()
    window = find_window(program)
    time.sleep(AFTER_INTRO)
    before = Picture(window)
    click(window, RANDOM_BUTTON)
    after_random = Picture(window)
    if after_random.region(0, 80, 574, 562) == before.region(0, 80, 574, 562):
        fail("Random Color left the palette without selection outlines")
    if after_random.region(0, 0, 350, 80) != before.region(0, 0, 350, 80):
        fail("Random Color changed the banner")
    click(window, INDIGO_700)
    picked = Picture(window)
    expect_colour(picked, APP_BAR, hex_colour("#303F9F"), 0, "the app bar after picking Indigo 700")
    expect_colour(picked, (591, 402), hex_colour("#5C6BC0"), 0, "the primary light swatch")
    expect_colour(picked, (591, 442), hex_colour("#1A237E"), 0, "the primary dark swatch")
    program.terminate()
    program.wait()


def case_minimum_size():
    manager = start_window_manager()
    program = start_program()
    window = find_window(program)
    time.sleep(AFTER_INTRO)
    tool("xdotool", "windowsize", window, "300", "200")
    time.sleep(0.5)
    width, height = geometry(window)
    # 640 x 480 outside is 624 x 442 inside the frame.
    if width < 624 or height < 442:
        fail(f"the window shrank to {width} x {height}")
    program.terminate()
    program.wait()
    manager.terminate()
    manager.wait()


def press_alt_f4(window):
    tool("xdotool", "windowactivate", "--sync", window)
    tool("xdotool", "key", "--clearmodifiers", "alt+F4")


def case_close():
    manager = start_window_manager()
    # A loaded machine may take longer than the intro to deliver the key; then try again.
    for _ in range(3):
        program = start_program()
        window = find_window(program)
        found = time.monotonic()
        press_alt_f4(window)
        if time.monotonic() - found < 0.6:
            break
        program.kill()
        program.wait()
    else:
        fail("could not press Alt+F4 while the intro ran")
    time.sleep(AFTER_INTRO)
    if program.poll() is not None:
        fail("Alt+F4 during the intro closed the program")
    press_alt_f4(window)
    try:
        code = program.wait(timeout=5)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("Alt+F4 after the intro did not close the program")
    manager.terminate()
    manager.wait()
    if code != 0:
        fail(f"exit code {code}")


CASES = {"intro": case_intro, "clicks": case_clicks, "minimum-size": case_minimum_size, "close": case_close}
CASES[CASE]()
