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
  about-growth About boxes opened (Alt+/) and closed (Escape), and
  keyed-menu-growth
               copy-menu entries chosen by keys (a right click, Down and
               Return), both on an accessibility bus of the script's own (as
               under a screen reader): 200 to warm up, then 2000 whose growth
               of the private dirty memory is printed per box or entry and
               held under 0.2 kB; then an at-spi client reads the About box
               (its texts and links) or the menu (its entries), which must
               still be whole; the About box opens while that client asks
               each new object for its state, as Orca does, and the program
               prints no criticals (GTK made the links' objects three times
               over, and Orca's questions reached the dropped ones). A client
               that listens during the run would add what the bridge holds
               for it: each object it reported on, for about four seconds. Each About box kept its links' accessible
               objects, their relations and the lines they were measured
               with, 2.3 to 3.1 kB a box, for ever.
  eight-bit    the program on an 8-bit screen (indexed colours): the intro,
               a pick, a copy menu and the copy button draw through the
               layer's composite copy, and closing ends it with exit code 0.
               In the sanitizer lane LeakSanitizer checks the program at its
               end; cairo's X11 backend loses one pattern each time it paints
               between two surfaces of an indexed visual (a plain GTK window
               does the same), which this case alone lets pass, see
               indexed_visual.supp.

Usage: memory_e2e.py PROGRAM DRIVER CASE; starts an X server of its own (and
for the cases on an accessibility bus, a D-Bus session: they need Debian's
/usr/bin/python3, which has pyatspi). DRIVER is menu_driver. Coordinates are
client coordinates of the 784 x 562 window."""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, click, fail, tool, wait_for  # noqa: E402
from access_e2e import find_application, find_role, pump, run_in_own_bus  # noqa: E402

BLUE_500 = (268, 222)
INDIGO_700 = (340, 197)
COPY_BUTTON = (483, 63)
WARM_UP_MENUS = 50
MEASURED_MENUS = 400
ALL_MENUS = 1000
GROWTH_LIMIT_KB = 0.5
WHOLE_RUN_LIMIT_KB = 512
WARM_UP_ACTIONS = 200
MEASURED_ACTIONS = 2000
ACTION_LIMIT_KB = 0.2
ABOUT_LINKS = {"Win32", "learn.microsoft.com", "Cairo", "cairographics.org"}
MENU_ENTRIES = ["Copy For HTML", "Copy For RGB", "Copy For CMYK", "Copy For HEX", "Copy For Decimal", "",
                "Copy All Color"]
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


def drive(driver, mode, window, count):
    """Opens and closes count menus or About boxes the way mode says (see menu_driver.cpp)."""
    result = subprocess.run([driver, mode, window, str(BLUE_500[0]), str(BLUE_500[1]), str(count)],
                            capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        fail(f"the {mode} run did not open and close: {result.stderr.strip()}")
    return result.stdout.strip()


def open_menus(driver, window, count):
    return drive(driver, "escape", window, count)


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


def growth_per_action(program, driver, mode, window, what, each):
    """The growth per action over MEASURED_ACTIONS after WARM_UP_ACTIONS, printed and held under the limit."""
    drive(driver, mode, window, WARM_UP_ACTIONS)
    before = settled_private_dirty_kb(program.pid)
    timing = drive(driver, mode, window, MEASURED_ACTIONS)
    after = settled_private_dirty_kb(program.pid)
    per_action = (after - before) / MEASURED_ACTIONS
    print(f"{timing}; Private_Dirty {before} kB -> {after} kB over {MEASURED_ACTIONS} {what} after "
          f"{WARM_UP_ACTIONS}: {per_action:.3f} kB per {each} (limit {ACTION_LIMIT_KB} kB)")
    if per_action >= ACTION_LIMIT_KB:
        fail(f"each {each} keeps {per_action:.3f} kB")


def start_on_bus(binary, errors):
    """The program on this script's own X server and accessibility bus, its standard error in errors."""
    xsession.run_in_own_server(always=True)
    run_in_own_bus()
    program = xsession.launch(binary, stderr=errors)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    return program, window


def application(program):
    """The program's application object, read by an at-spi client that connects only now: one
    that listens during the run makes the bridge hold each object it reports on for a few seconds."""
    import pyatspi
    app = wait_for(lambda: find_application(pyatspi, program), 10.0)
    if app is None:
        fail("the program is not in the accessibility tree")
    return app


def descendant(app, role):
    """The first object of that role under app, once at-spi2 has reported it."""
    def search():
        pump(0.05)
        return find_role(app, role)

    return wait_for(search, 5.0)


def ask_new_children():
    """Asks each object added to the tree for its state as soon as it is reported, as Orca does:
    an object GTK dropped again meanwhile answers with GTK and ATK criticals."""
    import pyatspi

    def added(event):
        child = event.any_data
        try:
            child.clear_cache()
            child.getState()
        except Exception:  # an object already gone answers with an error, and that is fine
            pass

    pyatspi.Registry.registerEventListener(added, "object:children-changed:add")
    pump(0.3)


def case_about_growth(binary, driver):
    import pyatspi
    with tempfile.TemporaryFile("w+") as errors:
        program, window = start_on_bus(binary, errors)
        growth_per_action(program, driver, "about", window, "About boxes", "box")
        app = application(program)
        ask_new_children()
        xsession.press(window, "alt+slash", focus="windowfocus")
        dialog = descendant(app, pyatspi.ROLE_DIALOG)
        if dialog is None or "Swatchery V1.0" not in dialog.description:
            fail(f"after the run the About box is {dialog and dialog.description!r}")
        links = {link.name for link in pyatspi.findAllDescendants(
            dialog, lambda node: node is not None and node.getRole() == pyatspi.ROLE_LINK)}
        if links != ABOUT_LINKS:
            fail(f"after the run the About box's links are {sorted(links)}")
        pump(1.0)
        xsession.stop(program)
        errors.seek(0)
        criticals = [line for line in errors.read().splitlines() if "CRITICAL" in line]
    if criticals:
        fail(f"opening the About box under an at-spi client printed {len(criticals)} criticals: {criticals[:2]}")
    print("the About box still reads whole (its texts and its four links), and opens without criticals")


def case_keyed_menu_growth(binary, driver):
    import pyatspi
    program, window = start_on_bus(binary, None)
    growth_per_action(program, driver, "arrows", window, "entries chosen by keys", "entry")
    app = application(program)
    click(window, BLUE_500, 3)
    menu = descendant(app, pyatspi.ROLE_MENU)
    entries = [entry.name for entry in menu] if menu is not None else None
    if entries != MENU_ENTRIES:
        fail(f"after the run the copy menu's entries are {entries}")
    tool("xdotool", "key", "Escape")
    xsession.stop(program)
    print("the copy menu still reads whole: its seven entries")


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


CASES = {"menu-growth": case_menu_growth, "about-growth": case_about_growth,
         "keyed-menu-growth": case_keyed_menu_growth, "eight-bit": case_eight_bit}


def main():
    binary, driver, case = sys.argv[1], sys.argv[2], sys.argv[3]
    CASES[case](binary, driver)


if __name__ == "__main__":
    main()
