#!/usr/bin/env python3
"""swatchery.exe under Wine as Windows starts and keeps it, one case a run,
each in a fresh prefix and an X server of its own:

  minimised  started with "start /min": the window is iconic and nothing of
             it is drawn at the centre of the screen, where it would open;
             after ShowWindow(SW_RESTORE) from another program it shows the
             finished screen, not an intro frame
  about      the About box opened and closed 100 times leaves the program's
             live GDI handle count where one opening left it

Usage: wine_lifecycle.py PROGRAM PROBE CONTROL_PROBE PREFIX CASE; exits with
77 (skipped) when PROGRAM has not been built. PROBE is the Wine test's probe
(it finds the client area), CONTROL_PROBE acts on the main window from
outside. PREFIX is made afresh, its wineserver is stopped at the end, and it
is removed when the run passes.

How the GDI handles are counted: Wine's GetGuiResources is a stub, so the
program runs with WINEDEBUG=+pid,+gdi. The gdi channel traces every handle
Wine allocates or frees, with its kind ("...:trace:gdi:alloc_gdi_handle
allocated NTGDI_OBJ_BITMAP 0x1090034 21/65536", "...free_gdi_handle freed
..."), and +pid puts the process id (hex) in front of each line; following
the program's lines from its start gives its live handles by kind, read once
the log has stopped growing. Wine's own window DCs and regions are left out
of the comparison (programs_own says why)."""
import collections
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import wine_e2e  # noqa: E402
from wine_e2e import MAIN_CLASS, fail, wait_for, xsession  # noqa: E402

# A colour no part of the program's window has, so that any of it on the root shows.
ROOT_COLOUR = (255, 0, 255)
# The 800 x 600 window opens centred on the 1280 x 1024 screen: its middle half.
CENTRE = (440, 362, 840, 662)
# Client points of the finished start screen and their colours: the app bar
# (#2196F3), Indigo 700 (#303F9F), and the ring's middle, where an intro frame is white.
FINISHED_SCREEN = {"app bar": ((578, 200), (0x21, 0x96, 0xF3)),
                   "Indigo 700": (wine_e2e.INDIGO_700, (0x30, 0x3F, 0x9F))}
RING_CENTRE = (392, 281)
OPENINGS = 100


class Control:
    """The control probe, run in the prefix."""

    def __init__(self, wine, binary):
        self.wine = wine
        self.binary = binary

    def ask(self, command, *args, timeout=60):
        answer = self.wine.run("wine", self.binary, command, MAIN_CLASS, *args, timeout=timeout)
        return answer.decode("utf-8").strip()

    def state(self):
        """{"iconic": bool, "visible": bool, "at": (l, t, r, b), "pid": int}, or None."""
        words = self.ask("state").split()
        if len(words) != 11 or words[0] != "iconic":
            return None
        return {"iconic": words[1] == "1", "visible": words[3] == "1", "at": tuple(map(int, words[5:9])),
                "pid": int(words[10])}

    def restored(self):
        state = self.state()
        return state is not None and not state["iconic"]

    def shown_state(self):
        """The state once the window is shown, else None."""
        state = self.state()
        return state if state and state["visible"] else None

    def wait_shown(self, program):
        """The state once the window is shown, which means started up: the
        first start in a fresh prefix can take a while."""
        state = wait_for(self.shown_state, 60.0, 0.2, program)
        if not state:
            fail("no window of class HUEMILL appeared")
        return state


def colour_root():
    """Paints the root window, so that a window drawn over it stands out."""
    colour = "#%02X%02X%02X" % ROOT_COLOUR
    subprocess.run(["display", "-window", "root", "-size", "16x16", f"xc:{colour}"], capture_output=True)
    if root_picture().at((640, 512)) != ROOT_COLOUR:
        fail("could not colour the root window")


def root_picture():
    return xsession.Picture("root")


def check_minimised_start(wine, control, program_binary):
    colour_root()
    program = wine.start(program_binary, "/min")
    state = wait_for(control.state, 60.0, 0.2, program)
    if not state:
        fail("no window of class HUEMILL appeared")
    # Long enough for the intro to have run and any frame of it to show.
    time.sleep(xsession.AFTER_INTRO)
    state = control.state()
    if not state["iconic"]:
        fail(f"started with start /min, the window is not minimised: {state}")
    drawn = drawn_in_centre()
    if drawn:
        fail(f"the minimised window still shows at the centre of the screen, e.g. at {drawn[0]} ({state['at']})")
    control.ask("restore")
    if not wait_for(control.restored, 10.0, 0.2):
        fail("ShowWindow(SW_RESTORE) did not restore the window")
    origin = wine.window(MAIN_CLASS)[:2]
    expect_finished_screen(origin)
    program.terminate()


def drawn_in_centre():
    """Points of the screen's centre where something covers the root window."""
    picture = root_picture()
    left, top, right, bottom = CENTRE
    return [(x, y) for y in range(top, bottom, 8) for x in range(left, right, 8) if picture.at((x, y)) != ROOT_COLOUR]


def expect_finished_screen(origin):
    def seen():
        picture = root_picture()
        return {name: picture.at((origin[0] + x, origin[1] + y)) for name, ((x, y), _) in FINISHED_SCREEN.items()}

    wanted = {name: colour for name, (_, colour) in FINISHED_SCREEN.items()}
    if not wait_for(lambda: seen() == wanted, 5.0, 0.2):
        fail(f"the restored window shows {seen()}, expected {wanted}")
    ring = root_picture().at((origin[0] + RING_CENTRE[0], origin[1] + RING_CENTRE[1]))
    if ring == (255, 255, 255):
        fail("the restored window shows the intro's ring")


class GdiLog:
    """The program's live GDI handles by kind, from its gdi trace."""

    LINE = re.compile(rb"^([0-9a-f]+):[0-9a-f]+:trace:gdi:(alloc|free)_gdi_handle \w+ (\w+) (0x[0-9a-f]+) \d+/\d+$",
                      re.M)

    def __init__(self, path):
        self.path = path

    def live(self, pid):
        """{kind: count} of the process's live handles, once the log has been
        still for two seconds."""
        size = -1
        while os.path.getsize(self.path) != size:
            size = os.path.getsize(self.path)
            time.sleep(2.0)
        with open(self.path, "rb") as log:
            text = log.read()
        kinds = {}
        for process, operation, kind, handle in self.LINE.findall(text):
            if int(process, 16) != pid:
                continue
            if operation == b"alloc":
                kinds[handle] = kind.decode()
            else:
                kinds.pop(handle, None)
        if not kinds:
            fail(f"the gdi trace holds no handles of process {pid}")
        return dict(collections.Counter(kinds.values()))


def programs_own(live):
    """The handles the program and its dialogs make, leaving out Wine's own
    bookkeeping of windows: the device contexts of its window DC cache (each
    with a companion of no named kind) and update and clipping regions, which
    come and go with painting and grow while its caches fill."""
    return {kind: count for kind, count in live.items()
            if kind not in ("NTGDI_OBJ_DC", "UNKNOWN", "NTGDI_OBJ_REGION")}


def check_about_handles(wine, control, program_binary):
    # Dialogs end promptly only with a window manager: without one, Wine waits
    # two seconds for every closed window to be withdrawn.
    manager = xsession.start_window_manager()
    log_path = os.path.join(wine.prefix, "gdi.log")
    with open(log_path, "wb") as log:
        program = subprocess.Popen(["wine", program_binary], stdout=subprocess.DEVNULL, stderr=log,
                                   env=dict(wine.env, WINEDEBUG="+pid,+gdi"))
    try:
        state = control.wait_shown(program)
        time.sleep(xsession.AFTER_INTRO)
        gdi = GdiLog(log_path)
        live, memory = [], []
        for openings in (1, OPENINGS - 1):
            answer = control.ask("about", str(openings), timeout=120)
            if answer != f"opened {openings}":
                fail(f"the About box did not open and close {openings} times: {answer!r}")
            live.append(gdi.live(state["pid"]))
            memory.append(control.ask("memory"))
        for after, handles, used in zip((1, OPENINGS), live, memory):
            print(f"after {after} openings: {sum(handles.values())} GDI handles {handles}; memory {used}")
        if programs_own(live[1]) != programs_own(live[0]):
            fail(f"{OPENINGS} openings left {programs_own(live[1])}, one opening {programs_own(live[0])}")
        program.terminate()
    finally:
        xsession.stop(manager)


CASES = {"minimised": check_minimised_start, "about": check_about_handles}


def main():
    program_binary, probe_binary, control_binary, prefix, case = sys.argv[1:6]
    wine_e2e.run_in_fresh_prefix(program_binary, prefix, probe_binary,
                                 lambda wine: CASES[case](wine, Control(wine, control_binary), program_binary))


if __name__ == "__main__":
    main()
