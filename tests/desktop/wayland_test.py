#!/usr/bin/env python3
"""The real program on Wayland, under a weston of its own (private
XDG_RUNTIME_DIR and socket).

  geometry  headless weston, pixman renderer: the client area is 784 x 562
            from the first frame on, and GTK's client-side title bar and
            shadow come on top of it; the size hints the compositor receives
            allow 624 x 442 of client area and never a maximum size, during
            the intro too (the program holds its size itself then, and a
            maximum that comes and goes costs the window its close button on
            some compositors); the app id is the desktop entry's; SIGTERM
            ends the program with exit code 0.
  geometry-scale2  the same on an output of scale 2: the sizes stay logical.
  copy      weston's X11 backend inside Xvfb, so xdotool can click: the copy
            button's text is read back with wl-paste, while the program runs;
            the same text copied again keeps its offer (one set_selection),
            and is offered anew after another program (wl-copy) has copied.
  keys      the same nested weston: the keyboard alone picks Blue 400 (Tab x7,
            Down x5, Right x4, Return), and the copy button's report read
            with wl-paste has it as the primary.
  menu-loop the same nested weston, the program started 12 times: each time
            its first copy menu opened by Shift+F10 (on the cell that has the
            focus at start) must stay open until Escape. Weston refuses a
            popup's grab whose serial is not that of the last key event it
            sent, so a menu that asked for its grab after a key release (the
            first one takes longer to build) was closed at once (1 run in 15
            in a user's loop, every run with xdotool's quick keys here).
            Prints the time from the key press to the first grab request of
            each, and how many were popped up again.
  minimise  the same nested weston, with a title bar layout that has a
            minimise button: GTK's title bar shows none during the intro, so a
            click there leaves the window on screen; after the intro the
            button is back and minimises the window.

What is seen: the client size, and when its size is held, as the program
reports them (SWATCHERY_TRACE_CLIENT),
the requests it sends to the compositor (WAYLAND_DEBUG): window geometry,
minimum and maximum size, app id; the clipboard through wl-paste, and the
nested compositor's output on the X screen. What is not reached: a resize by
the user's drag (the hints are what the compositor enforces it with), the
compositor's own window menu and shortcuts, which minimise without asking the
program, and text outliving the program, which depends on the compositor.

Usage: wayland_test.py PROGRAM CASE, CASE being geometry, geometry-scale2, copy, keys, menu-loop or
minimise."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import xsession  # noqa: E402
from xsession import fail, wait_for  # noqa: E402

CLIENT = (784, 562)
MIN_CLIENT = (624, 442)
APP_ID = "swatchery"
COPY_BUTTON = (483, 63)
FIRST_LINE = "Swatchery\r\nPrimary Shade:#2196F3"
# Blue 400 picked from the keyboard.
KEYS_FIRST_LINE = "Swatchery\r\nPrimary Shade:#42A5F5"
KEYS_TO_BLUE_400 = ["Tab"] * 7 + ["Down"] * 5 + ["Right"] * 4 + ["Return"]
# A point on the header's banner, where a click picks nothing.
BANNER = (200, 40)
# The title bar buttons of GTK's default theme, from the window geometry's
# right edge and top, for the layout ":minimize,maximize,close".
MINIMISE_BUTTON = (86, 18)
TITLE_BAR_LAYOUT = "[org/gnome/desktop/wm/preferences]\nbutton-layout=':minimize,maximize,close'\n"
MENU_RUNS = 12
# How long a menu that weston keeps stays open before the case closes it.
MENU_OPEN_CHECK = 0.6
# The key press and the popup's grab request in the client's protocol log: "[1234.567] ..." in milliseconds.
KEY_PRESSED = re.compile(r"^\[\s*(\d+\.\d+)\] wl_keyboard@\d+\.key\(\d+, \d+, \d+, 1\)", re.M)
POPUP_GRAB = re.compile(r"^\[\s*(\d+\.\d+)\]\s+-> xdg_popup@\d+\.grab\(", re.M)
POPUP_DESTROYED = re.compile(r"-> xdg_popup@\d+\.destroy\(\)")
# The nested cases' weston output is smaller than the window with its shadow,
# so desktop-shell places the surface at the output's corner.
NESTED_OUTPUT = (800, 600)


class Compositor:
    """A weston on a socket of its own in a private runtime folder."""

    def __init__(self, scratch, backend, extra):
        self.runtime = os.path.join(scratch, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = f"swatchery-test-{os.getpid()}"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        self.log = open(os.path.join(scratch, "weston.log"), "w")
        self.process = subprocess.Popen(
            ["weston", f"--backend={backend}", f"--socket={self.socket}", "--idle-time=0"] + extra,
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        if not wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.socket)), 15.0):
            self.stop()
            fail("weston did not start")

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


class Program:
    """The program on the compositor, its stderr (traces) in a file."""

    def __init__(self, binary, compositor, scratch, log_name="program.log", **extra):
        # There is no session bus beside this compositor, so GTK's accessibility
        # bridge could only fail to connect (and leaks its start-up strings when
        # it does, which the sanitizer lane would report).
        env = dict(compositor.env, GDK_BACKEND="wayland", LC_ALL="C.UTF-8", SWATCHERY_TRACE_CLIENT="1",
                   WAYLAND_DEBUG="client", NO_AT_BRIDGE="1", **extra)
        env.pop("DISPLAY", None)
        env.pop("SWATCHERY_PLATFORM", None)
        self.path = os.path.join(scratch, log_name)
        self.log = open(self.path, "w")
        self.process = subprocess.Popen([binary], env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def sent(self, name):
        """How many requests of that name the program has sent."""
        return len(re.findall(rf"-> \w+@\d+\.{name}\(", self.text()))

    def requests(self, name):
        """The arguments of every request of that name, as integer tuples."""
        found = re.findall(rf"-> \w+@\d+\.{name}\(([-\d, ]*)\)", self.text())
        return [tuple(int(n) for n in args.split(",")) for args in found]

    def finish(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None
        finally:
            self.log.close()


def intro_over(program):
    # The size is held during the intro only.
    return re.search(r"^size free$", program.text(), re.M) is not None


def case_geometry(binary, scratch, scale=1):
    compositor = Compositor(scratch, "headless-backend.so",
                            ["--use-pixman", "--width=1280", "--height=1024", f"--scale={scale}"])
    program = Program(binary, compositor, scratch)
    try:
        if not wait_for(lambda: intro_over(program) or program.process.poll() is not None, 20.0):
            fail("the intro did not end within 20 s (no unlimited maximum size)")
        time.sleep(0.5)
        check_geometry(program)
        program.process.send_signal(signal.SIGTERM)
        code = program.finish(10)
        if code != 0:
            fail(f"SIGTERM on Wayland: exit code {code}, not 0")
    finally:
        if program.process.poll() is None:
            program.finish(0)
        compositor.stop()


def check_geometry(program):
    text = program.text()
    if f'set_app_id("{APP_ID}")' not in text:
        fail(f"the app id is not {APP_ID}")
    sizes = set(tuple(int(n) for n in m) for m in re.findall(r"^client (\d+) (\d+)$", text, re.M))
    if sizes != {CLIENT}:
        fail(f"the client area was {sorted(sizes)}, not only {CLIENT}")
    geometry = program.requests("set_window_geometry")
    widths = set(g[2] for g in geometry)
    if widths != {CLIENT[0]}:
        fail(f"window geometry widths {widths}: the title bar is wider or narrower than the client area")
    title_bar = geometry[-1][3] - CLIENT[1]
    if title_bar <= 0:
        fail(f"window geometry {geometry[-1]} leaves no title bar over the client area")
    minimum = (MIN_CLIENT[0], MIN_CLIENT[1] + title_bar)
    if not re.search(r"^size held$", text, re.M):
        fail("the program did not hold its size during the intro")
    mins, maxes = set(program.requests("set_min_size")), set(program.requests("set_max_size"))
    if mins != {minimum} or maxes - {(0, 0)}:
        fail(f"size hints: minimum {sorted(mins)}, maximum {sorted(maxes)}; expected only {minimum} and none")
    print(f"client {CLIENT[0]} x {CLIENT[1]} under a {title_bar}-pixel title bar; "
          f"minimum window geometry {minimum[0]} x {minimum[1]}")


def output_origin():
    """Where weston's X11 output window sits on the X screen (no window manager there)."""
    def find():
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        found = re.search(r'"Weston Compositor[^\n]*\s\d+x\d+\+(-?\d+)\+(-?\d+)', tree)
        return (int(found.group(1)), int(found.group(2))) if found else None
    origin = wait_for(find, 15.0, 0.1)
    if not origin:
        fail("weston's X11 output window did not appear")
    return origin


def paste(compositor, timeout=10):
    """The clipboard's text, or "" when it has none or wl-paste has not
    answered within timeout seconds."""
    try:
        result = subprocess.run(["wl-paste", "--no-newline"], env=compositor.env, capture_output=True,
                                timeout=timeout)
    except subprocess.TimeoutExpired:
        return ""
    return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else ""


def nested_compositor(scratch):
    config = os.path.join(scratch, "weston.ini")
    with open(config, "w") as ini:
        ini.write("[shell]\npanel-position=none\n")
    size = [f"--width={NESTED_OUTPUT[0]}", f"--height={NESTED_OUTPUT[1]}"]
    return Compositor(scratch, "x11-backend.so", ["--use-pixman", f"--config={config}"] + size)


def screen_pixel(point):
    return subprocess.run(["import", "-window", "root", "-crop", f"1x1+{point[0]}+{point[1]}", "-depth", "8",
                           "rgb:-"], check=True, capture_output=True).stdout


def settled_pixel(point):
    """The desktop's background there, once weston has faded it in."""
    seen = [screen_pixel(point)]

    def settled():
        time.sleep(0.3)
        seen.append(screen_pixel(point))
        return seen[-1] if seen[-1] == seen[-2] and seen[-1] != b"\0\0\0" else None

    ground = wait_for(settled, 10.0, 0.0)
    if not ground:
        fail("weston's background did not settle")
    return ground


def click(point):
    """Brings the pointer in from outside weston's output window, so that weston
    sees it enter and gives it to the surface under it, then clicks."""
    outside = (NESTED_OUTPUT[0] + 100, NESTED_OUTPUT[1] + 100)
    for where in (outside, point):
        subprocess.run(["xdotool", "mousemove", str(where[0]), str(where[1])], check=True)
        time.sleep(0.15)
    subprocess.run(["xdotool", "click", "1"], check=True)


def end_program(program):
    if program.process.poll() is None:
        program.process.send_signal(signal.SIGTERM)
    program.finish(10)


def client_point(origin, program, point):
    """Screen coordinates of a client point, from the window geometry the program last set."""
    geometry = program.requests("set_window_geometry")[-1]
    return (origin[0] + geometry[0] + point[0], origin[1] + geometry[1] + geometry[3] - CLIENT[1] + point[1])


def copied_report(compositor, program, origin, first_line):
    click(client_point(origin, program, COPY_BUTTON))
    pasted = wait_for(lambda: (lambda text: text if text.startswith(first_line) else None)(paste(compositor)),
                      5.0, 0.3)
    if not pasted:
        fail(f"wl-paste read {paste(compositor)!r} after the copy button")
    return pasted


def after_intro_in_nested(binary, scratch, steps):
    """Runs steps(compositor, program, origin) once the program's intro is over
    in a nested weston, then ends both."""
    compositor = nested_compositor(scratch)
    program = Program(binary, compositor, scratch)
    try:
        origin = output_origin()
        if not wait_for(lambda: intro_over(program) or program.process.poll() is not None, 20.0):
            fail("the intro did not end within 20 s")
        time.sleep(0.5)
        steps(compositor, program, origin)
    finally:
        end_program(program)
        compositor.stop()


def case_copy(binary, scratch):
    def steps(compositor, program, origin):
        pasted = copied_report(compositor, program, origin, FIRST_LINE)
        print("wl-paste read the scheme report:", pasted.splitlines()[0], "...")
        # The same text again keeps its offer: a new one would take the old away
        # first, and a paste in between would find the clipboard empty.
        offers = program.sent("set_selection")
        copied_report(compositor, program, origin, FIRST_LINE)
        if program.sent("set_selection") != offers:
            fail("copying the same text again made a new offer")
        # Once another program has copied, the same text is offered anew.
        subprocess.run(["wl-copy", "another program's text"], env=compositor.env, check=True)
        if not wait_for(lambda: paste(compositor) == "another program's text", 5.0, 0.3):
            fail(f"wl-paste read {paste(compositor)!r} after wl-copy")
        copied_report(compositor, program, origin, FIRST_LINE)
        print(f"selections set: {program.sent('set_selection')} for three copies of the same text")

    after_intro_in_nested(binary, scratch, steps)


def case_keys(binary, scratch):
    def steps(compositor, program, origin):
        # The click gives the window the keyboard and leaves the pointer over weston's output.
        click(client_point(origin, program, BANNER))
        subprocess.run(["xdotool", "key", "--delay", "40"] + KEYS_TO_BLUE_400, check=True)
        time.sleep(0.3)
        pasted = copied_report(compositor, program, origin, KEYS_FIRST_LINE)
        print("wl-paste read the report after the keys:", pasted.splitlines()[1])

    after_intro_in_nested(binary, scratch, steps)


def first_keyboard_menu(compositor, origin, binary, scratch, run):
    """Starts the program, opens its first copy menu with Shift+F10 and closes it with
    Escape; returns whether weston kept it open, and the key press to grab request time in ms."""
    program = Program(binary, compositor, scratch, log_name=f"program-{run}.log")
    try:
        if not wait_for(lambda: intro_over(program) or program.process.poll() is not None, 20.0):
            fail("the intro did not end within 20 s")
        time.sleep(0.5)
        # The click gives the window the keyboard; the focus stays on the grid's first cell.
        click(client_point(origin, program, BANNER))
        time.sleep(0.3)
        pressed = len(KEY_PRESSED.findall(program.text()))
        subprocess.run(["xdotool", "key", "shift+F10"], check=True)
        if not wait_for(lambda: POPUP_GRAB.search(program.text()), 5.0, 0.02):
            fail(f"run {run}: Shift+F10 opened no copy menu")
        time.sleep(MENU_OPEN_CHECK)
        text = program.text()
        grabs = len(POPUP_GRAB.findall(text))
        kept = len(POPUP_DESTROYED.findall(text)) < grabs
        grab = float(POPUP_GRAB.search(text).group(1))
        # F10's press: the last before the grab request.
        press = max(float(t) for t in KEY_PRESSED.findall(text)[pressed:] if float(t) <= grab)
        if kept:
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            if not wait_for(lambda: len(POPUP_DESTROYED.findall(program.text())) == grabs, 5.0, 0.05):
                fail(f"run {run}: Escape left the copy menu open")
        return kept, grab - press, grabs
    finally:
        end_program(program)


def case_menu_loop(binary, scratch):
    compositor = nested_compositor(scratch)
    try:
        origin = output_origin()
        results = [first_keyboard_menu(compositor, origin, binary, scratch, run) for run in range(MENU_RUNS)]
    finally:
        compositor.stop()
    delays = ", ".join(f"{delay:.1f}" for _, delay, _ in results)
    dismissed = sum(1 for kept, _, _ in results if not kept)
    asked_again = sum(1 for _, _, grabs in results if grabs > 1)
    print(f"first copy menus by Shift+F10: {dismissed} of {MENU_RUNS} dismissed, {asked_again} popped up again "
          f"after weston closed them at once; key press to first grab request: {delays} ms")
    if dismissed:
        fail(f"weston dismissed {dismissed} of {MENU_RUNS} first keyboard-opened copy menus at once")


def case_minimise(binary, scratch):
    settings = os.path.join(scratch, "config", "glib-2.0", "settings")
    os.makedirs(settings)
    with open(os.path.join(settings, "keyfile"), "w") as keyfile:
        keyfile.write(TITLE_BAR_LAYOUT)
    compositor = nested_compositor(scratch)
    origin = output_origin()
    inside = (origin[0] + NESTED_OUTPUT[0] // 2, origin[1] + NESTED_OUTPUT[1] // 2)
    ground = settled_pixel(inside)
    program = Program(binary, compositor, scratch, XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                      GSETTINGS_BACKEND="keyfile")
    try:
        if not wait_for(lambda: program.requests("set_window_geometry"), 10.0, 0.01):
            fail("the window did not appear")
        geometry = program.requests("set_window_geometry")[-1]
        right, top = origin[0] + geometry[0] + geometry[2], origin[1] + geometry[1]
        button = (right - MINIMISE_BUTTON[0], top + MINIMISE_BUTTON[1])
        click(button)
        if intro_over(program):
            print("the machine is loaded: the click may have come after the intro")
        time.sleep(0.3)
        if screen_pixel(inside) == ground:
            fail("a click on the minimise button's place during the intro took the window away")
        if not wait_for(lambda: intro_over(program) or program.process.poll() is not None, 20.0):
            fail("the intro did not end within 20 s")
        time.sleep(0.5)
        click(button)
        if not wait_for(lambda: screen_pixel(inside) == ground, 3.0, 0.1):
            fail("the minimise button after the intro left the window on screen")
    finally:
        end_program(program)
        compositor.stop()


CASES = {"geometry": case_geometry, "geometry-scale2": lambda *args: case_geometry(*args, scale=2),
         "copy": case_copy, "keys": case_keys, "menu-loop": case_menu_loop, "minimise": case_minimise}
# These run a nested weston, which needs an X server.
NESTED = ("copy", "keys", "menu-loop", "minimise")


def run_case(cases, prefix):
    """Runs the case the command line names, given the program and a scratch
    folder that is removed afterwards."""
    binary, case = sys.argv[1], sys.argv[2]
    scratch = tempfile.mkdtemp(prefix=prefix)
    try:
        cases[case](binary, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    if sys.argv[2] in NESTED:
        xsession.run_in_own_server(always=True)
    run_case(CASES, "swatchery-wayland-")


if __name__ == "__main__":
    main()
