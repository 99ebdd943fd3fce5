#!/usr/bin/python3
"""Walks the planner's windows over AT-SPI as a screen reader meets them.

    atspi_walk.py PID [TITLE]   -> one line per window: "window<TAB>ROLE<TAB>TITLE", and below it one
                                   line per showing control: "<TAB>ROLE<TAB>NAME<TAB>STATES"

TITLE (a regular expression) keeps to the windows whose title it finds. Controls are the nodes a
user works with: those that take text, can be pressed or checked, or list items.
"""
import re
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


CONTROL_STATES = (pyatspi.STATE_EDITABLE, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_CHECKABLE)


def actions(node):
    try:
        action = node.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except Exception:
        return []


def controls(node, found):
    try:
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return found
        role = node.getRoleName()
        pressable = any(a in ("press", "Press", "click", "toggle", "Toggle") for a in actions(node))
        if role not in ("menu", "menu item", "menu bar", "scroll bar", "list item", "table cell") and (
            pressable or any(states.contains(s) for s in CONTROL_STATES)
        ):
            marks = []
            if states.contains(pyatspi.STATE_EDITABLE):
                marks.append("editable")
            if pressable:
                marks.append("pressable")
            if states.contains(pyatspi.STATE_CHECKABLE):
                marks.append("checkable")
            found.append((role, node.name or "", ",".join(marks)))
        for child in node:
            if child is not None:
                controls(child, found)
    except Exception:
        pass
    return found


def main():
    pid = int(sys.argv[1])
    title = sys.argv[2] if len(sys.argv) > 2 else ""
    for window in application(pid):
        try:
            if window is None or not re.search(title, window.name or ""):
                continue
            print("window\t%s\t%s" % (window.getRoleName(), window.name or ""))
            for role, name, marks in controls(window, []):
                print("\t%s\t%s\t%s" % (role, name, marks))
        except Exception:
            pass


main()
