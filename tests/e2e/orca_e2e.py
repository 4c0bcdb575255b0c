#!/usr/bin/python3
"""The real screen reader drives the real program: Orca, with its own settings,
on an X server, a D-Bus session and an accessibility bus of the script's own,
hears the program as a blind user does, key by key, from a table of steps. A
user who cannot see the screen looks around the first row, makes Teal 700 the
primary and Amber A200 the accent and copies the scheme with "Copy Color"
(the script prints how many keys and utterances that took); goes back into
the grid and down into the rows without accents, asks Where Am I on Pink 50
and Blue 500, picks Blue 500, copies its HTML from the copy menu, reads the
About box, opens a link with Enter and comes back to the cell, steps through
the scheme swatches and copies one, tries Random Color and Copy Color,
switches to Chinese and hears the table, a cell's place and a copy in
Chinese. At each step the script waits for what Orca says, in order; a key
that moves in the grid must make Orca name the new cell and its colour and
nothing else, and no step may read a row in full.

Orca writes each utterance as a "SPEECH OUTPUT: '...'" line of its debug
output, and what its braille display shows as a "BRAILLE LINE:  '...'" line,
which the script reads through a terminal (so that the lines come as they are
written); Orca has no speech server here and needs none. The steps write
colours as they are shown; Orca must say them as a voice reads them, each hex
digit a clause of its own ("# 2, 1, 9, 6, F, 3") and number lists as separate
numbers, and braille must show them as they are.

Usage: orca_e2e.py PROGRAM. Runs with Debian's /usr/bin/python3 (gi lives
there). Everything it starts is stopped again by its process group, and its
folder removed, also when a step fails."""
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import fail, wait_for  # noqa: E402

# How long Orca may take to say what a key makes it say, on a loaded machine.
SPEECH_WAIT = 20.0
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\[?\{.*\}\]?)?\s*$")
BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'\s*$")
PUBLISHER_SITE = "https://learn.microsoft.com/en-us/windows/win32/"
# An utterance that names a cell: its hue, then its shade caption.
CELL_UTTERANCE = re.compile(r"\S (?:50|[1-9]00|A[1247]00)\.?$")
# From the Pink row header down to the Blue one, then along the Blue row to 500.
BLUE_ROW = [("Pink", "#E91E63"), ("Purple", "#9C27B0"), ("Deep Purple", "#673AB7"), ("Indigo", "#3F51B5"),
            ("Blue", "#2196F3")]
BLUE_SHADES = [("50", "#E3F2FD"), ("100", "#BBDEFB"), ("200", "#90CAF9"), ("300", "#64B5F6"), ("400", "#42A5F5"),
               ("500", "#2196F3")]
TASK_DOWN_TO_TEAL = [("Pink", "#FCE4EC"), ("Purple", "#F3E5F5"), ("Deep Purple", "#EDE7F6"), ("Indigo", "#E8EAF6"),
                     ("Blue", "#E3F2FD"), ("Light Blue", "#E1F5FE"), ("Cyan", "#E0F7FA"), ("Teal", "#E0F2F1")]
TASK_ALONG_TEAL = [("100", "#B2DFDB"), ("200", "#80CBC4"), ("300", "#4DB6AC"), ("400", "#26A69A"), ("500", "#009688"),
                   ("600", "#00897B"), ("700", "#00796B")]
TASK_DOWN_TO_AMBER = [("Green", "#388E3C"), ("Light Green", "#689F38"), ("Lime", "#AFB42B"), ("Yellow", "#FBC02D"),
                      ("Amber", "#FFA000")]


class Session:
    """The processes of one run, each the leader of a process group of its own,
    and the folder that holds their homes, settings and logs."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="swatchery-orca-")
        self.processes = []
        self.env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE", "WAYLAND_DISPLAY",
                     "SWATCHERY_PLATFORM", "XAUTHORITY", "GTK_MODULES"):
            self.env.pop(name, None)
        folders = {}
        for name in ("home", "config", "data", "cache", "runtime"):
            folders[name] = os.path.join(self.root, name)
            os.makedirs(folders[name], mode=0o700)
        self.env.update(HOME=folders["home"], XDG_CONFIG_HOME=folders["config"], XDG_DATA_HOME=folders["data"],
                        XDG_CACHE_HOME=folders["cache"], XDG_RUNTIME_DIR=folders["runtime"], LC_ALL="C.UTF-8",
                        # GSettings in memory: Orca turns accessibility on without a dconf service.
                        GSETTINGS_BACKEND="memory",
                        # No speech server is started: Orca only logs what it would say.
                        SPEECHD_CMD="/bin/false")
        self.speech = []
        self.braille = []
        self.log = os.path.join(self.root, "orca.log")

    def start(self, args, **options):
        process = subprocess.Popen(args, env=options.pop("env", self.env), start_new_session=True, **options)
        self.processes.append(process)
        return process

    def stop(self):
        """Ends every group it started, newest first, then whatever its folder's
        processes left behind (the bus launcher's children), by their ids."""
        for process in reversed(self.processes):
            self.end_group(process)
        for pid in self.leftovers():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    @staticmethod
    def end_group(process):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=5)
                return
            except subprocess.TimeoutExpired:
                continue

    def leftovers(self):
        """Processes whose environment names this run's runtime folder."""
        marker = ("XDG_RUNTIME_DIR=" + self.env["XDG_RUNTIME_DIR"]).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if marker in environ.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


def start_display(session):
    """Xvfb on a free display it picks itself, checked to answer; a second try
    on another display if it does not."""
    for _ in range(3):
        reader, writer = os.pipe()
        server = session.start(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24", "-nolisten",
                                "tcp", "-noreset"], pass_fds=(writer,), stderr=subprocess.DEVNULL)
        os.close(writer)
        number = os.read(reader, 32).decode().strip()
        os.close(reader)
        display = ":" + number
        answered = number and wait_for(
            lambda: subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0, 10.0)
        if answered:
            session.env["DISPLAY"] = display
            os.environ["DISPLAY"] = display  # for xsession's tools
            return
        session.end_group(server)
    fail("no X server could be started")


def start_buses(session):
    """A session bus, then the accessibility bus and its registry, which Orca needs at once."""
    bus = session.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
    address = bus.stdout.readline().decode().strip()
    if not address:
        fail("the session bus did not start")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = address
    session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stderr=subprocess.DEVNULL)
    from gi.repository import Gio, GLib

    def registry_answers():
        try:
            connection = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            reply = connection.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                                         Gio.DBusCallFlags.NONE, 2000, None)
            a11y = Gio.DBusConnection.new_for_address_sync(
                reply.unpack()[0], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            a11y.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                           "org.freedesktop.DBus.Properties", "Get",
                           GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), None,
                           Gio.DBusCallFlags.NONE, 2000, None)
            connection.close_sync(None)
            a11y.close_sync(None)
            return True
        except GLib.Error:
            return False

    if not wait_for(registry_answers, 30.0, 0.2):
        fail("the accessibility registry did not answer")


def start_orca(session):
    """Orca with its debug output on a terminal, read line by line into session.speech."""
    leader, follower = pty.openpty()
    session.start(["orca", "--debug-file", "/dev/stdout"], stdout=follower, stderr=subprocess.DEVNULL,
                  stdin=subprocess.DEVNULL)
    os.close(follower)
    started = threading.Event()

    def read():
        pending = b""
        with open(session.log, "wb") as log:
            while True:
                try:
                    data = os.read(leader, 65536)
                except OSError:
                    return
                if not data:
                    return
                log.write(data)
                pending += data
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    text = line.decode("utf-8", "replace").rstrip("\r")
                    if "ORCA: Starting ATSPI registry" in text:
                        started.set()
                    match = SPEECH_LINE.search(text)
                    if match:
                        session.speech.append(match.group(1))
                    match = BRAILLE_LINE.search(text)
                    if match:
                        session.braille.append(match.group(1))

    threading.Thread(target=read, daemon=True).start()
    if not started.wait(60.0):
        fail("Orca did not start")


def fake_browser(session):
    """The desktop's default handler of web addresses: writes each address it is given to a file."""
    opened = os.path.join(session.root, "opened")
    script = os.path.join(session.root, "browser.sh")
    with open(script, "w") as browser:
        browser.write(f'printf "%s\\n" "$1" >> "{opened}"\n')
    applications = os.path.join(session.env["XDG_DATA_HOME"], "applications")
    os.makedirs(applications)
    with open(os.path.join(applications, "swatchery-test-browser.desktop"), "w") as entry:
        entry.write("[Desktop Entry]\nType=Application\nName=Test browser\n"
                    f"Exec=/bin/sh {script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n")
    with open(os.path.join(session.env["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as defaults:
        defaults.write("[Default Applications]\nx-scheme-handler/https=swatchery-test-browser.desktop\n"
                       "x-scheme-handler/http=swatchery-test-browser.desktop\n")
    return opened


class Step:
    """Keys, then what Orca says after them, in order, each phrase part of one
    utterance. alone: it says nothing else first. then: a check that follows."""

    def __init__(self, keys, *phrases, alone=False, then=None):
        self.keys = keys
        self.phrases = phrases
        self.alone = alone
        self.then = then


def spoken(phrase):
    """A phrase as Orca must say it: "#2196F3" as "# 2, 1, 9, 6, F, 3", "33,150,243" as "33, 150, 243"."""
    phrase = re.sub(r"#([0-9A-F]+)", lambda hex: "# " + ", ".join(hex.group(1)), phrase)
    return re.sub(r"(?<=\d),(?=\d)", ", ", phrase)


class Listener:
    """Keys to the focused window, and what Orca says after each."""

    def __init__(self, session, program):
        self.session = session
        self.program = program
        self.heard = 0

    def expect(self, what, *phrases, alone=False):
        """Waits until Orca has said the phrases, in this order, since the last
        step; each phrase is part of one utterance. No step may name two cells:
        that is a row read in full."""
        phrases = [spoken(phrase) for phrase in phrases]

        def said():
            lines = self.session.speech[self.heard:]
            position = 0
            for phrase in phrases:
                while position < len(lines) and phrase not in lines[position]:
                    if alone:
                        return None
                    position += 1
                if position == len(lines):
                    return None
                position += 1
            return position

        found = wait_for(said, SPEECH_WAIT, 0.1, self.program)
        if found is None:
            fail(f"{what}: Orca did not say {list(phrases)}{' alone' if alone else ''}; "
                 f"it said {self.session.speech[self.heard:]}")
        lines = self.session.speech[self.heard:self.heard + found]
        if sum(1 for line in lines if CELL_UTTERANCE.search(line)) > 1:
            fail(f"{what}: Orca read a row in full: {lines}")
        self.heard += found

    def key(self, keys, *phrases, alone=False):
        xsession.tool("xdotool", "key", "--clearmodifiers", *keys.split())
        if phrases:
            self.expect(keys, *phrases, alone=alone)

    def key_until(self, keys, tries, *heard):
        """Presses the keys until Orca says one of the texts heard, at most tries times."""
        for _ in range(tries):
            start = len(self.session.speech)
            xsession.tool("xdotool", "key", "--clearmodifiers", *keys.split())
            wait_for(lambda: len(self.session.speech) > start, SPEECH_WAIT, 0.1, self.program)
            time.sleep(0.5)
            lines = self.session.speech[start:]
            if any(text in line for line in lines for text in heard):
                self.heard = len(self.session.speech)
                return
        fail(f"{keys} {tries} times: Orca did not say any of {list(heard)}; it said {self.session.speech[self.heard:]}")

    def braille(self, what, shown):
        """Waits until Orca's braille display has shown the text exactly as it is."""
        if not wait_for(lambda: any(shown in line for line in self.session.braille), SPEECH_WAIT, 0.1, self.program):
            fail(f"{what}: braille did not show {shown!r}; it showed {self.session.braille[-5:]}")

    def key_after_intro(self, keys, *phrases):
        """The intro ignores keys, and a loaded machine stretches it: a key that
        does nothing the second time goes again until Orca is heard saying its first phrase."""
        deadline = time.monotonic() + 2 * SPEECH_WAIT
        heard = lambda: any(phrases[0] in line for line in self.session.speech[self.heard:])  # noqa: E731
        while time.monotonic() < deadline:
            xsession.tool("xdotool", "key", "--clearmodifiers", *keys.split())
            if wait_for(heard, 3.0, 0.1, self.program):
                break
        self.expect(keys, *phrases)

    def run(self, steps):
        for step in steps:
            self.key(step.keys, *step.phrases, alone=step.alone)
            if step.then:
                step.then()


def clipboard_holds(*parts):
    def check():
        if not wait_for(lambda: all(part in (xsession.clipboard() or b"") for part in parts), 10.0):
            fail(f"the clipboard holds {xsession.clipboard()!r}, not {parts}")
    return check


def link_opened(opened):
    def check():
        if not wait_for(lambda: os.path.exists(opened) and PUBLISHER_SITE in open(opened).read(), SPEECH_WAIT):
            fail("Enter on the publisher link opened nothing")
    return check


def in_grid(keys, hue, shade, color):
    """A key that moves in the grid: Orca names the new cell (after its row's
    header when the row changed) and its colour, and nothing else."""
    return Step(keys, f"{hue} {shade}", color, alone=True)


# Teal 700 as primary, Amber A200 as accent, the scheme copied with "Copy Color",
# by keys from Red 50, where the program starts.
TASK = ([in_grid("Down", hue, "50", color) for hue, color in TASK_DOWN_TO_TEAL]
        + [in_grid("Right", "Teal", shade, color) for shade, color in TASK_ALONG_TEAL]
        + [Step("Return", "notification", "Primary Shade Teal 700 #00796B")]
        + [in_grid("Down", hue, "700", color) for hue, color in TASK_DOWN_TO_AMBER]
        + [in_grid("End", "Amber", "A700", "#FFAB00"), in_grid("Left", "Amber", "A400", "#FFC400"),
           in_grid("Left", "Amber", "A200", "#FFD740"),
           Step("Return", "notification", "Accent Shade Amber A200 #FFD740"),
           Step("Tab", "Primary Shade #00796B"), Step("Tab", "Random Color push button"),
           Step("Tab", "Copy Color push button"),
           Step("Return", "notification", "Copied Primary Shade #00796B",
                then=clipboard_holds(b"Primary Shade:#00796B,", b"Accent Shade:#FFD740,"))])


def steps_after_the_task(opened):
    """Back into the grid and around it; Where Am I; Blue 500 picked and copied
    from its menu; the About box and its link; the scheme swatches and buttons;
    the cells, the table and a copy in Chinese."""
    return [
        Step("shift+Tab", "Random Color push button"),
        Step("shift+Tab", "Primary Shade #00796B"),
        Step("shift+Tab", "Palette", "table with 19 rows 15 columns", "Amber A200", "#FFD740"),
        Step("Home", "Amber row header", "#FFC107"),
        Step("Down", "Orange row header", "#FF9800"),
        Step("Down", "Deep Orange row header", "#FF5722"),
        # Into the rows without accents.
        Step("Down", "Brown row header", "#795548"),
        Step("Page_Up", "Red row header", "#F44336"),
        in_grid("Right", "Red", "50", "#FFEBEE"),
        Step("shift+Tab", "About push button"),
        Step("Tab", "Palette", "table with 19 rows 15 columns", "Red 50", "#FFEBEE"),
        in_grid("Down", "Pink", "50", "#FCE4EC"),
        Step("KP_Enter", "Pink 50", "column 2 of 15 row 2 of 19"),
        Step("Home", "Pink row header", "#E91E63"),
    ] + [Step("Down", f"{hue} row header", color) for hue, color in BLUE_ROW[1:]] + [
        in_grid("Right", "Blue", shade, color) for shade, color in BLUE_SHADES
    ] + [
        Step("KP_Enter", "Blue 500", "column 7 of 15 row 6 of 19"),
        Step("Return", "notification", "Primary Shade Blue 500 #2196F3"),
        Step("shift+F10", "Blue 500 #2196F3 menu", "Copy For HTML"),
        Step("Return", "notification", "Copied #2196F3", "Blue 500", then=clipboard_holds(b"#2196F3")),
        Step("Menu", "Copy For HTML"),
        Step("Escape", "Blue 500"),
        Step("alt+slash", "About dialog Swatchery V1.0", "confirm push button"),
        Step("Tab", "learn.microsoft.com"),
        Step("Return", then=link_opened(opened)),
        Step("Escape", "Blue 500"),
        # After the grid, the scheme swatches: each says its caption and colour, Enter copies it.
        Step("Tab", "Primary Shade #2196F3"),
        Step("Down", "Primary Light #90CAF9"),
        Step("Return", "notification", "Copied #90CAF9"),
        Step("Tab", "Random Color push button"),
        Step("Return", "notification", "Primary Shade"),
        Step("Tab", "Copy Color push button"),
        Step("Return", "notification", "Copied Primary Shade"),
        Step("Tab", "简体中文 push button"),
        Step("Return", "notification", "简体中文"),
        Step("Tab", "English push button"),
        Step("Tab", "关于 push button"),
        Step("Tab", "色板", "蓝色 500"),
        Step("KP_Enter", "蓝色 500", "column 7 of 15 row 6 of 19"),
        Step("shift+F10", "蓝色 500 #2196F3 menu", "复制HTML格式"),
        Step("Return", "notification", "已复制 #2196F3", "蓝色 500"),
    ]


def use_swatch_button_braille_and_review(listen):
    """A pick reaches braille as it is shown; a swatch is a button whose copy
    menu names its colour once; flat review reaches the preview's clock."""
    listen.key("Return", "notification", "主要深色 蓝色 500 #2196F3")
    listen.braille("a pick", "主要深色 蓝色 500 #2196F3")
    listen.key("Tab", "主要浅色 #90CAF9 push button")
    listen.key("shift+F10", "主要浅色 #90CAF9 menu", "复制HTML格式")
    listen.key("Escape", "主要浅色 #90CAF9")
    clock = time.strftime("%H:%M")
    listen.key("Insert+KP_Home", "Swatchery")
    listen.key_until("KP_Page_Up", 6, clock, time.strftime("%H:%M"))
    # Leaving flat review lets Orca answer the last key's events before the program ends.
    listen.key("KP_Subtract", "Leaving flat review")


def main():
    program_binary = sys.argv[1]
    session = Session()
    program = None
    try:
        start_display(session)
        session.start(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start_buses(session)
        start_orca(session)
        opened = fake_browser(session)
        program = session.start([program_binary])
        listen = Listener(session, program)
        listen.expect("the start", "Swatchery frame", "Palette", "table with 19 rows 15 columns", "Red 50", "#FFEBEE")
        listen.key_after_intro("End", "Red A700", "#D50000")
        listen.run([Step("Home", "Red row header", "#F44336"), in_grid("Right", "Red", "50", "#FFEBEE")])
        before = len(session.speech)
        listen.run(TASK)
        print(f"Teal 700, Amber A200 and the report by keys: {len(TASK)} keys, "
              f"{len(session.speech) - before} utterances")
        listen.run(steps_after_the_task(opened))
        use_swatch_button_braille_and_review(listen)
        program.terminate()
        code = xsession.ended(program, 10)
        if code != 0:
            fail(f"the program ended with {code} after SIGTERM")
    except BaseException:
        print(f"Orca's debug output: {session.log}")
        session.stop()
        raise
    session.stop()
    session.remove()
    print("PASS")


if __name__ == "__main__":
    main()
