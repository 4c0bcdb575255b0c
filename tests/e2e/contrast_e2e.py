#!/usr/bin/env python3
"""High contrast as a desktop sets it, in a real X server, with gcolor3 (a GTK
colour tool) beside the program under the same theme: the program's ground
and header band take the theme's window colour, the very colour gcolor3's
window shows, the palette cells keep their colours inside a frame of the
theme's text colour, and the caption on a dark cell turns white.

Usage: contrast_e2e.py PROGRAM CASE; starts an X server of its own (xvfb-run).
CASE is one of:
  live-switch  an XSETTINGS manager (xsettingsd) names the theme, as desktops
               do: Adwaita at the start, HighContrast while the program runs,
               then Adwaita again, after which the window is as it was
  environment  GTK_THEME=HighContrastInverse for both programs from the start
Coordinates are client coordinates of the 784 x 562 start window."""
import collections
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, fail, stop, wait_for  # noqa: E402
from xsettings import Xsettings  # noqa: E402

# The header band right of the banner and above the buttons: the texture, or the theme's window colour.
BAND = (600, 10)
# Indigo 500's box: the name column is 70 wide, the others 36; rows 26 high from 80.
INDIGO_500 = (250, 184, 286, 210)
INDIGO_500_COLOR = (0x3F, 0x51, 0xB5)
BLUE_900 = (394, 210, 430, 236)
# The preview's title bar holds the clock, which may turn to the next minute meanwhile.
TITLE_BAR = (575, 80, 784, 106)
THEME_ADWAITA = {"Net/ThemeName": '"Adwaita"'}


def most_common(picture):
    """The colour most of a window shows: its background."""
    counts = collections.Counter(picture.pixels[i:i + 3] for i in range(0, len(picture.pixels), 3))
    return tuple(counts.most_common(1)[0][0])


def luminance(rgb):
    def linear(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def peer_background(env):
    """gcolor3's window background under the same theme."""
    peer = subprocess.Popen(["gcolor3"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = xsession.find_window(peer)
    time.sleep(1.0)
    background = most_common(xsession.Picture(window))
    stop(peer)
    return background


def check_high_contrast(window, background, frame_lighter):
    """The program under a high-contrast theme whose window colour is background."""
    picture = xsession.Picture(window)
    if picture.at(BAND) != background:
        fail(f"the header band shows {picture.at(BAND)}, gcolor3's window {background}")
    left, top, right, bottom = INDIGO_500
    frame = picture.at((left, (top + bottom) // 2))
    if contrast(frame, background) < 7 or (luminance(frame) > luminance(background)) != frame_lighter:
        fail(f"Indigo 500's frame is {frame}, not a text colour on {background}")
    if picture.at((left + 2, top + 2)) != INDIGO_500_COLOR:
        fail(f"Indigo 500 shows {picture.at((left + 2, top + 2))} inside its frame")
    left, top, right, bottom = BLUE_900
    ink = max((picture.at((x, y)) for x in range(left + 5, right - 5) for y in range(top + 5, bottom - 5)),
              key=luminance)
    if luminance(ink) < 0.8:
        fail(f"the caption on Blue 900 is not white: its lightest pixel is {ink}")
    print("header band", picture.at(BAND), "as gcolor3's window; Indigo 500 framed in", frame,
          "; Blue 900's caption up to", ink)


def live_switch(binary):
    settings = Xsettings(THEME_ADWAITA)
    env = dict(os.environ)
    env.pop("GTK_THEME", None)
    program = xsession.launch(binary, env)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    before = xsession.Picture(window)
    if before.at(BAND) == before.at((BAND[0] + 40, BAND[1])) == before.at((BAND[0], BAND[1] + 30)):
        fail("the header band shows no texture under Adwaita")

    settings.change({"Net/ThemeName": '"HighContrast"'})
    background = peer_background(env)
    if not wait_for(lambda: xsession.Picture(window).at(BAND) == background, 5.0, 0.1, program):
        fail(f"after the switch to HighContrast the band shows {xsession.Picture(window).at(BAND)}, "
             f"not {background}")
    check_high_contrast(window, background, frame_lighter=False)

    settings.change(THEME_ADWAITA)
    as_before = before.rows_without(*TITLE_BAR)
    if not wait_for(lambda: xsession.Picture(window).rows_without(*TITLE_BAR) == as_before, 5.0, 0.1, program):
        fail("back on Adwaita the window is not as it was before the switch")
    print("back on Adwaita the window is as it was")
    stop(program)
    settings.stop()


def environment(binary):
    env = dict(os.environ, GTK_THEME="HighContrastInverse")
    background = peer_background(env)
    program = xsession.launch(binary, env)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    check_high_contrast(window, background, frame_lighter=True)
    stop(program)


def main():
    binary, case = sys.argv[1], sys.argv[2]
    xsession.run_in_own_server(always=True)
    if case == "live-switch":
        live_switch(binary)
    else:
        environment(binary)


if __name__ == "__main__":
    main()
