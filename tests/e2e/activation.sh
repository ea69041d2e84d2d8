#!/usr/bin/env bash
# D-Bus activation as launchers use it, against GLib's own client: gapplication lists Parlotine
# and its actions from the installed menu entry; the action starts Parlotine through the installed
# D-Bus service file when it is not running, and reaches the running one the second time; the
# memos action shows the running one's memo list.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
: "${PARLOTINE_BUILD:?PARLOTINE_BUILD must name the build to install}"
: "${PARLOTINE_TEST_DBUS_SERVICES:?no service folder of the session bus of the test desktop}"
app_id=io.github.parlotine.Parlotine

prefix="$scratch/prefix"
cmake --install "$PARLOTINE_BUILD" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
export XDG_DATA_DIRS="$prefix/share:/usr/share"
# The test desktop's bus starts only what its service folder holds; what it starts gets this
# test's display, sound server and folders.
ln -s "$prefix/share/dbus-1/services/$app_id.service" "$PARLOTINE_TEST_DBUS_SERVICES/"
activation_status=0
trap 'activation_status=$?; rm -f "$PARLOTINE_TEST_DBUS_SERVICES/$app_id.service"; cleanup_e2e "$activation_status"' EXIT
dbus-update-activation-environment --all

gapplication list-apps >"$scratch/apps" 2>&1 || fail "gapplication list-apps: $(cat "$scratch/apps")"
grep -qx "$app_id" "$scratch/apps" || fail "gapplication list-apps does not list $app_id"
[ "$(gapplication list-actions "$app_id" 2>&1 | sort | tr '\n' ' ')" = "memos toggle-recording " ] ||
  fail "gapplication list-actions: $(gapplication list-actions "$app_id" 2>&1)"

# Not running: the action starts it, and it records.
feed_mic
gapplication action "$app_id" toggle-recording >"$scratch/action.log" 2>&1 ||
  fail "the first action failed: $(cat "$scratch/action.log")"
main=$(wait_window "Parlotine V1.20" 30)
app_pid=$(xdotool getwindowpid "$main")
# The installed launcher went on as the installed window program, in its library folder.
window_program=$(find "$prefix" -path '*/parlotine/parlotine-window' -type f)
[ -n "$window_program" ] && [ "$(readlink "/proc/$app_pid/exe")" = "$window_program" ] ||
  fail "the window is not the installed program's: $(readlink "/proc/$app_pid/exe")"
sleep 1.2
# Running: the same action stops it, a quick memo stored without a prompt.
gapplication action "$app_id" toggle-recording >"$scratch/action.log" 2>&1 ||
  fail "the second action failed: $(cat "$scratch/action.log")"
wait_for '[ "$(index_line 1)" = "untitled quickMemo" ]' ||
  fail "the memo is not in the index as \"untitled quickMemo\": $(index_line 1)"
stop_mic
samples=$(soxi -s "$data/memo1.wav")
((samples > 11025)) || fail "memo1.wav holds only $samples samples"
# Of this install: other Parlotines may run on the machine, outside this test's desktop.
installed_running() {
  local pid count=0
  for pid in $(pgrep -f parlotine); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$window_program" ] && count=$((count + 1))
  done
  echo "$count"
}
[ "$(installed_running)" = 1 ] || fail "$(installed_running) Parlotines of this install run"
# The menu entry's other action shows the running one's memo list.
gapplication action "$app_id" memos >"$scratch/action.log" 2>&1 ||
  fail "the memos action failed: $(cat "$scratch/action.log")"
wait_window "Parlotine memos" >/dev/null
[ "$(installed_running)" = 1 ] || fail "the memos action started another Parlotine"

close_window "$main"
# Started by the bus, it is not this script's child: wait for it to go.
wait_for '! kill -0 "$app_pid" 2>/dev/null' 60 || fail "the program did not end"
app_pid=""
echo "PASS"
