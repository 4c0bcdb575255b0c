#!/usr/bin/env python3
"""The program started from a shell: its options, and what it says when it
cannot show its window.

  options     --help, -h and --version answer on stdout with exit code 0 and
              no display at all; a wrong option, a missing value or an
              argument is refused on stderr with exit code 2; help that
              cannot be written (stdout on /dev/full) ends with exit code 1.
  no-display  without a display the program ends with exit code 1 and one
              line on stderr that names what to set: both variables when
              neither is set, XDG_RUNTIME_DIR when WAYLAND_DISPLAY is set
              without it, each display that does not answer, the --display
              given, only the variables of what GDK_BACKEND names; nothing
              about the test programs' platform.
  offscreen   SWATCHERY_PLATFORM=offscreen, which only the test programs can
              drive, ends the program with a message and exit code 1, not a
              signal.
  gtk-display GTK's --display option opens the window on the display it
              names, with DISPLAY unset, and the program still ends with exit
              code 0 on SIGTERM; --class and --name do what --help says.

Usage: commandline_e2e.py PROGRAM CASE."""
import os
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import fail  # noqa: E402

VERSION = "swatchery 1.0\n"
HELP_NAMES = ["Usage: swatchery", "--help", "--version", "--display=DISPLAY", "--gtk-module=MODULES",
              "--g-fatal-warnings", "WAYLAND_DISPLAY", "DISPLAY"]
# Variables that would let the program find a display or choose a platform.
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "GDK_BACKEND", "SWATCHERY_PLATFORM")


def start(binary, args, stdout=subprocess.PIPE, **variables):
    """The program with no display around it unless variables name one."""
    env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
    env.update(LC_ALL="C.UTF-8", **variables)
    return subprocess.Popen([binary] + args, env=env, stdout=stdout, stderr=subprocess.PIPE, text=True)


def run(binary, args, stdout=subprocess.PIPE, **variables):
    process = start(binary, args, stdout, **variables)
    try:
        out, err = process.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        fail(f"{args} {variables}: the program did not end")
    return process.returncode, out or "", err


def unused_x_display():
    """A display number no X server here has taken."""
    for number in range(700, 800):
        if not any(os.path.exists(path) for path in (f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock")):
            return f":{number}"
    fail("no free X display number")


def case_options(binary):
    help_text = None
    for args in (["--help"], ["-h"], ["--version"], ["--display=:0", "--version"]):
        code, out, err = run(binary, args)
        if code != 0 or err:
            fail(f"{args}: exit code {code}, stderr {err!r}")
        if "--version" in args:
            if out != VERSION:
                fail(f"{args} printed {out!r}, not {VERSION!r}")
            continue
        missing = [name for name in HELP_NAMES if name not in out]
        if missing:
            fail(f"{args}: the help does not name {missing}:\n{out}")
        if help_text is not None and out != help_text:
            fail("-h and --help print different texts")
        help_text = out
    # Each wrong use, and what the message must name.
    for args, named in ((["--bogus"], "--bogus"), (["-x"], "-x"), (["--display"], "--display"),
                        (["scheme.txt"], "scheme.txt"), (["--", "--help"], '"--help"')):
        code, out, err = run(binary, args)
        if code != 2 or out:
            fail(f"{args}: exit code {code}, stdout {out!r}; expected 2 and nothing on stdout")
        if named not in err or "swatchery --help" not in err:
            fail(f"{args}: the message names neither {named!r} nor --help: {err!r}")
    with open("/dev/full", "w") as full:
        code, _, err = run(binary, ["--version"], stdout=full)
    if code != 1 or "cannot write" not in err:
        fail(f"--version to a full disk: exit code {code}, stderr {err!r}")


def no_display_cases(scratch):
    """(what, arguments, variables, texts the message must hold, texts it must not)."""
    dead = unused_x_display()
    empty_runtime = os.path.join(scratch, "runtime")
    os.mkdir(empty_runtime, 0o700)
    return [
        ("nothing set", [], {}, ["neither WAYLAND_DISPLAY", "DISPLAY", "is set"], ["XDG_RUNTIME_DIR"]),
        ("Wayland without a runtime folder", [], {"WAYLAND_DISPLAY": "wayland-0"},
         ["XDG_RUNTIME_DIR", '"wayland-0"', f"/run/user/{os.getuid()}"], ["WAYLAND_DISPLAY is not set"]),
        ("neither answers", [], {"WAYLAND_DISPLAY": "wayland-none", "XDG_RUNTIME_DIR": empty_runtime,
                                 "DISPLAY": dead},
         ['"wayland-none"', f'"{dead}"', "WAYLAND_DISPLAY", "DISPLAY"], ["XDG_RUNTIME_DIR", "not set"]),
        ("X11 forced", [], {"DISPLAY": dead, "GDK_BACKEND": "x11"}, [f'"{dead}"', "GDK_BACKEND"], []),
        # Only the variables of the display systems GDK_BACKEND names count.
        ("Wayland forced without WAYLAND_DISPLAY", [],
         {"DISPLAY": dead, "GDK_BACKEND": "wayland", "XDG_RUNTIME_DIR": empty_runtime},
         ["WAYLAND_DISPLAY (Wayland) is not set", '"wayland"'], [f'"{dead}"', "X server"]),
        ("X11 forced without DISPLAY", [],
         {"WAYLAND_DISPLAY": "wayland-none", "XDG_RUNTIME_DIR": empty_runtime, "GDK_BACKEND": "x11"},
         ["DISPLAY (X11) is not set", '"x11"'], ["wayland-none", "compositor"]),
        ("neither system named", [], {"DISPLAY": dead, "GDK_BACKEND": "x12"},
         ['GDK_BACKEND is "x12"', "neither wayland nor x11"], [f'"{dead}"']),
        ("--display", [f"--display={dead}"], {}, [f'"{dead}"', "--display"], ["not set"]),
    ]


def case_no_display(binary):
    with tempfile.TemporaryDirectory(prefix="swatchery-no-display-") as scratch:
        for what, args, variables, wanted, unwanted in no_display_cases(scratch):
            code, out, err = run(binary, args, **variables)
            lines = err.splitlines()
            if code != 1 or out or len(lines) != 1:
                fail(f"{what}: exit code {code}, stdout {out!r}, stderr {err!r}; expected 1 and one line")
            message = lines[0]
            if not message.startswith("swatchery: cannot open a display"):
                fail(f"{what}: {message!r}")
            for text in wanted:
                if text not in message:
                    fail(f"{what}: the message lacks {text!r}: {message!r}")
            for text in unwanted + ["SWATCHERY_PLATFORM", "offscreen"]:
                if text in message:
                    fail(f"{what}: the message has {text!r}: {message!r}")


def case_offscreen(binary):
    code, out, err = run(binary, [], SWATCHERY_PLATFORM="offscreen")
    if code != 1:
        fail(f"exit code {code}, stderr {err!r}; expected 1 (a negative code is a signal)")
    if "SWATCHERY_PLATFORM" not in err or "unset" not in err:
        fail(f"the message does not say what to do: {err!r}")


def case_gtk_display(binary):
    xsession.run_in_own_server(always=True)
    display = os.environ["DISPLAY"]
    # No session bus runs here, so GTK's accessibility bridge could only fail to
    # connect (and leaks its start-up strings when it does, which the sanitizer
    # lane would report).
    program = start(binary, ["--display", display, "--class=Foo", "--name=bar"], stdout=subprocess.DEVNULL,
                    NO_AT_BRIDGE="1")
    window = xsession.find_window(program)
    if not xsession.window_name(window):
        fail("the window on the --display has no title")
    wm_class = xsession.output("xprop", "-id", window, "WM_CLASS").strip()
    if not wm_class.endswith('= "swatchery", "Foo"'):
        fail(f"--class=Foo --name=bar: {wm_class}, not the class Foo of the instance swatchery")
    program.send_signal(signal.SIGTERM)
    code = xsession.finish(program, 15, "SIGTERM did not end the program")
    err = program.stderr.read()
    if code != 0:
        fail(f"exit code {code}, stderr {err!r}")


CASES = {"options": case_options, "no-display": case_no_display, "offscreen": case_offscreen,
         "gtk-display": case_gtk_display}


def main():
    binary, case = sys.argv[1], sys.argv[2]
    CASES[case](binary)


if __name__ == "__main__":
    main()
