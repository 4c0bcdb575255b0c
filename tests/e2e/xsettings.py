"""An XSETTINGS daemon of the test's own (xsettingsd) on the X server, as a
desktop's settings daemon: its settings are written to a file, and a change
is read again on SIGHUP; each step waits until the daemon reports it done."""
import os
import select
import signal
import subprocess
import tempfile
import time

from xsession import fail, stop

# Xft/DPI as XSETTINGS carries it: dots per inch times 1024.
DPI_UNIT = 1024


class Xsettings:
    """An XSETTINGS daemon of our own on this X server, whose settings can change."""

    def __init__(self, settings):
        self.folder = tempfile.mkdtemp(prefix="swatchery-xsettings-")
        self.path = os.path.join(self.folder, "xsettingsd.conf")
        self.write(settings)
        self.daemon = subprocess.Popen(["xsettingsd", "-c", self.path], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.PIPE)
        self.report = ""
        self.expect_line("Took ownership of selection", "xsettingsd did not take the settings selection")

    def expect_line(self, text, what):
        """Reads the daemon's report until it says text. Unbuffered: a buffered
        reader would hold lines that select no longer reports."""
        deadline = time.monotonic() + 5.0
        while time.monotonic() < deadline:
            if text in self.report:
                self.report = self.report[self.report.index(text) + len(text):]
                return
            ready, _, _ = select.select([self.daemon.stderr], [], [], deadline - time.monotonic())
            chunk = os.read(self.daemon.stderr.fileno(), 4096) if ready else b""
            if not chunk and self.daemon.poll() is not None:
                break
            self.report += chunk.decode("utf-8", "replace")
        fail(what)

    def write(self, settings):
        with open(self.path, "w") as out:
            for name, value in settings.items():
                out.write(f"{name} {value}\n")

    def change(self, settings):
        self.write(settings)
        self.daemon.send_signal(signal.SIGHUP)  # read the file again
        self.expect_line("Loaded", "xsettingsd did not read its settings again")

    def stop(self):
        stop(self.daemon)
        os.remove(self.path)
        os.rmdir(self.folder)
