"""What the end-to-end scripts share: an X server and a window manager, the
program under test and its windows, keys and clicks sent with xdotool,
screenshots, the clipboard, a stand-in browser, and waiting for all of these."""
import os
import subprocess
import sys
import time

SCREEN = (1280, 1024)
# The program's intro covers the first 880 ms after its window is built.
AFTER_INTRO = 1.6
# Set in the environment of a script that runs on a server it started itself.
OWN_SERVER = "E2E_OWN_SERVER"


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def tool(*args):
    """The output of a command that must succeed."""
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def output(*args):
    """The output of a command whose failure only means "nothing found"."""
    return subprocess.run(args, capture_output=True, text=True).stdout


def run_in_own_server(always, screen=SCREEN, depth=24):
    """Runs this script again inside a fresh Xvfb when there is no X server, or
    always when asked (a window manager must not meet another one), with a
    screen of the given size and depth. Returns whether the script runs on a
    server of its own."""
    if os.environ.get(OWN_SERVER):
        return True
    if always or not os.environ.get("DISPLAY"):
        os.environ[OWN_SERVER] = "1"
        # Without -noreset the server resets whenever its last client leaves, and
        # drops a connection that arrives meanwhile: the program could then fail
        # to start while a short-lived xdotool call was the only other client.
        server = f"-screen 0 {screen[0]}x{screen[1]}x{depth} -noreset"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", server, sys.executable] + sys.argv)
    return False


def wait_for(condition, timeout, interval=0.05, process=None):
    """The first true value of condition(), or None once timeout seconds have
    passed. With a process, fails as soon as that process has ended."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process is not None and process.poll() is not None:
            fail(f"the program exited early with code {process.returncode}")
        value = condition()
        if value:
            return value
        time.sleep(interval)
    return None


def window_manager_ready():
    """Whether a window manager has announced itself on the root window."""
    return "window id" in output("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")


def start_window_manager(*options):
    """openbox, started with options, once it is ready."""
    manager = subprocess.Popen(["openbox", *options], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for(window_manager_ready, 5.0):
        fail("openbox did not start")
    return manager


def work_area():
    """(left, top, width, height) of the work area the window manager
    announces, or None while it has announced none."""
    text = output("xprop", "-root", "_NET_WORKAREA")
    if "=" not in text:
        return None
    return tuple(int(value) for value in text.split("=", 1)[1].split(",")[:4])


def launch(binary, env=None, **options):
    """The program under test on the X server, whatever platform the test
    environment around the script (or env) asks for, in a UTF-8 locale."""
    env = dict(env or os.environ, LC_ALL="C.UTF-8")
    env.pop("SWATCHERY_PLATFORM", None)
    return subprocess.Popen([binary], env=env, **options)


def windows_of(process):
    return output("xdotool", "search", "--onlyvisible", "--pid", str(process.pid)).split()


def find_window(process, timeout=10.0):
    # A short interval: the intro checks must catch the first frames.
    found = wait_for(lambda: windows_of(process), timeout, 0.02, process)
    if not found:
        fail("no window appeared")
    return found[0]


def menu_window(program):
    """The popup menu's window while it is on screen, or None."""
    for window in windows_of(program):
        info = window_info(window)
        if info.get("Override Redirect State") == "yes" and int(info["Width"]) > 50:
            return window
    return None


def menu_rect(program):
    """The popup menu's (left, top, width, height) while it is on screen, or None."""
    window = menu_window(program)
    if not window:
        return None
    info = window_info(window)
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
            int(info["Width"]), int(info["Height"]))


def window_info(window):
    """The fields xwininfo reports, such as "Width" or "Absolute upper-left X"."""
    info = {}
    for line in tool("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return info


def client_size(window):
    info = window_info(window)
    return (int(info["Width"]), int(info["Height"]))


def frame_extents(window):
    """(left, right, top, bottom) of the window manager's frame, or None while it has told none."""
    text = output("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    if "=" not in text:
        return None
    return tuple(int(value) for value in text.split("=", 1)[1].split(","))


def window_name(window):
    return output("xdotool", "getwindowname", window).strip()


def windows_named(process, name):
    """The process's visible windows titled name, such as a dialog it opened."""
    return [window for window in windows_of(process) if window_name(window) == name]


def click(window, point, button=1, settle=0.4):
    """Clicks at client coordinates, then gives the program time to repaint."""
    tool("xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", str(button))
    time.sleep(settle)


def press(window, *keys, focus="windowactivate"):
    """Sends keys to a window. Without a window manager, windowactivate has no
    one to ask: focus with "windowfocus" there."""
    tool("xdotool", focus, "--sync", window)
    tool("xdotool", "key", "--clearmodifiers", *keys)


def ended(process, timeout):
    """The exit code, or None when the process still runs after timeout seconds."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def finish(process, timeout, what):
    """The exit code of a process that must end within timeout seconds; kills it
    and fails with what otherwise."""
    code = ended(process, timeout)
    if code is None:
        process.kill()
        fail(what)
    return code


def stop(process):
    process.terminate()
    process.wait()


def stand_in_browser(folder):
    """Makes a script in folder the desktop's default handler of web addresses
    (declaring startup notification, as browsers do) and returns the variables
    that make it so. Each start appends a line to folder/opened: the address,
    then DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN as it got them."""
    data, config = os.path.join(folder, "data"), os.path.join(folder, "config")
    os.makedirs(os.path.join(data, "applications"), exist_ok=True)
    os.makedirs(config, exist_ok=True)
    script, opened = os.path.join(folder, "browser.sh"), os.path.join(folder, "opened")
    with open(script, "w") as browser:
        browser.write(f'printf "%s\\t%s\\t%s\\n" "$1" "$DESKTOP_STARTUP_ID" "$XDG_ACTIVATION_TOKEN" >> "{opened}"\n')
    with open(os.path.join(data, "applications", "swatchery-test-browser.desktop"), "w") as entry:
        entry.write("[Desktop Entry]\nType=Application\nName=Test browser\nStartupNotify=true\n"
                    f"Exec=/bin/sh {script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n")
    with open(os.path.join(config, "mimeapps.list"), "w") as defaults:
        defaults.write("[Default Applications]\nx-scheme-handler/https=swatchery-test-browser.desktop\n"
                       "x-scheme-handler/http=swatchery-test-browser.desktop\n")
    return {"XDG_DATA_HOME": data, "XDG_CONFIG_HOME": config}


def opened_links(folder):
    """What the stand-in browser was started with: (address, startup id, activation token) each time."""
    try:
        with open(os.path.join(folder, "opened")) as opened:
            return [tuple(line.rstrip("\n").split("\t")) for line in opened if line.strip()]
    except FileNotFoundError:
        return []


def clipboard():
    """The clipboard's bytes as another client reads them, or None without an owner."""
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    return result.stdout if result.returncode == 0 else None


class Picture:
    """A screenshot of one window as plain RGB rows."""

    def __init__(self, window):
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        # The header: magic, width, height and maximum value, each followed by white space.
        fields, offset = [], 0
        while len(fields) < 4:
            while data[offset:offset + 1].isspace():
                offset += 1
            end = offset
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[offset:end])
            offset = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[offset + 1:]

    def at(self, point):
        x, y = point
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, left, top, right, bottom):
        return [self.pixels[3 * (y * self.width + left):3 * (y * self.width + right)] for y in range(top, bottom)]

    def rows_without(self, left, top, right, bottom):
        """Every row, with the box from (left, top) to (right, bottom) cut out:
        for comparing two pictures but for a part that may change, such as a clock."""
        rows = self.region(0, 0, self.width, self.height)
        return [row if not top <= y < bottom else row[:3 * left] + row[3 * right:] for y, row in enumerate(rows)]
