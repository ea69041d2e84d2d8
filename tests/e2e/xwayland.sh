#!/usr/bin/env bash
# The hotkey for the program on Xwayland (an X11 client on a Wayland desktop), which shows it keys
# only while one of its own windows has the focus: without a global shortcuts portal it says so
# at start-up; with one (the real xdg-desktop-portal and our test backend) it records through it.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=lib_wayland.sh
. "$(dirname "$0")/lib_wayland.sh" xwayland

mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
launch_app
wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || fail "the main window is not shown on weston"
wait_for 'wayland_window_shown "Information"' 10 ||
  fail "no warning at start-up that the hotkey cannot work on Xwayland without a portal"
kill -TERM "$app_pid"
expect_exit 0

use_test_portal
feed_mic
launch_app
expect_portal_quick_memo
stop_mic
kill -TERM "$app_pid"
expect_exit 0
echo "PASS"
