#!/usr/bin/python3
"""Reads the planner's window over AT-SPI as a screen reader does.

    atspi_buttons.py list PID [TITLE]        -> one line per push button: its name
    atspi_buttons.py press PID NAME [TITLE]  -> presses the push button of that name by its action

TITLE (a regular expression) keeps to the windows whose title it finds.
"""
import sys

import pyatspi

# The shared module stays beside this script, with no compiled copy left in the source tree.
sys.dont_write_bytecode = True
from atspi_common import application, windows  # noqa: E402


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
    title = sys.argv[3 if command == "list" else 4] if len(sys.argv) > (3 if command == "list" else 4) else None
    found = []
    app = application(pid)
    for window in [app] if title is None else windows(app, title):
        buttons(window, found)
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
