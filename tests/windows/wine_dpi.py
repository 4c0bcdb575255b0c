#!/usr/bin/env python3
"""swatchery.exe under Wine at a display scale above 100 %, set as Windows
keeps it (LogPixels in HKCU\\Control Panel\\Desktop: 120 is 125 %, 144 is 150 %, 192 is
200 %), in a prefix of its own: the window is per-monitor DPI aware and
starts at 800 x 600 scaled, the palette cells show their colours at their
scaled places, the hue name "Red" is drawn in the scaled font, a click on
Indigo 700 at its scaled place, then on the copy button, gives the exact
scheme report, and the About box shows the whole banner at the scaled size. The
main window is read in physical pixels by the DPI probe, another Windows
program in the same prefix.

Usage: wine_dpi.py PROGRAM PROBE DPI_PROBE DPI PREFIX; exits with 77
(skipped) when PROGRAM has not been built. PREFIX is a folder of the build
tree, made afresh; its wineserver is stopped at the end, and it is removed
when the run passes."""
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import wine_e2e  # noqa: E402
from wine_e2e import (COPY_BUTTON, DIALOG_CLASS, INDIGO_700, MAIN_CLASS, expect_window, fail, key,  # noqa: E402
                      xsession)

# Room for a 1600 x 1200 window.
SCREEN = (2048, 1536)
PER_MONITOR_AWARE = 2
# Client boxes at 96 DPI (the layout's worked example at 784 x 562) and the
# colour each cell shows.
CELLS = (
    ("the hue name Red", (0, 80, 70, 106), "F44336"),
    ("Indigo 700", (322, 184, 358, 210), "303F9F"),
    ("Red A700", (538, 80, 574, 106), "D50000"),
    ("Amber A400", (502, 412, 538, 437), "FFC400"),
    ("Blue Grey 900", (394, 537, 430, 562), "263238"),
)
# Inside the Red name cell at 96 DPI, around its caption.
RED_CAPTION_AREA = (2, 83, 66, 103)
DEFAULT_FONT_HEIGHT = 12


def scaled(value, dpi):
    """MulDiv(value, dpi, 96): rounded half away from zero."""
    return (value * dpi + 48) // 96


def set_display_scale(wine, dpi):
    wine.merge_registry(f'[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:{dpi:08x}\n')
    # Programs started from now on see the scale.
    wine.stop_server()


class DpiProbe:
    def __init__(self, wine, binary):
        self.wine = wine
        self.binary = binary

    def read(self, *args, window=MAIN_CLASS):
        return self.wine.run("wine", self.binary, args[0], window, *map(str, args[1:]),
                             timeout=60).decode("utf-8").split()


def check_size(probe, client, dpi):
    outer = probe.read("outer")
    wanted = ["outer", str(scaled(800, dpi)), str(scaled(600, dpi))]
    if outer != wanted:
        fail(f"the window is {' '.join(outer[1:])}, expected {' '.join(wanted[1:])}")
    # The frame is the system's at this scale, rounded its own way: the client
    # area comes within 1 % of the 96-DPI one scaled.
    for have, base in zip(client, (784, 562)):
        if abs(have - scaled(base, dpi)) > scaled(base, dpi) // 100:
            fail(f"client area {client[0]} x {client[1]}, expected about "
                 f"{scaled(784, dpi)} x {scaled(562, dpi)}")
    awareness = probe.read("awareness")
    if awareness != ["awareness", str(PER_MONITOR_AWARE)]:
        fail(f"the window's DPI awareness is {' '.join(awareness[1:])}, not per monitor")


def check_cells(probe, dpi):
    # Below the caption, which is centred in the cell's height.
    points = []
    for _, (left, top, right, bottom), _ in CELLS:
        points += [scaled((left + right) // 2, dpi), scaled(bottom - 4, dpi)]
    colours = probe.read("pixels", *points)
    for (name, _, wanted), (x, y), seen in zip(CELLS, zip(points[::2], points[1::2]), colours):
        if seen != wanted:
            fail(f"{name} at ({x}, {y}) shows #{seen}, expected #{wanted}")


def check_caption(probe, dpi):
    """The ink of "Red" lies between half and four fifths of the scaled
    font's height, as letters without descenders do; at the unscaled height
    it would fall short."""
    ink = probe.read("ink", *(scaled(value, dpi) for value in RED_CAPTION_AREA))
    if len(ink) != 5:
        fail(f"no caption in the Red cell: {' '.join(ink)}")
    height = int(ink[4]) - int(ink[2])
    font = scaled(DEFAULT_FONT_HEIGHT, dpi)
    print(f'"Red" is {int(ink[3]) - int(ink[1])} x {height} px in a {font}-pixel font')
    if not font / 2 <= height <= font * 4 / 5:
        fail(f'the caption "Red" is {height} px high, expected {font // 2} to {font * 4 // 5}')


def check_report(wine, origin, dpi):
    def scaled_point(point):
        return (scaled(point[0], dpi), scaled(point[1], dpi))

    wine_e2e.check_report(wine, origin, scaled_point(INDIGO_700), scaled_point(COPY_BUTTON),
                          " at their scaled places")


def check_about_banner(probe, dpi):
    """The banner at the scaled size, and whole: the box is as wide as the
    banner with its margins, whatever the dialog font makes of the template's
    dialog units."""
    key("alt+slash")
    expect_window(probe.wine, DIALOG_CLASS, "Alt+/ opened no dialog")
    banner = probe.read("picture", window=DIALOG_CLASS)
    client = probe.read("client", window=DIALOG_CLASS)
    key("Escape")
    expect_window(probe.wine, DIALOG_CLASS, "Escape did not close the About dialog", present=False)
    if len(banner) != 5 or len(client) != 3:
        fail(f"the About box: {' '.join(banner)}, {' '.join(client)}")
    left, top, right, bottom = map(int, banner[1:])
    width = int(client[1])
    print(f"the About banner is {right - left} x {bottom - top} px at ({left}, {top}) in a box {width} px wide")
    if (right - left, bottom - top) != (scaled(450, dpi), scaled(80, dpi)):
        fail(f"the About banner is {right - left} x {bottom - top}, expected {scaled(450, dpi)} x {scaled(80, dpi)}")
    if width < right + left:
        fail(f"the About box is {width} px wide: the banner, {right - left} px from {left}, is cut off")


def run_checks(wine, program_binary, dpi_probe_binary, dpi):
    probe = DpiProbe(wine, dpi_probe_binary)
    program = wine.start(program_binary)
    x, y, width, height, _ = wine_e2e.wait_for_main_window(wine, program)
    time.sleep(xsession.AFTER_INTRO)
    check_size(probe, (width, height), dpi)
    check_cells(probe, dpi)
    check_caption(probe, dpi)
    check_report(wine, (x, y), dpi)
    check_about_banner(probe, dpi)
    wine_e2e.check_exit(program)


def main():
    program_binary, probe_binary, dpi_probe_binary, dpi, prefix = sys.argv[1:6]
    dpi = int(dpi)
    wine_e2e.run_in_fresh_prefix(program_binary, prefix, probe_binary,
                                 lambda wine: run_checks(wine, program_binary, dpi_probe_binary, dpi),
                                 screen=SCREEN, prepare=lambda wine: set_display_scale(wine, dpi))


if __name__ == "__main__":
    main()
