#!/usr/bin/env python3
"""swatchery.exe under Wine, read as a screen reader reads it: another Windows
program in the same prefix (the access probe) asks for the main window's
client object with AccessibleObjectFromWindow and reads the child count and
the names, values and roles of a few children, in English and, after the
Chinese button, in Chinese.

Usage: access_wine.py PROGRAM PROBE ACCESS_PROBE PREFIX; exits with 77
(skipped) when PROGRAM has not been built. PROBE is the Wine test's probe,
which finds the window. PREFIX is made afresh, its wineserver is stopped
at the end, and it is removed when the run passes."""
import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import wine_e2e  # noqa: E402
from wine_e2e import MAIN_CLASS, SKIPPED, Wine, fail, wait_for, xsession  # noqa: E402

ROLE_CELL = 0x1D
ROLE_PUSHBUTTON = 0x2B
ROLE_STATICTEXT = 0x29
# Five buttons, 16 rows of 15 cells, 3 rows of 11, 9 scheme swatches.
CHILD_COUNT = 5 + 16 * 15 + 3 * 11 + 9
BLUE_400 = 5 + 5 * 15 + 5 + 1
PRIMARY_SWATCH = 5 + 16 * 15 + 3 * 11 + 1

ENGLISH = {
    "1": ("Random Color", "", ROLE_PUSHBUTTON),
    str(BLUE_400): ("Blue 400", "#42A5F5", ROLE_CELL),
    str(PRIMARY_SWATCH): ("Primary Shade #2196F3", "#2196F3", ROLE_STATICTEXT),
}
CHINESE = {
    "1": ("随机配色", "", ROLE_PUSHBUTTON),
    str(BLUE_400): ("蓝色 400", "#42A5F5", ROLE_CELL),
    str(PRIMARY_SWATCH): ("主要深色 #2196F3", "#2196F3", ROLE_STATICTEXT),
}


def read_children(wine, probe):
    """The child count and {id: (name, value, role)} as the probe reads them."""
    out = wine.run("wine", probe, MAIN_CLASS, *ENGLISH.keys(), timeout=60).decode("utf-8")
    lines = out.splitlines()
    if not lines or not lines[0].startswith("count "):
        fail(f"the probe found no client object: {out!r}")
    children = {}
    for line in lines[1:]:
        fields = line.split("\t")
        if len(fields) == 4:
            children[fields[0]] = (fields[1], fields[2], int(fields[3]))
    return int(lines[0].split()[1]), children


def expect_children(wine, probe, expected, what):
    count, children = read_children(wine, probe)
    if count != CHILD_COUNT:
        fail(f"{what}: {count} children, expected {CHILD_COUNT}")
    if children != expected:
        fail(f"{what}: the children read {children}, expected {expected}")


def main():
    program_binary, window_probe, probe, prefix = sys.argv[1:5]
    if not os.path.exists(program_binary):
        print(f"{program_binary} is not built: cmake --preset windows-x64 && cmake --build --preset windows-x64")
        sys.exit(SKIPPED)
    xsession.run_in_own_server(always=True)
    wine = Wine(prefix, window_probe)
    try:
        wine.create(os.path.join(os.path.dirname(os.path.abspath(wine_e2e.__file__)), "window_metrics.reg"))
        program = wine.start(program_binary)
        main_window = wait_for(lambda: wine.window(MAIN_CLASS), 30.0, 0.2, program)
        if not main_window:
            fail("no window of class HUEMILL appeared")
        time.sleep(xsession.AFTER_INTRO)
        expect_children(wine, probe, ENGLISH, "in English")
        wine_e2e.click_at(main_window[:2], wine_e2e.CHINESE_BUTTON)
        expect_children(wine, probe, CHINESE, "after the Chinese button")
        program.terminate()
    finally:
        wine.stop_server()
    wine.remove()
    print("PASS")


if __name__ == "__main__":
    main()
