#!/usr/bin/env python3
"""swatchery.exe under Wine and openbox where its window used to outgrow the
screen or keep its start size, one case a run, each in a fresh prefix and an
X server of its own. An openbox screen margin takes the room of a taskbar,
so the work area is smaller than the screen, as on Windows:

  maximised  1920 x 1080 at 150 % with a 40-pixel taskbar, started with
             "start /max": the window is maximised at once, its client area
             fills the work area and shows the finished screen drawn for
             that size (not an intro frame, not the start size); restored by
             ShowWindow(SW_RESTORE) from another program, it has the start
             size of 1200 x 900 inside the work area
  small200   1280 x 720 at 200 % with an 80-pixel taskbar, where the scaled
             minimum (1280 x 960) is larger than the screen: the window
             opens inside the work area, maximised by another program its
             client area fills the work area, and restored it is inside the
             work area again; drawn each time
  small150   1366 x 768 at 150 % with a 60-pixel taskbar, where the scaled
             minimum is 12 pixels higher than the work area: the same

The window is read in physical pixels by the DPI probe and acted on by the
control probe, two other Windows programs in the same prefix.

Usage: wine_placement.py PROGRAM PROBE DPI_PROBE CONTROL_PROBE PREFIX CASE;
exits with 77 (skipped) when PROGRAM has not been built. PREFIX is made
afresh, its wineserver is stopped at the end, and it is removed when the run
passes."""
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import wine_e2e  # noqa: E402
from wine_dpi import DpiProbe, scaled, set_display_scale  # noqa: E402
from wine_e2e import fail, wait_for, xsession  # noqa: E402
from wine_lifecycle import Control  # noqa: E402
import openbox_setup  # noqa: E402  (tests/e2e, on the path through wine_e2e)

START_SIZE = (800, 600)
APP_BAR = "2196F3"
RED_500 = "F44336"
BLUE_GREY_500 = "607D8B"
HEADER_HEIGHT = 80


class Case:
    def __init__(self, screen, dpi, taskbar, start_maximised):
        self.screen = screen
        self.dpi = dpi
        self.taskbar = taskbar
        self.start_maximised = start_maximised


CASES = {
    "maximised": Case((1920, 1080), 144, 40, True),
    "small200": Case((1280, 720), 192, 80, False),
    "small150": Case((1366, 768), 144, 60, False),
}


class Placement:
    """What the DPI probe reports: maximised or not, the client area in screen
    coordinates and the work area of the window's monitor."""

    def __init__(self, words):
        if len(words) != 12 or words[0] != "placement":
            fail(f"the DPI probe answered {' '.join(words)}")
        self.zoomed = words[1] == "1"
        self.client = tuple(map(int, words[3:7]))
        self.work = tuple(map(int, words[8:12]))

    def __str__(self):
        return f"{'maximised' if self.zoomed else 'not maximised'}, client {self.client} in the work area {self.work}"

    def inside(self):
        left, top, right, bottom = self.client
        return (left >= self.work[0] and top >= self.work[1] and right <= self.work[2]
                and bottom <= self.work[3])

    def fills(self):
        """Maximised, the client area reaches the work area's left, right and
        bottom edges (the title bar lies above it)."""
        left, top, right, bottom = self.client
        return (self.zoomed and (left, right, bottom) == (self.work[0], self.work[2], self.work[3])
                and top >= self.work[1])


def placement(probe):
    return Placement(probe.read("placement"))


def expect_drawn(probe, where, dpi, full_height):
    """The finished screen, not an intro frame (which dims everything): the app
    bar at its right end and the Red name cell below the header band; laid
    out for the whole client area, the Blue Grey name cell at its bottom."""
    width = where.client[2] - where.client[0]
    height = where.client[3] - where.client[1]
    points = {"the app bar": ((width - 5, scaled(110, dpi)), APP_BAR),
              "the Red name cell": ((scaled(35, dpi), scaled(HEADER_HEIGHT + 2, dpi)), RED_500)}
    if full_height:
        points["the Blue Grey name cell"] = ((scaled(35, dpi), height - scaled(2, dpi)), BLUE_GREY_500)

    def seen():
        coordinates = [str(value) for point, _ in points.values() for value in point]
        return dict(zip(points, probe.read("pixels", *coordinates)))

    wanted = {name: colour for name, (_, colour) in points.items()}
    if not wait_for(lambda: seen() == wanted, 5.0, 0.2):
        fail(f"{where}: the window shows {seen()}, expected {wanted}")


def expect_placement(probe, condition, what):
    if not wait_for(lambda: condition(placement(probe)), 10.0, 0.2):
        fail(f"{what}: {placement(probe)}")
    return placement(probe)


def check_maximised_start(wine, probe, control, program_binary, case):
    program = wine.start(program_binary, "/max")
    control.wait_shown(program)
    where = expect_placement(probe, Placement.fills, "started with start /max, the window does not fill the work area")
    print(f"started maximised: {where}")
    expect_drawn(probe, where, case.dpi, full_height=True)
    control.ask("restore")
    where = expect_placement(probe, lambda seen: not seen.zoomed, "ShowWindow(SW_RESTORE) did not restore it")
    outer = probe.read("outer")
    wanted = ["outer", str(scaled(START_SIZE[0], case.dpi)), str(scaled(START_SIZE[1], case.dpi))]
    if outer != wanted or not where.inside():
        fail(f"restored, the window is {' '.join(outer[1:])} with {where}, expected {' '.join(wanted[1:])} inside")
    expect_drawn(probe, where, case.dpi, full_height=True)
    program.terminate()


def check_small_screen(wine, probe, control, program_binary, case):
    program = wine.start(program_binary)
    control.wait_shown(program)
    where = expect_placement(probe, Placement.inside, "the window opens beyond the work area")
    print(f"opened: {where}")
    time.sleep(xsession.AFTER_INTRO)
    expect_drawn(probe, where, case.dpi, full_height=False)
    control.ask("maximize")
    where = expect_placement(probe, Placement.fills, "maximised, the window does not fill the work area exactly")
    print(f"maximised: {where}")
    expect_drawn(probe, where, case.dpi, full_height=False)
    control.ask("restore")
    where = expect_placement(probe, lambda seen: not seen.zoomed and seen.inside(),
                             "restored, the window is not inside the work area")
    expect_drawn(probe, where, case.dpi, full_height=False)
    program.terminate()


def run_case(wine, binaries, case):
    program_binary, dpi_probe_binary, control_binary = binaries
    probe = DpiProbe(wine, dpi_probe_binary)
    control = Control(wine, control_binary)
    with tempfile.TemporaryDirectory() as folder:
        manager = openbox_setup.start(folder, bottom_margin=case.taskbar)
        try:
            work = openbox_setup.work_area()
            print(f"{case.screen[0]} x {case.screen[1]} at LogPixels {case.dpi}, work area {work}")
            check = check_maximised_start if case.start_maximised else check_small_screen
            check(wine, probe, control, program_binary, case)
        finally:
            xsession.stop(manager)


def main():
    program_binary, probe_binary, dpi_probe_binary, control_binary, prefix, name = sys.argv[1:7]
    case = CASES[name]
    wine_e2e.run_in_fresh_prefix(program_binary, prefix, probe_binary,
                                 lambda wine: run_case(wine, (program_binary, dpi_probe_binary, control_binary),
                                                       case),
                                 screen=case.screen, prepare=lambda wine: set_display_scale(wine, case.dpi))


if __name__ == "__main__":
    main()
