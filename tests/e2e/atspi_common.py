"""What the AT-SPI readers share: finding the planner on the accessibility bus and its windows."""
import re
import sys
import time

import pyatspi


def application(pid):
    """The application of that process on the accessibility bus, waited for up to 10 s."""
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit("no application of pid %d on the accessibility bus" % pid)


def windows(app, title):
    """The application's windows whose title the regular expression TITLE finds; a window that
    goes away while it is read is passed over."""
    shown = []
    for window in app:
        try:
            if window is not None and re.search(title, window.name or ""):
                shown.append(window)
        except Exception:
            pass
    return shown
