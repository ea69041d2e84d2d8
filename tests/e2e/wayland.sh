#!/usr/bin/env bash
# The hotkey on a Wayland desktop without a global shortcuts portal: the program, native on
# weston, cannot see the key from other programs, and says so once at start-up when a hotkey is
# set, and not without one.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=lib_wayland.sh
. "$(dirname "$0")/lib_wayland.sh"

# No hotkey: nothing to tell.
launch_app
wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || fail "the main window is not shown on weston"
sleep 1.5
! wayland_window_shown "Information" || fail "a key problem was told with no hotkey set"
kill -TERM "$app_pid"
expect_exit 0

# A hotkey set: the warning comes at start-up.
mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
launch_app
wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || fail "the main window is not shown on weston"
wait_for 'wayland_window_shown "Information"' 10 ||
  fail "no warning at start-up that the hotkey cannot work here"
kill -TERM "$app_pid"
expect_exit 0
echo "PASS"
