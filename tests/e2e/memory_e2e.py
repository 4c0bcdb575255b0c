#!/usr/bin/env python3
"""What the real program's memory does over a run, under Xvfb.

  menu-growth  copy menus opened and dismissed from the start: 50 to warm
               up, then 400 whose growth of the private dirty memory
               (/proc/PID/smaps_rollup) is printed per menu and held under
               0.5 kB, then more up to 1000 in all, whose whole growth from
               before the first menu is printed and held under 0.5 MB (512
               kB). Benchmark-style figures: a native menu built for every
               right click cost about 7 kB a menu, for ever; the handlers
               and weak pointers GTK's accessibility kept for the reused
               menu and the client area up to 2.4 kB (see bench/README.md).
  eight-bit    the program on an 8-bit screen (indexed colours): the intro,
               a pick, a copy menu and the copy button draw through the
               layer's composite copy, and closing ends it with exit code 0.
               In the sanitizer lane LeakSanitizer checks the program at its
               end; cairo's X11 backend loses one pattern each time it paints
               between two surfaces of an indexed visual (a plain GTK window
               does the same), which this case alone lets pass, see
               indexed_visual.supp.

Usage: memory_e2e.py PROGRAM DRIVER CASE; starts an X server of its own.
DRIVER is menu_driver. Coordinates are client coordinates of the 784 x 562 window."""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, click, fail, tool, wait_for  # noqa: E402

BLUE_500 = (268, 222)
INDIGO_700 = (340, 197)
COPY_BUTTON = (483, 63)
WARM_UP_MENUS = 50
MEASURED_MENUS = 400
ALL_MENUS = 1000
GROWTH_LIMIT_KB = 0.5
WHOLE_RUN_LIMIT_KB = 512
EIGHT_BIT_SCREEN = (1024, 768)
SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "indexed_visual.supp")


def private_dirty_kb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        return int(re.search(r"^Private_Dirty:\s+(\d+) kB", rollup.read(), re.M).group(1))


def settled_private_dirty_kb(pid, timeout=5.0):
    """Private_Dirty once two readings 0.2 s apart agree (the program has
    finished what the last input started), or the last reading at the timeout."""
    last = private_dirty_kb(pid)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        time.sleep(0.2)
        now = private_dirty_kb(pid)
        if now == last:
            break
        last = now
    return last


def open_menus(driver, window, count):
    result = subprocess.run([driver, window, str(BLUE_500[0]), str(BLUE_500[1]), str(count)],
                            capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        fail(f"the menus did not open and close: {result.stderr.strip()}")
    return result.stdout.strip()


def case_menu_growth(binary, driver):
    xsession.run_in_own_server(always=True)
    program = xsession.launch(binary)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    start = settled_private_dirty_kb(program.pid)
    open_menus(driver, window, WARM_UP_MENUS)
    before = settled_private_dirty_kb(program.pid)
    timing = open_menus(driver, window, MEASURED_MENUS)
    after = settled_private_dirty_kb(program.pid)
    open_menus(driver, window, ALL_MENUS - WARM_UP_MENUS - MEASURED_MENUS)
    end = settled_private_dirty_kb(program.pid)
    xsession.stop(program)
    per_menu = (after - before) / MEASURED_MENUS
    whole_run = end - start
    print(f"{timing}; Private_Dirty {before} kB -> {after} kB over {MEASURED_MENUS} menus after "
          f"{WARM_UP_MENUS}: {per_menu:.3f} kB per menu (limit {GROWTH_LIMIT_KB} kB)")
    print(f"Private_Dirty {start} kB -> {end} kB over the first {ALL_MENUS} menus: {whole_run} kB in all "
          f"(limit {WHOLE_RUN_LIMIT_KB} kB)")
    if per_menu >= GROWTH_LIMIT_KB:
        fail(f"each menu keeps {per_menu:.3f} kB")
    if whole_run >= WHOLE_RUN_LIMIT_KB:
        fail(f"{ALL_MENUS} menus keep {whole_run} kB")


def with_indexed_visual_suppressions(scratch):
    """The environment with the sanitizer lane's suppressions and the indexed
    visual's together in one file of this run (LSAN_OPTIONS takes one)."""
    options = os.environ.get("LSAN_OPTIONS", "")
    found = re.search(r"suppressions=([^:]+)", options)
    if not found:
        return dict(os.environ)
    merged = os.path.join(scratch, "lsan.supp")
    with open(merged, "w") as out:
        for path in (found.group(1), SUPPRESSIONS):
            with open(path) as part:
                out.write(part.read() + "\n")
    return dict(os.environ, LSAN_OPTIONS=options.replace(found.group(0), f"suppressions={merged}"))


def case_eight_bit(binary, driver):
    xsession.run_in_own_server(always=True, screen=EIGHT_BIT_SCREEN, depth=8)
    depth = re.search(r"depth of root window:\s+(\d+)", tool("xdpyinfo")).group(1)
    if depth != "8":
        fail(f"the screen has {depth} bits per pixel, not 8")
    with tempfile.TemporaryDirectory(prefix="swatchery-8bit-") as scratch:
        errors = open(os.path.join(scratch, "stderr"), "w+")
        program = xsession.launch(binary, env=with_indexed_visual_suppressions(scratch), stderr=errors)
        try:
            window = xsession.find_window(program)
            time.sleep(AFTER_INTRO)
            click(window, INDIGO_700)
            click(window, BLUE_500, 3)
            if not wait_for(lambda: xsession.menu_rect(program), 3.0):
                fail("no copy menu opened on the 8-bit screen")
            tool("xdotool", "key", "Escape")
            click(window, COPY_BUTTON)
            program.terminate()
            code = xsession.finish(program, 15, "SIGTERM did not end the program")
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        errors.seek(0)
        if code != 0:
            fail(f"exit code {code} on the 8-bit screen:\n{errors.read()}")
    print("the program ran and ended cleanly on an 8-bit screen")


CASES = {"menu-growth": case_menu_growth, "eight-bit": case_eight_bit}


def main():
    binary, driver, case = sys.argv[1], sys.argv[2], sys.argv[3]
    CASES[case](binary, driver)


if __name__ == "__main__":
    main()
