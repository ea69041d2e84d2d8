#!/usr/bin/env bash
# The hotkey on a Wayland desktop with a global shortcuts portal: the program, native on weston,
# asks the real xdg-desktop-portal for its shortcut with the hotkey as the preferred trigger, and
# each activation (from our test backend) starts or stops a quick memo. It lists the shortcuts
# first and binds only when its own is not there, since a binding may open the desktop's settings.
#
#   portal.sh             a backend that binds what it is asked for, per session
#   portal.sh remember    one that keeps a shortcut bound once: the next start binds nothing
#   portal.sh empty       one that answers success and binds nothing, as KDE Plasma 5.27's does:
#                         the program says the hotkey cannot work
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=lib_wayland.sh
. "$(dirname "$0")/lib_wayland.sh"

mode=${1:-bind}
use_test_portal "$mode"
mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
binds() { grep -c "^BIND " "$portal_log" || true; }

if [ "$mode" = empty ]; then
  launch_app
  wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || fail "the main window is not shown on weston"
  wait_for 'wayland_window_shown "Information"' 10 ||
    { cat "$portal_log" >&2; fail "no warning that the portal bound nothing"; }
  [ "$(binds)" = 1 ] || { cat "$portal_log" >&2; fail "the shortcut was not bound exactly once"; }
  kill -TERM "$app_pid"
  expect_exit 0
  echo "PASS"
  exit 0
fi

feed_mic
launch_app
wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || fail "the main window is not shown on weston"
expect_portal_quick_memo
stop_mic
[ "$(soxi -s "$data/memo1.wav")" -gt 0 ] || fail "memo1.wav holds no samples"
! wayland_window_shown "Memo" || fail "the prompt was shown for a quick memo"
[ "$(head -n 1 "$portal_log" | cut -d' ' -f1)" = SESSION ] &&
  [ "$(sed -n 2p "$portal_log")" = "LIST 0" ] ||
  { cat "$portal_log" >&2; fail "the shortcuts were not listed before the binding"; }
[ "$(binds)" = 1 ] || { cat "$portal_log" >&2; fail "the shortcut was not bound exactly once"; }

if [ "$mode" = remember ]; then
  # The next start finds the shortcut listed, binds nothing, and records on its activations.
  kill -TERM "$app_pid"
  expect_exit 0
  feed_mic
  launch_app
  wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || fail "the main window is not shown again"
  wait_for '[ "$(grep -c "^LIST 1$" "$portal_log")" = 1 ]' 20 ||
    { cat "$portal_log" >&2; fail "the second start did not find the shortcut listed"; }
  sleep 1
  ! wayland_window_shown "Information" || fail "a key problem was told although the portal works"
  [ "$(binds)" = 1 ] || { cat "$portal_log" >&2; fail "the second start bound the shortcut again"; }
  portal_activate toggle-recording >/dev/null
  wait_for 'recording_has_samples' 10 || fail "an activation started no recording"
  sleep 1
  portal_activate toggle-recording >/dev/null
  wait_for '[ "$(index_line 3)" = "untitled quickMemo" ]' 10 ||
    fail "the second start's activations stored no \"untitled quickMemo\""
  stop_mic
  kill -TERM "$app_pid"
  expect_exit 0
  echo "PASS"
  exit 0
fi

# Another shortcut of the session does nothing.
portal_activate something-else >/dev/null
sleep 0.5
[ "$(index_line 3)" = "Empty recording slot" ] && ! recording_has_samples ||
  fail "another shortcut's activation started a recording"

kill -TERM "$app_pid"
expect_exit 0
echo "PASS"
