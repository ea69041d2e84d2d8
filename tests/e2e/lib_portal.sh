# shellcheck shell=bash disable=SC2154 # scratch comes from the script that sources this
# The real xdg-desktop-portal with our test backend (portal_backend.py) as the desktop's global
# shortcuts, on the test desktop's private session bus; for the end-to-end tests (through
# lib_wayland.sh) and the portal key source's own tests. Needs $scratch, a folder of the caller's.

# Makes the real xdg-desktop-portal, with the test backend (portal_backend.py) as the desktop's
# global shortcuts, startable on the session bus, as a desktop's own portal is. Sets $portal_log,
# the backend's log of what it was asked. $1 is the backend's mode (bind, empty, remember; see
# portal_backend.py), bind by default.
use_test_portal() {
  local mode=${1:-bind}
  : "${PARLOTINE_TEST_DBUS_SERVICES:?no private session bus (run inside scripts/with-test-desktop)}"
  [ -x /usr/libexec/xdg-desktop-portal ] ||
    { echo "SKIP: xdg-desktop-portal is not installed (scripts/setup installs it)"; exit 77; }
  local dir="$scratch/portal"
  mkdir -p "$dir/portals"
  portal_log="$dir/backend.log"
  : >"$portal_log"
  # xdg-desktop-portal 1.16 takes the backends from the .portal files of XDG_DESKTOP_PORTAL_DIR
  # whose UseIn names the desktop in XDG_CURRENT_DESKTOP.
  cat >"$dir/portals/parlotinetest.portal" <<PORTAL
[portal]
DBusName=org.freedesktop.impl.portal.desktop.parlotinetest
Interfaces=org.freedesktop.impl.portal.GlobalShortcuts
UseIn=ParlotineTest
PORTAL
  cat >"$PARLOTINE_TEST_DBUS_SERVICES/org.freedesktop.portal.Desktop.service" <<SERVICE
[D-BUS Service]
Name=org.freedesktop.portal.Desktop
Exec=/usr/bin/env XDG_DESKTOP_PORTAL_DIR=$dir/portals XDG_CURRENT_DESKTOP=ParlotineTest /usr/libexec/xdg-desktop-portal
SERVICE
  cat >"$PARLOTINE_TEST_DBUS_SERVICES/org.freedesktop.impl.portal.desktop.parlotinetest.service" <<SERVICE
[D-BUS Service]
Name=org.freedesktop.impl.portal.desktop.parlotinetest
Exec=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/portal_backend.py $portal_log $mode
SERVICE
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ReloadConfig >/dev/null
}

# What a press of the shortcut's trigger does: the backend emits Activated for it. Prints how
# many sessions had bound it.
portal_activate() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.impl.portal.desktop.parlotinetest \
    /org/freedesktop/portal/desktop io.github.parlotine.TestPortal.Activate string:"$1" |
    awk '{ print $2 }'
}
