#!/usr/bin/env python3
"""The real program in a real X server: start-up with the intro, clicks that
change the screen, the minimum window size, closing with Alt+F4, and a wall
clock past the year 9999 (far-clock: with libfaketime, the library named by
E2E_FAKETIME, and GLib's --g-fatal-warnings the program runs on without a
word on stderr, its window the same as at that hour of an ordinary day).

Usage: shell_e2e.py PROGRAM CASE; starts an X server of its own (xvfb-run).
CASE is one of: intro, clicks, minimum-size, close, far-clock.
Coordinates are client coordinates of the 784 x 562 start window."""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, Picture, click, fail, tool  # noqa: E402

# A point of the preview's app bar that no text or rule covers.
APP_BAR = (578, 200)
INDIGO_700 = (340, 197)
RANDOM_BUTTON = (399, 63)
CLIENT_CENTRE = (392, 281)


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def expect_colour(picture, point, expected, tolerance=0, what=""):
    actual = picture.at(point)
    if any(abs(a - e) > tolerance for a, e in zip(actual, expected)):
        fail(f"{what} at {point}: expected {expected}, got {actual}")


def dimmed(colour):
    # Black at alpha 150 over the picture.
    return tuple(c * 105 // 255 for c in colour)


def case_intro(binary):
    program = xsession.launch(binary)
    window = xsession.find_window(program)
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
    xsession.stop(program)


def case_clicks(binary):
    program = xsession.launch(binary)
    window = xsession.find_window(program)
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
    xsession.stop(program)


def case_minimum_size(binary):
    manager = xsession.start_window_manager()
    program = xsession.launch(binary)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    tool("xdotool", "windowsize", window, "300", "200")
    time.sleep(0.5)
    info = xsession.window_info(window)
    width, height = int(info["Width"]), int(info["Height"])
    # 640 x 480 outside is 624 x 442 inside the frame.
    if width < 624 or height < 442:
        fail(f"the window shrank to {width} x {height}")
    xsession.stop(program)
    xsession.stop(manager)


def case_close(binary):
    manager = xsession.start_window_manager()
    # A loaded machine may take longer than the intro to deliver the key; then try again.
    for _ in range(3):
        program = xsession.launch(binary)
        window = xsession.find_window(program)
        found = time.monotonic()
        xsession.press(window, "alt+F4")
        if time.monotonic() - found < 0.6:
            break
        program.kill()
        program.wait()
    else:
        fail("could not press Alt+F4 while the intro ran")
    time.sleep(AFTER_INTRO)
    if program.poll() is not None:
        fail("Alt+F4 during the intro closed the program")
    xsession.press(window, "alt+F4")
    code = xsession.finish(program, 5, "Alt+F4 after the intro did not close the program")
    xsession.stop(manager)
    if code != 0:
        fail(f"exit code {code}")


def window_at_fake_time(binary, seconds):
    """The program's window after the intro with the wall clock started at
    seconds since 1970 (UTC); the program must run on, write nothing on
    stderr, and end with exit code 0 on SIGTERM."""
    env = dict(os.environ, LD_PRELOAD=os.environ["E2E_FAKETIME"], FAKETIME=f"@{seconds}", FAKETIME_FMT="%s",
               DONT_FAKE_MONOTONIC="1", TZ="UTC")
    # The sanitizers' runtime would insist on coming first among the libraries.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    with tempfile.TemporaryFile() as errors:
        program = subprocess.Popen([binary, "--g-fatal-warnings"], env=dict(env, LC_ALL="C.UTF-8"), stderr=errors)
        window = xsession.find_window(program)
        time.sleep(AFTER_INTRO + 0.5)
        if program.poll() is not None:
            fail(f"at {seconds} the program ended with code {program.returncode}")
        picture = Picture(window)
        program.send_signal(signal.SIGTERM)
        code = xsession.finish(program, 5, "SIGTERM did not end the program")
        errors.seek(0)
        written = errors.read().decode("utf-8", "replace")
    if code != 0 or written:
        fail(f"at {seconds}: exit code {code}, stderr {written!r}")
    return picture


def case_far_clock(binary):
    # 11:54 on the first of June 2024, and on the first of January of the year 10000.
    ordinary = window_at_fake_time(binary, 1717242840)
    far = window_at_fake_time(binary, 253402343640)
    if far.region(0, 0, far.width, far.height) != ordinary.region(0, 0, ordinary.width, ordinary.height):
        fail("in the year 10000 the window differs from 11:54 on an ordinary day: the clock is wrong")


CASES = {"intro": case_intro, "clicks": case_clicks, "minimum-size": case_minimum_size, "close": case_close,
         "far-clock": case_far_clock}


def main():
    binary, case = sys.argv[1], sys.argv[2]
    xsession.run_in_own_server(always=True)
    CASES[case](binary)


if __name__ == "__main__":
    main()
