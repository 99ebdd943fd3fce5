#!/usr/bin/python3
"""Walks the planner's windows over AT-SPI as a screen reader meets them.

    atspi_walk.py list PID [TITLE]        -> one line per window: "window<TAB>ROLE<TAB>TITLE", and
                                             below it one per showing control: "<TAB>ROLE<TAB>NAME<TAB>MARKS"
    atspi_walk.py check PID TITLE ROLE    -> the window whose title TITLE finds has the role ROLE and
                                             is named by its title, and every showing control has a
                                             name with a letter in it and the role of its kind;
                                             prints what is wrong and exits 1 when anything is

TITLE is a regular expression. Controls are the nodes a user works with: those that take text or
the focus, or can be pressed or checked.
"""
import re
import sys
import time

import pyatspi

# The shared module stays beside this script, with no compiled copy left in the source tree.
sys.dont_write_bytecode = True
from atspi_common import application, windows  # noqa: E402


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


# The role each kind of control must have: a box that takes text is a text, something pressed is a
# push button (a picture that works as one too), something checked a check box or an option button.
ROLES_BY_MARK = {
    "editable": {"text"},
    "checkable": {"check box", "radio button"},
    "pressable": {"push button", "check box", "radio button", "combo box"},
}
# Focusable controls that are neither: lists and drop-down lists, labels that move a project.
OTHER_ROLES = {"list", "combo box", "label", "text"}


def problems(window, expected_role):
    found = []
    if window.getRoleName() != expected_role:
        found.append("the window is a %r, not a %r" % (window.getRoleName(), expected_role))
    for role, name, marks in controls(window, []):
        if not re.search(r"[^\W\d_]", name):
            found.append("a %s has no name with a letter: %r" % (role, name))
        kinds = [m for m in marks.split(",") if m]
        allowed = set.intersection(*(ROLES_BY_MARK[m] for m in kinds)) if kinds else OTHER_ROLES
        if role not in allowed:
            found.append("%r is a %s, not one of %s (%s)" % (name, role, sorted(allowed), marks or "focusable"))
    return found


def check(pid, title, expected_role):
    for _ in range(50):
        shown = [w for w in application(pid) if w is not None and re.search(title, w.name or "")]
        if shown:
            break
        time.sleep(0.1)
    else:
        names = [w.name for w in application(pid) if w is not None]
        sys.exit("no window named like %r on the accessibility bus, only %r" % (title, names))
    found = problems(shown[0], expected_role)
    for line in found:
        print("%s: %s" % (shown[0].name, line))
    sys.exit(1 if found else 0)


def main():
    if sys.argv[1] == "check":
        check(int(sys.argv[2]), sys.argv[3], sys.argv[4])
        return
    pid = int(sys.argv[2])
    title = sys.argv[3] if len(sys.argv) > 3 else ""
    for window in windows(application(pid), title):
        try:
            print("window\t%s\t%s" % (window.getRoleName(), window.name or ""))
            for role, name, marks in controls(window, []):
                print("\t%s\t%s\t%s" % (role, name, marks))
        except Exception:
            pass


main()
