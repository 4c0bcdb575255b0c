"""openbox with a configuration of the test's own: the system's rc.xml with a
bottom screen margin, which openbox leaves out of the work area as it would
a panel's strut (so the work area is smaller than the screen, as with a
taskbar), and window rules, such as one that maps a window maximised."""
import os
import re

import xsession
from xsession import fail, start_window_manager, wait_for

SYSTEM_CONFIG = "/etc/xdg/openbox/rc.xml"


def work_area():
    """(left, top, right, bottom) of the work area openbox announces."""
    area = xsession.work_area()
    if area is None:
        fail("openbox announced no work area")
    x, y, width, height = area
    return (x, y, x + width, y + height)


def start(folder, bottom_margin=0, rules=""):
    """Starts openbox with the margin and the <application> rules given,
    its configuration written into folder; returns the process once openbox
    has announced itself and its work area."""
    with open(SYSTEM_CONFIG, encoding="utf-8") as system:
        config = system.read()
    config, margins = re.subn(r"(<margins>.*?<bottom>)\d+(</bottom>)", rf"\g<1>{bottom_margin}\g<2>", config,
                              count=1, flags=re.S)
    config, applications = re.subn(r"<applications>", "<applications>" + rules, config, count=1)
    if margins != 1 or applications != 1:
        fail(f"{SYSTEM_CONFIG} has no <margins> or <applications> to change")
    path = os.path.join(folder, "rc.xml")
    with open(path, "w", encoding="utf-8") as out:
        out.write(config)
    manager = start_window_manager("--config-file", path)
    if not wait_for(xsession.work_area, 5.0):
        fail("openbox announced no work area")
    return manager
