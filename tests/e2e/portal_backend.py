#!/usr/bin/python3
"""A desktop's global shortcuts backend for the tests, behind the real xdg-desktop-portal.

It implements org.freedesktop.impl.portal.GlobalShortcuts as a desktop would, grants every
session and binds every shortcut with its preferred trigger, and writes each binding to a log
file as a line "BIND <shortcut id> <preferred trigger>", each listing as "LIST <count>". What a
user's key press would do, a test asks of it over the bus:
io.github.parlotine.TestPortal.Activate(shortcut_id) emits Activated for every session that bound
that shortcut and returns how many did.

  portal_backend.py LOG_FILE [MODE]   (on the session bus, as org.freedesktop.impl.portal.desktop.parlotinetest)

MODE says how it binds:
  bind      each session's shortcuts are its own, bound as asked (the default)
  empty     BindShortcuts answers success with an empty list and binds nothing, as KDE Plasma
            5.27's portal does
  remember  a shortcut bound once is kept for every later session, which lists it, as desktops
            that keep the shortcuts in their settings do
"""
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.impl.portal.desktop.parlotinetest"
PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.impl.portal.GlobalShortcuts"
SESSION = "org.freedesktop.impl.portal.Session"
TEST = "io.github.parlotine.TestPortal"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Session(dbus.service.Object):
    def __init__(self, bus, path, backend):
        super().__init__(bus, path)
        self.path = path
        self.backend = backend

    @dbus.service.method(SESSION, in_signature="", out_signature="")
    def Close(self):
        self.backend.sessions.pop(self.path, None)
        self.remove_from_connection()


class Backend(dbus.service.Object):
    def __init__(self, bus, log, mode):
        super().__init__(bus, PATH)
        self.bus = bus
        self.log = log
        self.mode = mode
        self.sessions = {}  # session path -> {shortcut id: properties}
        self.kept = {}  # in remember mode: shortcut id -> properties, for every session

    def note(self, line):
        with open(self.log, "a") as out:
            out.write(line + "\n")

    @dbus.service.method(SHORTCUTS, in_signature="oosa{sv}", out_signature="ua{sv}")
    def CreateSession(self, handle, session_handle, app_id, options):
        Session(self.bus, session_handle, self)
        self.sessions[str(session_handle)] = self.kept if self.mode == "remember" else {}
        self.note("SESSION %s" % session_handle)
        return dbus.UInt32(0), dbus.Dictionary({}, signature="sv")

    @dbus.service.method(SHORTCUTS, in_signature="ooa(sa{sv})sa{sv}", out_signature="ua{sv}")
    def BindShortcuts(self, handle, session_handle, shortcuts, parent_window, options):
        bound = self.sessions.setdefault(str(session_handle), {})
        result = []
        for shortcut_id, properties in shortcuts:
            trigger = str(properties.get("preferred_trigger", ""))
            self.note("BIND %s %s" % (shortcut_id, trigger))
            if self.mode == "empty":
                continue
            properties = dbus.Dictionary(properties, signature="sv")
            properties["trigger_description"] = trigger
            bound[str(shortcut_id)] = properties
            result.append(dbus.Struct(
                (shortcut_id, dbus.Dictionary({
                    "description": properties.get("description", ""),
                    "trigger_description": trigger}, signature="sv")),
                signature="sa{sv}"))
        return dbus.UInt32(0), dbus.Dictionary(
            {"shortcuts": dbus.Array(result, signature="(sa{sv})")}, signature="sv")

    @dbus.service.method(SHORTCUTS, in_signature="oo", out_signature="ua{sv}")
    def ListShortcuts(self, handle, session_handle):
        bound = self.sessions.get(str(session_handle), {})
        result = [dbus.Struct((i, p), signature="sa{sv}") for i, p in bound.items()]
        self.note("LIST %d" % len(result))
        return dbus.UInt32(0), dbus.Dictionary(
            {"shortcuts": dbus.Array(result, signature="(sa{sv})")}, signature="sv")

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Deactivated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SHORTCUTS and name == "version":
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException(
            "no property %s.%s" % (interface, name),
            name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface == SHORTCUTS:
            return dbus.Dictionary({"version": dbus.UInt32(1)}, signature="sv")
        return dbus.Dictionary({}, signature="sv")

    @dbus.service.method(TEST, in_signature="s", out_signature="u")
    def Activate(self, shortcut_id):
        now = dbus.UInt64(int(time.monotonic() * 1000))
        count = 0
        for session, bound in list(self.sessions.items()):
            if shortcut_id in bound:
                self.Activated(dbus.ObjectPath(session), shortcut_id, now,
                               dbus.Dictionary({}, signature="sv"))
                self.Deactivated(dbus.ObjectPath(session), shortcut_id, now,
                                 dbus.Dictionary({}, signature="sv"))
                count += 1
        self.note("ACTIVATE %s %d" % (shortcut_id, count))
        return dbus.UInt32(count)


def main():
    mode = sys.argv[2] if len(sys.argv) == 3 else "bind"
    if len(sys.argv) not in (2, 3) or mode not in ("bind", "empty", "remember"):
        sys.stderr.write("usage: portal_backend.py LOG_FILE [bind|empty|remember]\n")
        return 2
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    Backend(bus, sys.argv[1], mode)
    # The name last, once every object is in place.
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    GLib.MainLoop().run()
    del name
    return 0


if __name__ == "__main__":
    sys.exit(main())
