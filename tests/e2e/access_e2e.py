#!/usr/bin/python3
"""The program as a screen reader sees it: through at-spi2, on a D-Bus session
and an X server of the script's own. Reads the palette as a table (its size,
cells by position, row and column headers, a cell's own position); finds the
cell "Blue 400", runs its action and checks the copy button's report; clicks in
the middle of a cell's extents and checks that it is picked; runs a scheme
swatch's action (a button's "click") and reads the confirmation, spoken in its
description and shown as it is in its label's text; finds the preview's
texts, the headings, the clock and the banner's subtitle by their extents, as
mouse review does; opens the About
box and reads it as a dialog described by its text, with links to their
real addresses; runs the
"简体中文" button's action and checks that the names turn Chinese; moves the
keyboard focus (through at-spi2, then with a key) and waits for the focus
event on the right cell each time.

Usage: access_e2e.py PROGRAM. Runs with Debian's /usr/bin/python3, which has
pyatspi; starts its own Xvfb (xvfb-run) and D-Bus session (dbus-run-session)."""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import xsession  # noqa: E402
from xsession import AFTER_INTRO, fail, stop, wait_for  # noqa: E402

OWN_BUS = "E2E_OWN_BUS"


def run_in_own_bus():
    """Runs this script again inside a private D-Bus session, with a runtime
    folder of its own, so the accessibility bus it starts is ours alone."""
    if os.environ.get(OWN_BUS):
        return
    runtime = tempfile.mkdtemp(prefix="swatchery-a11y-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env[OWN_BUS] = "1"
    # GTK starts its bridge to at-spi2 unless told not to; the bus is found on D-Bus.
    env.pop("NO_AT_BRIDGE", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    code = subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    subprocess.call(["rm", "-rf", runtime])
    sys.exit(code)


def pump(seconds):
    """Lets at-spi2 deliver what is waiting, for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def find_application(pyatspi, process):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def find_named(root, name):
    import pyatspi
    return pyatspi.findDescendant(root, lambda node: node is not None and node.name == name)


def value_of(node):
    """A cell's colour as written: its description starts with it, spelled for
    speech ("# 2, 1, 9, 6, F, 3"), before the scheme colour it gives."""
    spelled = re.match(r"# ((?:[0-9A-F], ){5}[0-9A-F])", node.description)
    return "#" + spelled.group(1).replace(", ", "") if spelled else None


def run_action(node):
    action = node.queryAction()
    if action.nActions < 1 or not action.doAction(0):
        fail(f"no action ran on {node.name!r}")


def check_pick_and_report(app):
    cell = find_named(app, "Blue 400")
    if cell is None:
        fail("no cell named Blue 400")
    if value_of(cell) != "#42A5F5":
        fail(f"Blue 400 has value {value_of(cell)!r}")
    run_action(cell)
    pump(0.5)
    button = find_named(app, "Copy Color")
    if button is None:
        fail("no button named Copy Color")
    run_action(button)
    report = wait_for(lambda: xsession.clipboard(), 5.0)
    if not report or b"Primary Shade:#42A5F5," not in report:
        fail(f"the report after the pick is {report!r}")
    states = cell.getState()
    import pyatspi
    if not states.contains(pyatspi.STATE_SELECTED):
        fail("Blue 400 is not selected after its pick")


def check_table(app):
    """19 hue rows of 15 columns, headed by the hue names and the shade captions;
    the rows without accents have no cells there."""
    import pyatspi
    table = pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() == pyatspi.ROLE_TABLE)
    if table is None:
        fail("no table in the accessibility tree")
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns) != (19, 15):
        fail(f"the table has {grid.nRows} rows and {grid.nColumns} columns")
    blue_500 = grid.getAccessibleAt(5, 6)
    if blue_500 is None or blue_500.name != "Blue 500" or value_of(blue_500) != "#2196F3":
        fail(f"the cell at row 5, column 6 is {blue_500 and blue_500.name!r}")
    if grid.getRowHeader(5).name != "Blue" or grid.getColumnHeader(6).name != "500":
        fail(f"row 5 is headed {grid.getRowHeader(5).name!r}, column 6 {grid.getColumnHeader(6).name!r}")
    cell = blue_500.queryTableCell()
    if tuple(cell.position)[-2:] != (5, 6) or [h.name for h in cell.columnHeaderCells] != ["500"]:
        fail(f"Blue 500 says it is at {tuple(cell.position)}, headed {[h.name for h in cell.columnHeaderCells]}")
    # at-spi2 hands out a nameless object of unknown role for "no cell".
    missing = grid.getAccessibleAt(16, 11)
    if missing is not None and (missing.name or missing.getRole() != pyatspi.ROLE_UNKNOWN):
        fail(f"the first row without accents has a cell in the A100 column: {missing.name!r}")


def check_extents(app):
    """A click in the middle of the screen rectangle at-spi2 gives for a cell picks that cell."""
    import pyatspi
    cell = find_named(app, "Blue 500")
    if cell is None:
        fail("no cell named Blue 500")
    box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if box.width <= 0 or box.height <= 0:
        fail(f"Blue 500 has no extents: {box}")
    centre = (box.x + box.width // 2, box.y + box.height // 2)
    xsession.tool("xdotool", "mousemove", str(centre[0]), str(centre[1]), "click", "1")
    if not wait_for(lambda: cell.getState().contains(pyatspi.STATE_SELECTED), 5.0):
        fail(f"a click at {centre}, the middle of Blue 500's extents, did not pick it")


def find_role(root, role, name=None):
    import pyatspi
    return pyatspi.findDescendant(
        root, lambda node: node is not None and node.getRole() == role and (name is None or node.name.startswith(name)))


def check_swatch_button(app):
    """The Accent Light swatch is a button named by its caption and colour; its
    action copies the colour, and the notification says it with the colour
    spelled while its label shows it as copied."""
    import pyatspi
    swatch = find_role(app, pyatspi.ROLE_PUSH_BUTTON, "Accent Light")
    if swatch is None or swatch.name != "Accent Light # 8, 4, F, F, F, F":
        fail(f"the Accent Light swatch is {swatch and swatch.name!r}")
    action = swatch.queryAction()
    if (action.nActions, action.getName(0), action.getLocalizedName(0)) != (1, "click", "Copy"):
        fail(f"the swatch's actions: {action.nActions}, {action.getName(0)!r}, {action.getLocalizedName(0)!r}")
    run_action(swatch)
    if wait_for(lambda: xsession.clipboard(), 5.0) != b"#84FFFF":
        fail(f"the swatch's action copied {xsession.clipboard()!r}")
    alert = find_role(app, pyatspi.ROLE_NOTIFICATION)
    if alert is None or alert.name or alert.description != "Copied # 8, 4, F, F, F, F" or alert.childCount != 1:
        fail(f"the notification is {alert and (alert.name, alert.description, alert.childCount)!r}")
    label = alert[0]
    text = label.queryText()
    if label.getRole() != pyatspi.ROLE_LABEL or label.name or text.getText(0, text.characterCount) != "Copied #84FFFF":
        fail(f"the notification's label is {label.getRole()}, {label.name!r}, {text.getText(0, -1)!r}")


def at_point(app, x, y):
    """The deepest object at a screen point, found as Orca's mouse review finds it."""
    import pyatspi
    found = None
    for frame in app:
        if frame.queryComponent().contains(x, y, pyatspi.DESKTOP_COORDS):
            found = frame
    while found is not None:
        deeper = found.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        if deeper is None or deeper == found:
            return found
        found = deeper
    return None


# The preview's clock: its minute may turn while the test reads it.
CLOCK = re.compile(r"\d\d:\d\d")


def named(node, name):
    """Whether the node's name is the text given, or matches the pattern given."""
    text = node.name if node is not None else None
    return text is not None and (name.fullmatch(text) is not None if isinstance(name, re.Pattern) else text == name)


def check_shown_texts(app):
    """What the screen shows and takes no input is read-only, never a Tab stop,
    and found at the middle of its extents."""
    import pyatspi
    texts = [(pyatspi.ROLE_LABEL, name) for name in (
        "Colour schemes from a fixed palette", "Preview", "Title", "Description", "Primary", "Accent",
        "Tint & Shades", CLOCK)] + [(pyatspi.ROLE_IMAGE, "Action Button")]
    for role, name in texts:
        node = pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() == role and named(node, name))
        if node is None:
            fail(f"no {role} named {name!r}")
        states = node.getState()
        if states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_READ_ONLY):
            fail(f"{name!r} is focusable or not read-only")
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        hit = at_point(app, box.x + box.width // 2, box.y + box.height // 2)
        if box.width <= 0 or not named(hit, name):
            fail(f"at the middle of {name!r} ({box.x}, {box.y}, {box.width}, {box.height}) is {hit and hit.name!r}")


def check_about(app, program, window):
    import pyatspi
    xsession.press(window, "alt+slash", focus="windowfocus")

    def about():
        return pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() == pyatspi.ROLE_DIALOG)

    dialog = wait_for(about, 10.0)
    if dialog is None:
        fail("Alt+/ put no dialog into the accessibility tree")
    if dialog.name != "About" or "Swatchery V1.0" not in dialog.description:
        fail(f"the dialog is {dialog.name!r}, described as {dialog.description!r}")
    addresses = set()
    for label in pyatspi.findAllDescendants(dialog, lambda node: node is not None and node.getRole() == pyatspi.ROLE_LABEL):
        try:
            text = label.queryHypertext()
        except NotImplementedError:
            continue
        addresses.update(text.getLink(index).getURI(0) for index in range(text.getNLinks()))
    expected = {"https://learn.microsoft.com/en-us/windows/win32/", "https://www.cairographics.org/"}
    if addresses != expected:
        fail(f"the About box's links lead to {addresses}")
    windows = xsession.windows_named(program, "About")
    if not windows:
        fail("no About window on the X server")
    xsession.press(windows[0], "Escape", focus="windowfocus")
    if not wait_for(lambda: about() is None, 10.0):
        fail("Escape left the About dialog in the accessibility tree")


def check_language(app):
    button = find_named(app, "简体中文")
    if button is None:
        fail("no button named 简体中文")
    run_action(button)
    cell = wait_for(lambda: find_named(app, "蓝色 400"), 5.0)
    if not cell:
        fail("the cell names did not turn Chinese")
    if cell.queryAction().getLocalizedName(0) != "选取":
        fail(f"the cell's action is called {cell.queryAction().getLocalizedName(0)!r} in Chinese")


def wait_for_focus_event(seen, name):
    deadline = time.monotonic() + 5.0
    while name not in seen and time.monotonic() < deadline:
        pump(0.1)
    if name not in seen:
        fail(f"no focus event on {name}; focus events: {seen}")


def check_focus_events(app, window):
    import pyatspi
    seen = []
    pyatspi.Registry.registerEventListener(
        lambda event: seen.append(event.source.name) if event.detail1 else None, "object:state-changed:focused")
    pump(0.3)
    cell = find_named(app, "蓝色 700")
    if cell is None:
        fail("no cell named 蓝色 700")
    if not cell.queryComponent().grabFocus():
        fail("the cell did not take the focus")
    wait_for_focus_event(seen, "蓝色 700")
    # No window manager runs here: the window gets the keyboard focus directly.
    xsession.press(window, "Right", focus="windowfocus")
    wait_for_focus_event(seen, "蓝色 800")


def main():
    xsession.run_in_own_server(False)
    run_in_own_bus()
    import pyatspi
    program = xsession.launch(sys.argv[1])
    try:
        window = xsession.find_window(program)
        time.sleep(AFTER_INTRO)
        app = wait_for(lambda: find_application(pyatspi, program), 10.0)
        if app is None:
            fail("the program is not in the accessibility tree")
        check_table(app)
        check_pick_and_report(app)
        check_extents(app)
        check_swatch_button(app)
        check_shown_texts(app)
        check_about(app, program, window)
        check_language(app)
        check_focus_events(app, window)
    finally:
        stop(program)
    print("PASS")


if __name__ == "__main__":
    main()
