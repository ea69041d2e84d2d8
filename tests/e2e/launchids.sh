#!/usr/bin/env bash
# A later launch hands its startup id and activation token (DESKTOP_STARTUP_ID,
# XDG_ACTIVATION_TOKEN, from the launcher) over with its command, as the desktop's clients
# do: they are on the bus in the call's platform data, and the running Parlotine ends the
# launch's X11 startup sequence, whose feedback would spin on otherwise. An id that no desktop
# makes is not passed on to the desktop.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

command -v dbus-monitor >/dev/null || { echo "SKIPPED PART: dbus-monitor is not installed"; exit 77; }

start_app
"$STARTUP_WATCH" >"$scratch/startup.log" 2>&1 &
other_pid=$!
wait_for 'grep -q "^ready$" "$scratch/startup.log"' || fail "the startup watcher did not start"
dbus-monitor --session "interface='org.freedesktop.Application'" >"$scratch/bus.log" 2>&1 &
monitor_pid=$!
monitor_status=0
trap 'monitor_status=$?; kill "$monitor_pid" 2>/dev/null || true; cleanup_e2e "$monitor_status"' EXIT
wait_for '[ -s "$scratch/bus.log" ]' || fail "dbus-monitor did not start"

xdotool windowminimize "$main"
wait_for '! in_client_list "$main"' || fail "the window did not go into the tray"
DESKTOP_STARTUP_ID='not an id' XDG_ACTIVATION_TOKEN='' "$PARLOTINE" --show ||
  fail "a launch with an unusable id failed"
DESKTOP_STARTUP_ID=launcher-4211-test_TIME0 XDG_ACTIVATION_TOKEN=token-from-the-launcher \
  "$PARLOTINE" --show || fail "the later launch failed"
wait_for 'in_client_list "$main"' || fail "--show did not bring the window back"
wait_for 'grep -q "^remove: ID=\"launcher-4211-test_TIME0\"$" "$scratch/startup.log"' ||
  fail "the startup sequence was not ended: $(cat "$scratch/startup.log")"
grep -q "not an id" "$scratch/startup.log" && fail "an id no desktop makes went to the desktop"

# The call on the bus carries both, by the keys GLib's launchers use.
grep -A12 "member=Activate" "$scratch/bus.log" >"$scratch/call.log" || fail "no Activate call on the bus"
for expected in '"desktop-startup-id"' '"launcher-4211-test_TIME0"' '"activation-token"' \
  '"token-from-the-launcher"'; do
  grep -qF "$expected" "$scratch/call.log" || fail "the call does not carry $expected: $(cat "$scratch/call.log")"
done
close_window "$main"
expect_exit 0
echo "PASS"
