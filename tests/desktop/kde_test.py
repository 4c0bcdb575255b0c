#!/usr/bin/env python3
"""The real program under KDE Plasma's window manager, KWin: on Wayland a
kwin_wayland of its own (private XDG_RUNTIME_DIR, socket and configuration,
no session bus) nested in an Xvfb of its own with its X11 backend, so that
xdotool can type and click into it, the program with GDK_BACKEND=wayland; on
X11 a kwin_x11 managing an Xvfb of its own (the same private folders, no
session bus), the program with GDK_BACKEND=x11.

  copy-keys  copying by keyboard from the copy menu: Shift+F10, Down, Return
             on Red 50, then Right and the Menu key, Down, Return on Red 100;
             wl-paste reads each cell's text while the program runs (KWin
             refuses a selection from a client that does not have the keyboard,
             which it gets back only after the menu has closed).
  title-bar  after the intro the title bar KWin draws (Breeze, buttons
             minimise, maximise and close on the right) still has its three
             buttons: KWin lost the close button when a maximum size hint came
             and went.
  link       Alt+"/", Tab and Return open the About dialog's first link in
             the desktop's browser (a stand-in), which gets an activation
             token from KWin in XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID,
             so that KWin lets it come to the front.
  x11        the same three buttons on KWin X11 after the intro (where KWin
             lost the close button the same way), and KWin allows closing,
             maximising and minimising (_NET_WM_ALLOWED_ACTIONS); KWin ignores
             the functions a window allows, so a size asked for during the
             intro must be sized back by the program; the frame is centred in
             the work area (KWin tells its extents only once it frames the
             window).

What is seen: the program's requests and events (WAYLAND_DEBUG) and its
client-size trace (SWATCHERY_TRACE_CLIENT), the clipboard through wl-paste,
and KWin's output window on the X screen. The keyboard-opened menu may start
with its first entry highlighted or with none, so after one Down the text is
the first or the second entry's (HTML or RGB); either shows that the copy
reached the clipboard.

Debian's kwin_wayland carries a file capability (CAP_SYS_RESOURCE) that a
container may refuse to honour; it then cannot start at all, and a copy
without the capability is run instead.

Usage: kde_test.py PROGRAM CASE, CASE being copy-keys, title-bar, link or x11."""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import wayland_test  # noqa: E402
from wayland_test import Program, intro_over  # noqa: E402
from xsession import (fail, opened_links, output, run_in_own_server, stand_in_browser, wait_for,  # noqa: E402
                      window_manager_ready)
import frame_e2e  # noqa: E402

OUTPUT = (1024, 768)
KWIN_CONFIG = """[org.kde.kdecoration2]
library=org.kde.breeze
theme=Breeze
ButtonsOnLeft=
ButtonsOnRight=IAX
"""
TITLE_BAR_BUTTONS = 3
# How far the buttons reach in from the title bar's right end, and the rows of
# its rounded corners, in pixels.
BUTTONS_WIDTH = 130
CORNER = 4
# Client points of the start window: the header's banner, where a click picks nothing.
BANNER = (200, 40)
RED_50 = ("#FFEBEE", "255,235,238")
RED_100 = ("#FFCDD2", "255,205,210")
# Where the pointer rests while keys are typed: over KWin's output, off the window.
POINTER_REST = (OUTPUT[0] - 10, OUTPUT[1] - 10)
# What the title bar's buttons do, as KWin on X11 allows it.
ALLOWED_ACTIONS = ("_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                   "_NET_WM_ACTION_MAXIMIZE_VERT")


def runnable_kwin(scratch):
    """kwin_wayland, or a copy of it without its file capability where the
    container refuses to start the original."""
    system = shutil.which("kwin_wayland")
    try:
        subprocess.run([system, "--version"], capture_output=True, timeout=60)
        return system
    except PermissionError:
        copy = os.path.join(scratch, "kwin_wayland")
        shutil.copy(system, copy)
        return copy


def kwin_environment(scratch):
    """The runtime folder and an environment for KWin with its configuration,
    runtime folder, caches and data in the scratch folder, and no session bus."""
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    config = os.path.join(scratch, "config")
    os.mkdir(config)
    with open(os.path.join(config, "kwinrc"), "w") as kwinrc:
        kwinrc.write(KWIN_CONFIG)
    # Caches and data too, so KWin's icon and service caches stay out of the user's home.
    return runtime, dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
                         XDG_CACHE_HOME=os.path.join(scratch, "cache"), XDG_DATA_HOME=os.path.join(scratch, "data"),
                         DBUS_SESSION_BUS_ADDRESS=f"unix:path={os.path.join(scratch, 'no-bus')}")


class KWin:
    """kwin_wayland on the X server, with a Wayland socket of its own."""

    def __init__(self, scratch):
        self.runtime, env = kwin_environment(scratch)
        self.socket = f"swatchery-kwin-{os.getpid()}"
        self.env = dict(env, WAYLAND_DISPLAY=self.socket)
        self.log = open(os.path.join(scratch, "kwin.log"), "w")
        command = [runnable_kwin(scratch), "--x11-display", os.environ["DISPLAY"], "--socket", self.socket,
                   "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities",
                   "--width", str(OUTPUT[0]), "--height", str(OUTPUT[1])]
        kwin_env = dict(self.env)
        kwin_env.pop("WAYLAND_DISPLAY")
        self.process = subprocess.Popen(command, env=kwin_env, stdout=self.log, stderr=subprocess.STDOUT)
        if not wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.socket)) or
                        self.process.poll() is not None, 30.0):
            self.stop()
            fail("kwin_wayland did not open its socket")
        if self.process.poll() is not None:
            fail(f"kwin_wayland ended at start with code {self.process.returncode}")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class KWinX11(KWin):
    """kwin_x11 as the window manager of the X server."""

    def __init__(self, scratch):
        self.runtime, env = kwin_environment(scratch)
        self.log = open(os.path.join(scratch, "kwin.log"), "w")
        self.process = subprocess.Popen(["kwin_x11", "--replace"], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        if not wait_for(lambda: window_manager_ready() or self.process.poll() is not None, 30.0):
            self.stop()
            fail("kwin_x11 did not start")
        if self.process.poll() is not None:
            fail(f"kwin_x11 ended at start with code {self.process.returncode}")


class Screen:
    """The X screen as RGB rows; KWin's output window sits at its top-left corner."""

    def __init__(self):
        self.width, self.height = OUTPUT
        self.pixels = subprocess.run(["import", "-window", "root", "-crop", f"{OUTPUT[0]}x{OUTPUT[1]}+0+0",
                                      "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def title_bar(screen):
    """(left, top, right, bottom) of the title bar: the tallest band of rows in
    which one colour runs unbroken across most of the window's width. Its ends
    are taken a few rows down, clear of the rounded corners."""
    best = None
    y = 0
    while y < screen.height:
        span = uniform_span(screen, y)
        if not span:
            y += 1
            continue
        top, (left, right) = y, span
        colour = screen.at((left + right) // 2, y)
        while y < screen.height and screen.at(left + 2, y) == colour and screen.at(right - 2, y) == colour:
            y += 1
        if not best or y - top > best[3] - best[1]:
            best = (left, top, right, y)
    if not best or best[3] - best[1] <= 2 * CORNER:
        return None
    left, right = uniform_span(screen, best[1] + CORNER) or (best[0], best[2])
    return (left, best[1], right, best[3])


def uniform_span(screen, y, least=600):
    """The widest run of one colour in a row, as (left, right), if it is at
    least least pixels long and does not reach the edges (the desktop's)."""
    start, widest = 0, None
    for x in range(1, screen.width + 1):
        if x == screen.width or screen.at(x, y) != screen.at(start, y):
            if x - start >= least and (not widest or x - start > widest[1] - widest[0]):
                widest = (start, x)
            start = x
    return widest if widest and widest[0] > 0 and widest[1] < screen.width else None


def button_count(screen, bar):
    """Glyphs in the right end of the title bar: groups of columns that differ
    from the bar's colour, apart from each other by a gap."""
    left, top, right, bottom = bar
    colour = screen.at(right - 1, top + CORNER)
    rows = range(top + CORNER, bottom - CORNER)
    marked = [any(screen.at(x, y) != colour for y in rows) for x in range(right - BUTTONS_WIDTH, right)]
    return sum(1 for i, mark in enumerate(marked) if mark and (i == 0 or not marked[i - 1]))


def find_title_bar():
    found = wait_for(lambda: title_bar(Screen()), 10.0, 0.3)
    if not found:
        fail("no title bar on KWin's output")
    return found


def move_pointer(point):
    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1])], check=True)
    time.sleep(0.2)


def paste(compositor):
    # wl-paste waits for ever on a selection that KWin has refused.
    return wayland_test.paste(compositor, timeout=3)


def popups_shown(program):
    return len(re.findall(r"xdg_popup@\d+\.configure\(", program.text()))


def copy_by_keys(compositor, program, opening, expected, what):
    """Opens the copy menu with the keys given, waits for it, picks with Down
    and Return, and expects one of the texts on the clipboard."""
    shown = popups_shown(program)
    subprocess.run(["xdotool", "key", "--delay", "80"] + opening, check=True)
    if not wait_for(lambda: popups_shown(program) > shown, 5.0):
        fail(f"{what}: no copy menu opened")
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--delay", "120", "Down", "Return"], check=True)
    pasted = wait_for(lambda: (lambda text: text if text in expected else None)(paste(compositor)), 5.0, 0.3)
    if not pasted:
        fail(f"{what}: wl-paste read {paste(compositor)!r}, expected one of {expected}")
    print(f"{what}: wl-paste read {pasted}")


def after_intro(binary, scratch, steps, **extra):
    compositor = KWin(scratch)
    program = Program(binary, compositor, scratch, **extra)
    try:
        if not wait_for(lambda: intro_over(program) or program.process.poll() is not None, 30.0):
            fail("the intro did not end within 30 s")
        if program.process.poll() is not None:
            fail(f"the program ended early with code {program.process.returncode}")
        time.sleep(0.5)
        steps(compositor, program)
        program.process.send_signal(signal.SIGTERM)
        code = program.finish(15)
        if code != 0:
            fail(f"SIGTERM under KWin: exit code {code}, not 0")
    finally:
        if program.process.poll() is None:
            program.finish(0)
        compositor.stop()


def case_copy_keys(binary, scratch):
    def steps(compositor, program):
        left, _, _, bottom = find_title_bar()
        # A click on the banner gives the window the keyboard, then the pointer leaves the window.
        move_pointer((left + BANNER[0], bottom + BANNER[1]))
        subprocess.run(["xdotool", "click", "1"], check=True)
        move_pointer(POINTER_REST)
        copy_by_keys(compositor, program, ["shift+F10"], RED_50, "Shift+F10 on Red 50")
        copy_by_keys(compositor, program, ["Right", "Menu"], RED_100, "the Menu key on Red 100")

    after_intro(binary, scratch, steps)


def check_title_buttons():
    move_pointer(POINTER_REST)
    screen = Screen()
    bar = title_bar(screen) or find_title_bar()
    count = button_count(screen, bar)
    print(f"title bar {bar[2] - bar[0]} x {bar[3] - bar[1]} at ({bar[0]}, {bar[1]}): {count} buttons")
    if count != TITLE_BAR_BUTTONS:
        fail(f"after the intro the title bar shows {count} buttons, not {TITLE_BAR_BUTTONS}")


def case_title_bar(binary, scratch):
    after_intro(binary, scratch, lambda compositor, program: check_title_buttons())


def case_link(binary, scratch):
    browser = os.path.join(scratch, "browser")

    def steps(compositor, program):
        left, _, _, bottom = find_title_bar()
        move_pointer((left + BANNER[0], bottom + BANNER[1]))
        subprocess.run(["xdotool", "click", "1"], check=True)
        move_pointer(POINTER_REST)
        subprocess.run(["xdotool", "key", "alt+slash"], check=True)
        if not wait_for(lambda: 'set_title("About")' in program.text(), 5.0):
            fail("Alt+/ opened no About dialog")
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "--delay", "120", "Tab", "Return"], check=True)
        opened = wait_for(lambda: opened_links(browser), 10.0)
        if not opened:
            fail("Tab and Return on the About dialog's link opened nothing")
        address, startup_id, token = opened[0]
        print(f"the browser got {address} with XDG_ACTIVATION_TOKEN={token!r}, DESKTOP_STARTUP_ID={startup_id!r}")
        # GLib before 2.76 asks for a token of its own for DESKTOP_STARTUP_ID: either serves.
        if not token or not startup_id:
            fail("the browser got no activation token from KWin")

    after_intro(binary, scratch, steps, **stand_in_browser(browser))



def case_x11(binary, scratch):
    manager = KWinX11(scratch)
    env = dict(os.environ, GDK_BACKEND="x11")
    env.pop("WAYLAND_DISPLAY", None)
    program = frame_e2e.TracedProgram(binary, scratch, env)
    try:
        window = frame_e2e.check_window(program, framed_later=True)
        check_title_buttons()
        allowed = output("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
        missing = [action for action in ALLOWED_ACTIONS if action not in allowed]
        if missing:
            fail(f"after the intro KWin does not allow {missing}")
    finally:
        program.end()
        manager.stop()


CASES = {"copy-keys": case_copy_keys, "title-bar": case_title_bar, "link": case_link, "x11": case_x11}


def main():
    run_in_own_server(always=True, screen=OUTPUT)
    wayland_test.run_case(CASES, "swatchery-kde-")


if __name__ == "__main__":
    main()
