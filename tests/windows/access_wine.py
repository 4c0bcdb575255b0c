#!/usr/bin/env python3
"""swatchery.exe under Wine, read as a screen reader reads it: another Windows
program in the same prefix (the access probe) asks for the main window's
client object with AccessibleObjectFromWindow and reads the child count and
the names, values, roles and default actions of a few children (the table,
and a cell by its event id among them), colours spelled for speech, in English
and, after the Chinese button, in Chinese; walks the palette table down to Blue
500 and hit-tests it; reads the texts the screen shows (banner, preview,
headings) and hit-tests each at its middle; and hooks EVENT_SYSTEM_ALERT to
hear the confirmation, spoken and as shown, after "Copy Color" and after a
scheme swatch's default action, which copies its colour. Shift+F10 opens the copy menu on
its first entry, so Return alone copies the HTML text. In the About box, Enter on the
focused link is the link's (the dialog stays open, where Enter on a link made
with LWS_IGNORERETURN would press OK), and a click on it opens its address,
which the prefix's browser (a script) records. Wine's link control sends no
NM_RETURN for Enter, so the address it would open is checked on Linux only.

Usage: access_wine.py PROGRAM PROBE ACCESS_PROBE PREFIX; exits with 77
(skipped) when PROGRAM has not been built. PROBE is the Wine test's probe,
which finds the window. PREFIX is made afresh, its wineserver is stopped
at the end, and it is removed when the run passes."""
import os
import re
import stat
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import wine_e2e  # noqa: E402
from wine_e2e import MAIN_CLASS, fail, wait_for, xsession  # noqa: E402

ROLE_ALERT = 0x08
ROLE_TABLE = 0x18
ROLE_ROWHEADER = 0x1A
ROLE_CELL = 0x1D
ROLE_PUSHBUTTON = 0x2B
ROLE_STATICTEXT = 0x29
ROLE_GRAPHIC = 0x28
STATE_READONLY = 0x40
# Five buttons, the table, nine scheme swatches and tint chips, the alert, the
# banner's two lines and nine texts of the preview and the scheme area.
CHILD_COUNT = 27
# A cell's event id: -(row * 15 + column + 1); Blue 400 is row 5, column 5.
BLUE_400 = -(5 * 15 + 5 + 1)
TABLE = 6
PRIMARY_SWATCH = 7
ACCENT_LIGHT_SWATCH = 12
ALERT = 16
FIRST_TEXT = 17
PUBLISHER_SITE = "https://learn.microsoft.com/en-us/windows/win32/"
PUBLISHER_LINK = 1000

ENGLISH = {
    "1": ("Random Color", "", ROLE_PUSHBUTTON, "Press"),
    str(TABLE): ("Palette", "", ROLE_TABLE, ""),
    str(BLUE_400): ("Blue 400", "# 4, 2, A, 5, F, 5", ROLE_CELL, "Pick"),
    str(PRIMARY_SWATCH): ("Primary Shade # 2, 1, 9, 6, F, 3", "# 2, 1, 9, 6, F, 3", ROLE_PUSHBUTTON, "Copy"),
    str(ALERT): ("", "", ROLE_ALERT, ""),
}
CHINESE = {
    "1": ("随机配色", "", ROLE_PUSHBUTTON, "按下"),
    str(TABLE): ("色板", "", ROLE_TABLE, ""),
    str(BLUE_400): ("蓝色 400", "# 4, 2, A, 5, F, 5", ROLE_CELL, "选取"),
    str(PRIMARY_SWATCH): ("主要深色 # 2, 1, 9, 6, F, 3", "# 2, 1, 9, 6, F, 3", ROLE_PUSHBUTTON, "复制"),
    str(ALERT): ("简体中文", "", ROLE_ALERT, ""),
}
# The texts from the banner's title to the tint area's label, each found where it shows.
TEXTS = [(name, ROLE_GRAPHIC if name == "Action Button" else ROLE_STATICTEXT) for name in (
    "Swatchery", "Colour schemes from a fixed palette", None, "Preview", "Title", "Swatchery", "Description",
    "Action Button", "Primary", "Accent", "Tint & Shades")]
HUES = ["Red", "Pink", "Purple", "Deep Purple", "Indigo", "Blue", "Light Blue", "Cyan", "Teal", "Green",
        "Light Green", "Lime", "Yellow", "Amber", "Orange", "Deep Orange", "Brown", "Grey", "Blue Grey"]
TABLE = ([f"table {ROLE_TABLE} 20", "headers |50|100|200|300|400|500|600|700|800|900|A100|A200|A400|A700"]
         + [f"row {row} {hue} {15 if row < 16 else 11} {ROLE_ROWHEADER}" for row, hue in enumerate(HUES)]
         + [f"cell Blue 500 # 2, 1, 9, 6, F, 3 {ROLE_CELL}", "hit Blue 500"])
START_SCHEME_COPIED = ("Copied Primary Shade # 2, 1, 9, 6, F, 3, Primary Light # B, B, D, E, F, B, "
                       "Primary Dark # 1, 9, 7, 6, D, 2, Primary Text # F, F, F, F, F, F, "
                       "Accent Shade # 1, 8, F, F, F, F, Accent Light # 8, 4, F, F, F, F\t"
                       "Copied Primary Shade #2196F3, Primary Light #BBDEFB, Primary Dark #1976D2, "
                       "Primary Text #FFFFFF, Accent Shade #18FFFF, Accent Light #84FFFF")
ACCENT_LIGHT_COPIED = "Copied # 8, 4, F, F, F, F\tCopied #84FFFF"


def read_children(wine, probe, ids):
    """The child count and {id: (name, value, role, action)} as the probe reads them."""
    out = wine.run("wine", probe, "children", MAIN_CLASS, *ids, timeout=60).decode("utf-8")
    lines = out.splitlines()
    if not lines or not lines[0].startswith("count "):
        fail(f"the probe found no client object: {out!r}")
    children = {}
    for line in lines[1:]:
        fields = line.split("\t")
        if len(fields) == 5:
            children[fields[0]] = (fields[1], fields[2], int(fields[3]), fields[4])
    return int(lines[0].split()[1]), children


def expect_children(wine, probe, expected, what):
    count, children = read_children(wine, probe, expected.keys())
    if count != CHILD_COUNT:
        fail(f"{what}: {count} children, expected {CHILD_COUNT}")
    if children != expected:
        fail(f"{what}: the children read {children}, expected {expected}")


def expect_table(wine, probe):
    lines = wine.run("wine", probe, "table", MAIN_CLASS, timeout=60).decode("utf-8").splitlines()
    if lines != TABLE:
        fail(f"the table reads {lines}, expected {TABLE}")


def expect_texts(wine, probe):
    """Read-only texts, each found by a hit test at its middle; the clock says the time."""
    last = FIRST_TEXT + len(TEXTS) - 1
    lines = wine.run("wine", probe, "texts", MAIN_CLASS, str(FIRST_TEXT), str(last), timeout=60).decode("utf-8")
    found = [line.split("\t") for line in lines.splitlines()]
    expected = [[str(FIRST_TEXT + i), name, str(role), str(STATE_READONLY), str(FIRST_TEXT + i)]
                for i, (name, role) in enumerate(TEXTS)]
    clock = found[2][1] if len(found) > 2 and len(found[2]) > 1 else ""
    if not re.fullmatch(r"\d\d:\d\d", clock):
        fail(f"the clock reads {clock!r}")
    expected[2][1] = clock
    if found != expected:
        fail(f"the texts read {found}, expected {expected}")


def expect_alert_after(wine, probe, act, heard, what):
    """The probe hooks the alert event first; then act runs."""
    with tempfile.TemporaryFile() as out:
        watcher = subprocess.Popen(["wine", probe, "alert", MAIN_CLASS, "30000"], env=wine.env, stdout=out,
                                   stderr=subprocess.DEVNULL)

        def said():
            out.seek(0)
            return out.read().decode("utf-8")

        if not wait_for(lambda: "ready" in said(), 60.0, 0.1):
            watcher.kill()
            fail(f"the alert probe did not start: {said()!r}")
        act()
        try:
            watcher.wait(timeout=60)
        except subprocess.TimeoutExpired:
            watcher.kill()
        if f"alert\t{heard}" not in said().splitlines():
            fail(f"after {what} the probe heard {said()!r}")


def expect_keyboard_menu_on_first_entry(wine):
    """The click on "Copy Color" took the keyboard focus there; four Tabs bring
    it past the other buttons into the grid, on Red 50, where it started."""
    wine_e2e.key("Tab", "Tab", "Tab", "Tab", "shift+F10")
    wine_e2e.expect_window(wine, wine_e2e.MENU_CLASS, "Shift+F10 opened no copy menu")
    wine_e2e.key("Return")
    wine_e2e.expect_clipboard(wine, "#FFEBEE", "Shift+F10 and Return on Red 50")


def browser(wine, folder):
    """A browser for the prefix that writes the address it is given to a file."""
    os.makedirs(folder)
    opened = os.path.join(folder, "opened")
    script = os.path.join(folder, "browser")
    with open(script, "w") as out:
        out.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
    os.chmod(script, stat.S_IRWXU)
    wine.merge_registry(f'[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]\n"Browsers"="{script}"\n')
    return opened


def expect_link_takes_enter_and_opens(wine, opened):
    wine_e2e.key("alt+slash")
    dialog = wine_e2e.expect_window(wine, wine_e2e.DIALOG_CLASS, "Alt+/ opened no About dialog")
    wine_e2e.key("Tab", "Return")
    time.sleep(1.0)
    if wine.window(wine_e2e.DIALOG_CLASS) is None:
        fail("Enter on the focused link closed the About box")
    # The publisher line's first anchor, "Win32", some 81 pixels into the line at 100 %.
    line = wine.control(wine_e2e.DIALOG_CLASS, PUBLISHER_LINK)
    if not line:
        fail("the About box has no publisher link")
    wine_e2e.click_at(dialog[:2], (line[0] + 81, (line[1] + line[3]) // 2))
    found = wait_for(lambda: os.path.exists(opened) and PUBLISHER_SITE in open(opened).read(), 30.0, 0.2)
    wine_e2e.key("Escape")
    if not found:
        fail("a click on the publisher link of the About box opened nothing")


def run_checks(wine, program_binary, probe, prefix):
    opened = browser(wine, os.path.join(prefix, "test-browser"))
    program = wine.start(program_binary)
    main_window = wine_e2e.wait_for_main_window(wine, program)
    time.sleep(xsession.AFTER_INTRO)
    expect_children(wine, probe, ENGLISH, "in English")
    expect_table(wine, probe)
    expect_texts(wine, probe)
    expect_alert_after(wine, probe, lambda: wine_e2e.click_at(main_window[:2], wine_e2e.COPY_BUTTON),
                       START_SCHEME_COPIED, "Copy Color")
    expect_alert_after(wine, probe, lambda: wine.run("wine", probe, "do", MAIN_CLASS, str(ACCENT_LIGHT_SWATCH)),
                       ACCENT_LIGHT_COPIED, "the Accent Light swatch's default action")
    wine_e2e.expect_clipboard(wine, "#84FFFF", "the Accent Light swatch's default action")
    expect_keyboard_menu_on_first_entry(wine)
    expect_link_takes_enter_and_opens(wine, opened)
    wine_e2e.click_at(main_window[:2], wine_e2e.CHINESE_BUTTON)
    expect_children(wine, probe, CHINESE, "after the Chinese button")
    program.terminate()


def main():
    program_binary, window_probe, probe, prefix = sys.argv[1:5]
    wine_e2e.run_in_fresh_prefix(program_binary, prefix, window_probe,
                                 lambda wine: run_checks(wine, program_binary, probe, prefix))


if __name__ == "__main__":
    main()
