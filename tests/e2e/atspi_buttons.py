#!/usr/bin/python3
"""Reads the planner's window over AT-SPI as a screen reader does.

    atspi_buttons.py list PID          -> one line per push button: its name
    atspi_buttons.py press PID NAME    -> presses the push button of that name by its action
"""
import sys
import time

import pyatspi


def application(pid):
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


def buttons(node, found):
    try:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            found.append(node)
        for child in node:
            if child is not None:
                buttons(child, found)
    except Exception:
        pass
    return found


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    found = buttons(application(pid), [])
    if command == "list":
        for b in found:
            print(b.name)
        return
    for b in found:
        if b.name == sys.argv[3]:
            action = b.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("press", "Press", "click"):
                    action.doAction(i)
                    return
            sys.exit("the button %r has no press action" % b.name)
    sys.exit("no button named %r" % sys.argv[3])


main()
