#!/usr/bin/env python3
"""The real program at the desktop's text size and device scale, each case
in an X server of its own, set up as a user's desktop sets it:

  xrdb144          Xft.dpi 144 in the X resources (what "Large Text" and a
                   font DPI of 144 set): the client area is 1178 x 845, as
                   the Windows build has at 144 DPI, the caption "Red" is
                   drawn in the font scaled 1.5 times, and the program's text
                   grows as much as GTK's own in its copy menu.
  gdk-dpi-scale    GDK_DPI_SCALE=1.5: the same.
  gdk-scale2       GDK_SCALE=2: the window is twice as large in X pixels,
                   and the banner, the texture and the About box's banner
                   each have detail finer than 2 x 2 pixels (no picture of
                   half the pixels doubled).
  xsettings200     GNOME's 200 % through XSETTINGS (window scale 2 and
                   Xft/DPI 192, with the unscaled DPI 96): twice as large
                   and sharp, and the text twice as high, not four times.
  running          the text DPI changes from 96 to 144 and back through
                   XSETTINGS while the program runs, under openbox: the
                   window takes the size and shows the picture of a start at
                   that DPI each time.

Usage: dpi_e2e.py PROGRAM CASE; starts an X server of its own (xvfb-run)."""
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import Picture, client_size, fail, tool, wait_for  # noqa: E402
from xsettings import DPI_UNIT, Xsettings  # noqa: E402

# Room for the window at twice its size.
SCREEN = (2048, 1536)
CLIENT_96 = (784, 562)
CLIENT_144 = (1178, 845)
# Inside the Red name cell at 96 DPI, around its caption; the program's font
# is 12 pixels high there.
RED_CAPTION_AREA = (2, 83, 66, 103)
FONT_HEIGHT_96 = 12
RED_500 = (232, 93)
# The banner's top left and the texture to its right, above the header's
# buttons, at 96 DPI; the banner of the About box above its first text line.
BANNER_TOP = (0, 0, 450, 50)
TEXTURE_TOP = (450, 0, 784, 50)
ABOUT_BANNER_TOP = (0, 0, 300, 50)
# Where the clock is at 96 DPI: the only part of the screen that moves.
CLOCK_AREA = (715, 80, 784, 105)


def scaled(value, factor):
    return int(value * factor + 0.5)


def scaled_box(box, factor):
    return tuple(scaled(value, factor) for value in box)


def ink_box(picture, area):
    """The smallest box holding every pixel of area that differs from the
    area's top-left pixel by more than 64 in a channel, or None."""
    left, top, right, bottom = area
    ground = picture.at((left, top))
    xs, ys = [], []
    for y in range(top, bottom):
        for x in range(left, right):
            if max(abs(a - b) for a, b in zip(picture.at((x, y)), ground)) > 64:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def first_line_height(picture):
    """The height of the first line of text in a menu: the first run of rows
    holding a pixel much darker than the menu's ground."""
    ground = picture.at((picture.width // 2, picture.height - 1))
    rows = []
    for y in range(picture.height):
        row = picture.region(0, y, picture.width, y + 1)[0]
        rows.append(any(sum(ground) - sum(row[i:i + 3]) > 240 for i in range(0, len(row), 3)))
    start = rows.index(True) if True in rows else None
    if start is None:
        return 0
    end = start
    while end < len(rows) and rows[end]:
        end += 1
    return end - start


def every_block_of_two_alike(picture, area):
    """Whether every aligned 2 x 2 block of the area is of one colour, as in a
    picture of half the pixels doubled."""
    left, top, right, bottom = area
    for y in range(top, bottom - 1, 2):
        for x in range(left, right - 1, 2):
            first = picture.at((x, y))
            if picture.at((x + 1, y)) != first or picture.at((x, y + 1)) != first or \
                    picture.at((x + 1, y + 1)) != first:
                return False
    return True


def started(binary, env=None):
    program = xsession.launch(binary, env=env)
    window = xsession.find_window(program)
    time.sleep(xsession.AFTER_INTRO)
    return program, window


def end(program):
    program.terminate()
    if xsession.ended(program, 10) != 0:
        fail("the program did not end normally")


def measure(binary, factor, env=None):
    """Starts the program, measures it and ends it. factor: X pixels per
    pixel at 96 DPI."""
    program, window = started(binary, env)
    size = client_size(window)
    screen = Picture(window)
    box = ink_box(screen, scaled_box(RED_CAPTION_AREA, factor))
    if not box:
        fail("no caption in the Red cell")
    # xdotool moves the pointer in X pixels.
    xsession.click(window, scaled_box(RED_500, factor), button=3)
    menu = wait_for(lambda: xsession.menu_window(program), 5.0, process=program)
    if not menu:
        fail("the copy menu did not open")
    menu_line = first_line_height(Picture(menu))
    tool("xdotool", "key", "Escape")
    wait_for(lambda: xsession.menu_window(program) is None, 5.0)
    end(program)
    result = {"size": size, "caption": (box[2] - box[0], box[3] - box[1]), "menu": menu_line, "screen": screen}
    print(f"at {factor}x: client {size[0]} x {size[1]}, \"Red\" {result['caption'][0]} x {result['caption'][1]}, "
          f"menu text {menu_line} px high")
    return result


def expect_size(seen, wanted, what):
    if seen["size"] != wanted:
        fail(f"{what}: client area {seen['size'][0]} x {seen['size'][1]}, expected {wanted[0]} x {wanted[1]}")


def expect_text_grown(base, seen, factor, what):
    """The caption is drawn in the font scaled by factor (its letters between
    half and four fifths of the font's height), and the program's text and
    GTK's own in the copy menu grew alike."""
    font = FONT_HEIGHT_96 * factor
    height = seen["caption"][1]
    if not font / 2 <= height <= font * 4 / 5:
        fail(f"{what}: the caption \"Red\" is {height} px high, expected {font / 2:.0f} to {font * 4 / 5:.0f}")
    caption_growth = height / base["caption"][1]
    menu_growth = seen["menu"] / base["menu"]
    print(f"{what}: the program's text grew {caption_growth:.2f} times, GTK's menu text {menu_growth:.2f} times")
    for growth, whose in ((caption_growth, "the program's"), (menu_growth, "GTK's menu")):
        if abs(growth - factor) > 0.25 * factor:
            fail(f"{what}: {whose} text grew {growth:.2f} times, expected about {factor}")
    if abs(caption_growth - menu_growth) > 0.25 * factor:
        fail(f"{what}: the program's text grew {caption_growth:.2f} times but GTK's {menu_growth:.2f} times")


def set_resources(text):
    subprocess.run(["xrdb", "-merge"], input=text, text=True, check=True)


def case_scaled_text(binary, environment=None, resources=None):
    base = measure(binary, 1)
    expect_size(base, CLIENT_96, "at 96 DPI")
    if resources:
        set_resources(resources)
    env = dict(os.environ, **(environment or {}))
    seen = measure(binary, 1.5, env)
    expect_size(seen, CLIENT_144, "at 144 DPI")
    expect_text_grown(base, seen, 1.5, "at 144 DPI")


def about_banner_doubled(binary, env):
    """Whether the About box's banner is a picture of half the pixels doubled."""
    program, window = started(binary, env)
    xsession.press(window, "alt+slash", focus="windowfocus")
    dialog = wait_for(lambda: xsession.windows_named(program, "About"), 10.0, process=program)
    if not dialog:
        fail("Alt+/ opened no About dialog")
    time.sleep(0.5)
    doubled = every_block_of_two_alike(Picture(dialog[0]), scaled_box(ABOUT_BANNER_TOP, 2))
    end(program)
    return doubled


def without_clock(picture, factor):
    """The picture's rows with the clock's box left out."""
    return picture.rows_without(*scaled_box(CLOCK_AREA, factor))


def case_running(binary):
    settings = Xsettings({"Xft/DPI": 96 * DPI_UNIT})
    manager = xsession.start_window_manager()
    program, window = started(binary)
    first = Picture(window)
    settings.change({"Xft/DPI": 144 * DPI_UNIT})
    if not wait_for(lambda: client_size(window) == CLIENT_144, 10.0, 0.2, program):
        fail(f"after the change to 144 DPI the client area is {client_size(window)}, expected {CLIENT_144}")
    time.sleep(0.5)
    changed = Picture(window)
    settings.change({"Xft/DPI": 96 * DPI_UNIT})
    if not wait_for(lambda: client_size(window) == CLIENT_96, 10.0, 0.2, program):
        fail(f"back at 96 DPI the client area is {client_size(window)}, expected {CLIENT_96}")
    time.sleep(0.5)
    if without_clock(Picture(window), 1) != without_clock(first, 1):
        fail("back at 96 DPI the window shows another picture than at the start")
    end(program)
    settings.change({"Xft/DPI": 144 * DPI_UNIT})
    time.sleep(0.5)
    program, window = started(binary)
    if without_clock(Picture(window), 1.5) != without_clock(changed, 1.5):
        fail("after the change to 144 DPI the window shows another picture than a start at 144 DPI")
    end(program)
    xsession.stop(manager)
    settings.stop()


def case_scale_two(binary, what, environment=None, settings=None):
    """At twice the pixels the window is twice as large, its text twice as
    high as at 96 DPI (not scaled twice), and no picture is doubled."""
    daemon = Xsettings({"Xft/DPI": 96 * DPI_UNIT}) if settings else None
    base = measure(binary, 1)
    if daemon:
        daemon.change(settings)
        time.sleep(0.5)
    env = dict(os.environ, **(environment or {}))
    seen = measure(binary, 2, env)
    expect_size(seen, (2 * CLIENT_96[0], 2 * CLIENT_96[1]), what)
    expect_text_grown(base, seen, 2, what)
    for name, area in (("banner", BANNER_TOP), ("texture", TEXTURE_TOP)):
        if every_block_of_two_alike(seen["screen"], scaled_box(area, 2)):
            fail(f"{what}: the header's {name} is a picture of half the pixels doubled")
    if about_banner_doubled(binary, env):
        fail(f"{what}: the About box's banner is a picture of half the pixels doubled")
    if daemon:
        daemon.stop()


# What GNOME's settings daemon sets at 200 %: the DPI including the window
# scale, and the DPI without it for toolkits that scale windows themselves.
GNOME_200 = {"Xft/DPI": 192 * DPI_UNIT, "Gdk/UnscaledDPI": 96 * DPI_UNIT,
             "Gdk/WindowScalingFactor": 2}

CASES = {
    "xrdb144": lambda binary: case_scaled_text(binary, resources="Xft.dpi: 144\n"),
    "gdk-dpi-scale": lambda binary: case_scaled_text(binary, environment={"GDK_DPI_SCALE": "1.5"}),
    "gdk-scale2": lambda binary: case_scale_two(binary, "at GDK_SCALE=2", environment={"GDK_SCALE": "2"}),
    "xsettings200": lambda binary: case_scale_two(binary, "at GNOME's 200 %", settings=GNOME_200),
    "running": case_running,
}


def main():
    binary, case = sys.argv[1], sys.argv[2]
    if case not in CASES:
        fail(f"no case {case!r}")
    xsession.run_in_own_server(always=True, screen=SCREEN)
    CASES[case](binary)
    print("PASS")


if __name__ == "__main__":
    main()
