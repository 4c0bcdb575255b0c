#!/usr/bin/env python3
"""The program as a desktop citizen under Xvfb and openbox: the signals that
end a desktop session's programs (SIGTERM, SIGINT, SIGHUP) close it through
its own close path, with exit code 0 and the copied text handed to a
clipboard manager; a minimise request during the intro leaves the window as it
is, one after the intro minimises it; the window's WM_CLASS is the desktop
entry's id, and its icon comes at every size of the desktop's icon theme.

Usage: desktop_e2e.py PROGRAM KEEPER CASE; starts an X server of its own.
CASE is TERM, INT or HUP (the signal), about (SIGTERM while the About
dialog's nested loop runs), twice (a second SIGTERM while a stalled clipboard
manager keeps the program in its exit routine ends it at once), minimise,
windowclose (another X client destroys the window: the program ends through
its own path, exit code 0, text handed over, nothing on standard error),
forged (another client sends a DestroyNotify for the window, which lives on:
the program runs on, and still closes with exit code 0 and nothing on
standard error) or stalled (a clipboard manager that never answers: the program still ends
within 2.5 s of its window closing; E2E_STALLED_EXIT_LIMIT sets another bound
for a sanitizer build)."""
import ctypes
import ctypes.util
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, click, fail, stop, tool, wait_for  # noqa: E402

COPY_BUTTON = (483, 63)
ABOUT_BUTTON = (741, 63)
FIRST_LINE = b"Swatchery\r\nPrimary Shade:#2196F3"
STALLED_EXIT_LIMIT = float(os.environ.get("E2E_STALLED_EXIT_LIMIT", "2.5"))


def copy_beside_keeper(binary, keeper_command, **options):
    """Starts the clipboard manager, then the program (with the Popen options
    given), and presses the copy button once the intro is over."""
    keeper = subprocess.Popen(keeper_command, stdout=subprocess.PIPE, text=True)
    if keeper.stdout.readline().strip() != "ready":
        fail("the clipboard manager did not start")
    program = xsession.launch(binary, **options)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    click(window, COPY_BUTTON)
    return keeper, program


def case_signal(binary, keeper_binary, name):
    keeper, program = copy_beside_keeper(binary, [keeper_binary])
    if not wait_for(lambda: (xsession.clipboard() or b"").startswith(FIRST_LINE), 3.0, 0.1):
        fail("the copy button put nothing on the clipboard")
    program.send_signal(getattr(signal, "SIG" + name))
    code = xsession.finish(program, 15, f"SIG{name} did not end the program")
    if code != 0:
        fail(f"SIG{name}: exit code {code}, not 0")
    saved = keeper.stdout.readline().strip()
    if not saved.startswith("saved "):
        fail(f"SIG{name}: the program did not hand its text to the clipboard manager: {saved!r}")
    # The manager takes the clipboard over once it sees the program's ownership gone.
    if not wait_for(lambda: (xsession.clipboard() or b"").startswith(FIRST_LINE), 3.0, 0.1):
        fail(f"SIG{name}: the copied text is gone once the program has ended")
    stop(keeper)


def window_names(program):
    return [xsession.window_name(window) for window in xsession.windows_of(program)]


def case_about(binary, keeper_binary, name):
    program = xsession.launch(binary)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    click(window, ABOUT_BUTTON)
    if not wait_for(lambda: "About" in window_names(program), 10.0, 0.1, program):
        fail(f"the About button opened no dialog: {window_names(program)}")
    program.send_signal(signal.SIGTERM)
    code = xsession.finish(program, 10, "SIGTERM with the About dialog open did not end the program")
    if code != 0:
        fail(f"SIGTERM with the About dialog open: exit code {code}, not 0")


def case_twice(binary, keeper_binary, name):
    keeper, program = copy_beside_keeper(binary, [keeper_binary, "--stall"])
    program.send_signal(signal.SIGTERM)
    if keeper.stdout.readline().strip() != "stalled":
        fail("the program did not ask the clipboard manager to keep its text")
    if xsession.ended(program, 0.5) is not None:
        fail("the program did not wait for the clipboard manager")
    second = time.monotonic()
    program.send_signal(signal.SIGTERM)
    code = xsession.finish(program, 2.0, "a second SIGTERM while closing did not end the program at once")
    print(f"the program ended {time.monotonic() - second:.2f} s after the second SIGTERM")
    if code != -signal.SIGTERM:
        fail(f"exit code {code} after the second SIGTERM, not the signal's")
    stop(keeper)


def case_windowclose(binary, keeper_binary, name):
    errors = tempfile.TemporaryFile()
    keeper, program = copy_beside_keeper(binary, [keeper_binary], stderr=errors)
    tool("xdotool", "windowclose", xsession.windows_of(program)[0])
    code = xsession.finish(program, 10, "the program went on running after its window was destroyed")
    if code != 0:
        fail(f"a window destroyed from outside: exit code {code}, not 0")
    errors.seek(0)
    written = errors.read().decode("utf-8", "replace")
    if written.strip():
        fail(f"the program wrote on standard error:\n{written}")
    if not keeper.stdout.readline().strip().startswith("saved "):
        fail("the program did not hand its text to the clipboard manager")
    stop(keeper)


class DestroyWindowEvent(ctypes.Structure):
    """Xlib's XDestroyWindowEvent, padded to the size of an XEvent."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("pad", ctypes.c_long * 24)]


def forge_destroy_notify(window):
    """Sends the window's own client a DestroyNotify that says the window is
    gone, as any client may (XSendEvent with no event mask: the window
    manager, which would take it for the truth too, does not see it)."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(DestroyWindowEvent)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    destroy_notify = 17
    event = DestroyWindowEvent(type=destroy_notify, event=int(window), window=int(window))
    if not xlib.XSendEvent(display, int(window), 0, 0, ctypes.byref(event)):
        fail("XSendEvent refused the forged DestroyNotify")
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)


def case_forged(binary, keeper_binary, name):
    errors = tempfile.TemporaryFile()
    program = xsession.launch(binary, stderr=errors)
    window = xsession.find_window(program)
    time.sleep(AFTER_INTRO)
    forge_destroy_notify(window)
    time.sleep(1.0)
    if program.poll() is not None:
        fail(f"a forged DestroyNotify ended the program with code {program.returncode}")
    if window not in xsession.windows_of(program):
        fail("a forged DestroyNotify took the window off the screen")
    xsession.press(window, "alt+F4")
    code = xsession.finish(program, 10, "Alt+F4 after a forged DestroyNotify did not close the program")
    errors.seek(0)
    written = errors.read().decode("utf-8", "replace")
    if code != 0 or written.strip():
        fail(f"after a forged DestroyNotify: exit code {code}, standard error {written!r}")


def case_stalled(binary, keeper_binary, name):
    keeper, program = copy_beside_keeper(binary, [keeper_binary, "--stall"])
    window = xsession.windows_of(program)[0]
    xsession.press(window, "alt+F4")
    closed = time.monotonic()
    code = xsession.finish(program, 10, "the program did not end with a stalled clipboard manager")
    took = time.monotonic() - closed
    print(f"the program ended {took:.2f} s after Alt+F4, the clipboard manager never answering")
    if keeper.stdout.readline().strip() != "stalled":
        fail("the program did not ask the clipboard manager to keep its text")
    if code != 0 or took > STALLED_EXIT_LIMIT:
        fail(f"exit code {code} after {took:.2f} s; expected 0 within {STALLED_EXIT_LIMIT} s")
    stop(keeper)


def window_state(window):
    """"Normal" or "Iconic", as the window manager set WM_STATE."""
    text = xsession.output("xprop", "-id", window, "WM_STATE")
    for line in text.splitlines():
        if "window state:" in line:
            return line.split(":", 1)[1].strip()
    return None


def case_minimise(binary, keeper_binary, name):
    program = xsession.launch(binary)
    window = xsession.find_window(program)
    if not wait_for(lambda: window_state(window) == "Normal", 2.0, 0.02, program):
        fail("the window was not mapped as a normal window")
    # The desktop entry swatchery.desktop is found by this name.
    wm_class = xsession.output("xprop", "-id", window, "WM_CLASS").strip()
    if not wm_class.endswith('= "swatchery", "swatchery"'):
        fail(f"the window's class is not the application id: {wm_class}")
    # The window manager picks its icon from every size of the desktop's icon theme.
    icons = [int(width) for width, height in
             re.findall(r"Icon \((\d+) x (\d+)\)",
                        xsession.output("xprop", "-len", "1000000", "-id", window, "_NET_WM_ICON"))
             if width == height]
    if icons != [16, 24, 32, 48, 64, 128, 256]:
        fail(f"the window offers its icon at {icons} pixels")
    began = time.monotonic()
    tool("xdotool", "windowminimize", window)
    time.sleep(0.3)
    if time.monotonic() - began > 0.8:
        print("the machine is loaded: the request may have come after the intro")
    if window_state(window) != "Normal":
        fail(f"a minimise request during the intro left the window {window_state(window)}")
    time.sleep(AFTER_INTRO)
    tool("xdotool", "windowminimize", window)
    if not wait_for(lambda: window_state(window) == "Iconic", 3.0, 0.05, program):
        fail(f"a minimise request after the intro left the window {window_state(window)}")
    stop(program)


def main():
    binary, keeper_binary, case = sys.argv[1], sys.argv[2], sys.argv[3]
    xsession.run_in_own_server(always=True)
    manager = xsession.start_window_manager()
    cases = {"minimise": case_minimise, "twice": case_twice, "about": case_about,
             "windowclose": case_windowclose, "forged": case_forged, "stalled": case_stalled}
    cases.get(case, case_signal)(binary, keeper_binary, case)
    stop(manager)


if __name__ == "__main__":
    main()
