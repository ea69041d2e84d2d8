#!/usr/bin/env bash
# Native Wayland, where no request undoes a minimize: a window started minimized (--minimized,
# with no tray) is hidden by the compositor, and a later launch with --show brings it back on the
# screen. The program runs natively on weston.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=lib_wayland.sh
. "$(dirname "$0")/lib_wayland.sh"

# Every request of every client, as weston sees it: the minimize shows there.
timeout 120 weston-debug proto >"$scratch/proto.log" 2>&1 &
other_pid=$!
wait_for '[ -e "$scratch/proto.log" ]' || fail "weston-debug did not start"
"$PARLOTINE" --minimized >"$scratch/app.log" 2>&1 &
app_pid=$!
wait_for 'grep -q "set_minimized" "$scratch/proto.log"' 20 || fail "the window was never minimized"
wait_for '! wayland_window_shown "Parlotine V1.20"' || fail "weston still shows the minimized window"
timeout 20 "$PARLOTINE" --show || fail "parlotine --show failed"
wait_for 'wayland_window_shown "Parlotine V1.20"' 20 || { cat "$scratch/app.log" >&2; fail "--show did not bring the window back"; }
kill -TERM "$app_pid"
expect_exit 0
echo "PASS"
