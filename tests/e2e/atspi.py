#!/usr/bin/env python3
# Debian's python3 (/usr/bin/python3), which has the pyatspi package.
"""Drives the running Parlotine through the accessibility bus, as a screen reader would.

atspi.py COMMAND [ARGS]: each command waits a bounded time for what it looks for, prints what it
found and exits non-zero with a line "FAIL: ..." when it is not there.
  list                      the main window's controls, "role<TAB>name", one a line
  controls WINDOW           the controls of the window titled WINDOW, the same way
  focused WINDOW NAME       waits for the control named NAME in WINDOW to have the focus
  press WINDOW NAME         invokes the named control's first action in the window titled WINDOW
  name WINDOW ROLE NAME     waits for a control of ROLE named NAME in WINDOW
  status TEXT               waits for the main window's newest announcement to be TEXT
  type WINDOW TEXT          puts TEXT into the first text box of WINDOW
  description WINDOW NAME   prints the accessible description of the control NAME
  enabled WINDOW NAME yes|no  waits for the control NAME to be enabled (yes) or disabled (no)
"""

import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

APP = "Parlotine"


def Fail(text):
    print(f"FAIL: {text}")
    sys.exit(1)


def Application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP:
            return app
    return None


def Walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for child in node:
        yield from Walk(child, depth + 1)


def Window(title, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        app = Application()
        if app is not None:
            for window in app:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.2)
    Fail(f'no window "{title}" on the accessibility bus')


def Find(window, name, role=None, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for node in Walk(window):
            if node.name == name and (role is None or node.getRoleName() == role):
                return node
        time.sleep(0.2)
    Fail(f'no control "{name}"' + (f" ({role})" if role else "") + f' in "{window.name}"')


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "list":
        for node in Walk(Window("Parlotine V1.20", 20)):
            print(f"{node.getRoleName()}\t{node.name}")
    elif command == "controls":
        for node in Walk(Window(args[0])):
            print(f"{node.getRoleName()}\t{node.name}")
    elif command == "focused":
        window = Window(args[0])
        end = time.monotonic() + 10
        focused = []
        while time.monotonic() < end:
            focused = [n.name for n in Walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED)]
            if args[1] in focused:
                print(f"focused: {args[1]}")
                return 0
            time.sleep(0.2)
        Fail(f'"{args[1]}" does not have the focus; {focused} has')
    elif command == "press":
        control = Find(Window(args[0]), args[1])
        action = control.queryAction()
        if action.nActions < 1:
            Fail(f'"{args[1]}" has no action')
        print(f'{args[1]}: {action.getName(0)}')
        # A button that opens a modal dialog answers only once the dialog closes: the press has
        # been made when the call times out, as a screen reader's would.
        Atspi.set_timeout(3000, -1)
        try:
            action.doAction(0)
        except GLib.GError as error:
            if "Did not receive a reply" not in str(error):
                raise
            print(f"{args[1]}: pressed; it shows a dialog")
    elif command == "name":
        Find(Window(args[0]), args[2], role=args[1])
        print(f"{args[1]} {args[2]}")
    elif command == "status":
        window = Window("Parlotine V1.20")
        end = time.monotonic() + 10
        while time.monotonic() < end:
            for node in Walk(window):
                if (node.getRoleName() == "notification" and node.name == args[0]
                        and node.getState().contains(pyatspi.STATE_SHOWING)):
                    print(f"status: {args[0]}")
                    return 0
            time.sleep(0.2)
        said = [n.name for n in Walk(window)
                if n.getRoleName() == "notification" and n.getState().contains(pyatspi.STATE_SHOWING)]
        Fail(f'nothing announced "{args[0]}"; the newest announcement is {said}')
    elif command == "type":
        window = Window(args[0])
        for node in Walk(window):
            if node.getRoleName() == "text":
                node.queryEditableText().setTextContents(args[1])
                print(f'typed "{args[1]}"')
                return 0
        Fail(f'no text box in "{args[0]}"')
    elif command == "description":
        print(Find(Window(args[0]), args[1]).description)
    elif command == "enabled":
        control = Find(Window(args[0]), args[1])
        want = args[2] == "yes"
        end = time.monotonic() + 10
        while time.monotonic() < end:
            if control.getState().contains(pyatspi.STATE_ENABLED) == want:
                print(f"{args[1]}: {'enabled' if want else 'disabled'}")
                return 0
            time.sleep(0.2)
        Fail(f'"{args[1]}" is not {"enabled" if want else "disabled"}')
    else:
        Fail(f"unknown command {command}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
