#!/usr/bin/env bash
# The hotkey on a Wayland desktop with a global shortcuts portal: the program, native on weston,
# asks the real xdg-desktop-portal for its shortcut with the hotkey as the preferred trigger, and
# each activation (from our test backend) starts or stops a quick memo.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=lib_wayland.sh
. "$(dirname "$0")/lib_wayland.sh"

use_test_portal
mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
feed_mic
launch_app
wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || fail "the main window is not shown on weston"
expect_portal_quick_memo
stop_mic
[ "$(soxi -s "$data/memo1.wav")" -gt 0 ] || fail "memo1.wav holds no samples"
! wayland_window_shown "Memo" || fail "the prompt was shown for a quick memo"

# Another shortcut of the session does nothing.
portal_activate something-else >/dev/null
sleep 0.5
[ "$(index_line 3)" = "Empty recording slot" ] && ! recording_has_samples ||
  fail "another shortcut's activation started a recording"

kill -TERM "$app_pid"
expect_exit 0
echo "PASS"
