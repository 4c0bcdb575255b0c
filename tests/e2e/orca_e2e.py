#!/usr/bin/python3
"""The real screen reader drives the real program: Orca, with its own settings,
on an X server, a D-Bus session and an accessibility bus of the script's own,
hears the program as a blind user does, key by key. A user who cannot see the
screen finds Blue 500, picks it and hears so, copies its HTML from the copy
menu and hears it copied, reads the About box, opens a link with Enter and
comes back to the cell, steps through the scheme swatches and copies one,
tries Random Color and Copy Color, switches to Chinese and hears the cells
and a copy in Chinese; at each step the script waits for
what Orca says, in order.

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
BLUE_ROW = [("Pink", "#E91E63"), ("Purple", "#9C27B0"), ("Deep Purple", "#673AB7"), ("Indigo", "#3F51B5"),
            ("Blue", "#2196F3")]
BLUE_SHADES = ["50", "100", "200", "300", "400", "500"]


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

    def expect(self, what, *phrases):
        """Waits until Orca has said the phrases, in this order, since the last
        step; each phrase is part of one utterance."""
        phrases = [spoken(phrase) for phrase in phrases]

        def said():
            lines = self.session.speech[self.heard:]
            position = 0
            for phrase in phrases:
                while position < len(lines) and phrase not in lines[position]:
                    position += 1
                if position == len(lines):
                    return None
                position += 1
            return position

        found = wait_for(said, SPEECH_WAIT, 0.1, self.program)
        if found is None:
            fail(f"{what}: Orca did not say {list(phrases)}; it said {self.session.speech[self.heard:]}")
        self.heard += found

    def key(self, keys, *phrases):
        xsession.tool("xdotool", "key", "--clearmodifiers", *keys.split())
        self.expect(keys, *phrases)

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


def find_blue_500(listen):
    """Look around the first row, Tab out of the grid and back in, then walk
    down and along to Blue 500."""
    listen.key_after_intro("End", "Red A700", "#D50000")
    listen.key("Home", "Red row header", "#F44336")
    listen.key("Right", "Red 50", "#FFEBEE")
    listen.key("shift+Tab", "About push button")
    listen.key("Tab", "table with 19 rows 15 columns", "Red 50", "#FFEBEE")
    listen.key("Right", "Red 100", "#FFCDD2")
    listen.key("Home", "Red row header", "#F44336")
    for hue, color in BLUE_ROW:
        listen.key("Down", hue, color)
    for shade in BLUE_SHADES:
        listen.key("Right", f"Blue {shade}")
    listen.expect("on Blue 500", "#2196F3")


def pick_and_copy(listen):
    listen.key("Return", "notification", "Primary Shade Blue 500 #2196F3")
    listen.key("shift+F10", "Blue 500 #2196F3 menu", "Copy For HTML")
    listen.key("Return", "notification", "Copied #2196F3", "Blue 500")
    if not wait_for(lambda: xsession.clipboard() == b"#2196F3", 10.0):
        fail(f"the clipboard holds {xsession.clipboard()!r} after Copy For HTML")
    listen.key("Menu", "Copy For HTML")
    listen.key("Escape", "Blue 500")


def read_about(listen, opened):
    listen.key("alt+slash", "About dialog Swatchery V1.0", "confirm push button")
    listen.key("Tab", "learn.microsoft.com")
    xsession.tool("xdotool", "key", "--clearmodifiers", "Return")
    if not wait_for(lambda: os.path.exists(opened) and PUBLISHER_SITE in open(opened).read(), SPEECH_WAIT):
        fail("Enter on the publisher link opened nothing")
    listen.key("Escape", "Blue 500")


def use_swatches_buttons_and_chinese(listen):
    # After the grid, the scheme swatches: each says its caption and colour, Enter copies it.
    listen.key("Tab", "Primary Shade #2196F3")
    listen.key("Down", "Primary Light #90CAF9")
    listen.key("Return", "notification", "Copied #90CAF9")
    listen.key("Tab", "Random Color push button")
    listen.key("Return", "notification", "Primary Shade")
    listen.key("Tab", "Copy Color push button")
    listen.key("Return", "notification", "Copied Primary Shade")
    listen.key("Tab", "简体中文 push button")
    listen.key("Return", "notification", "简体中文")
    listen.key("Tab", "English push button")
    listen.key("Tab", "关于 push button")
    listen.key("Tab", "蓝色 500")
    listen.key("shift+F10", "蓝色 500 #2196F3 menu", "复制HTML格式")
    listen.key("Return", "notification", "已复制 #2196F3", "蓝色 500")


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
        listen.expect("the start", "Swatchery frame", "table with 19 rows 15 columns", "Red 50", "#FFEBEE")
        find_blue_500(listen)
        pick_and_copy(listen)
        read_about(listen, opened)
        use_swatches_buttons_and_chinese(listen)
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
