#!/usr/bin/env bash
# One Parlotine per login: later launches reach the first over the session bus and end, whether
# they bring its window back from the tray or start and stop a recording as the hotkey does.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# The number of Parlotine main windows, shown or not.
main_windows() { xdotool search --name '^Parlotine V1\.20$' 2>/dev/null | wc -l; }
# Runs a later launch, which must end by itself with status 0 and leave no window of its own.
later_launch() {
  local rc=0
  timeout 20 "$PARLOTINE" "$@" >"$scratch/later.log" 2>&1 || rc=$?
  [ "$rc" = 0 ] || { cat "$scratch/later.log" >&2; fail "parlotine $* ended with status $rc"; }
  [ ! -s "$scratch/later.log" ] || fail "parlotine $* said: $(cat "$scratch/later.log")"
}

start_app
gdbus introspect --session --dest io.github.parlotine.Parlotine \
  --object-path /io/github/parlotine/Parlotine | grep -q 'interface org.freedesktop.Application' ||
  fail "io.github.parlotine.Parlotine offers no org.freedesktop.Application"

# A plain second launch brings the window back from the tray, and is no second program.
xdotool windowminimize "$main"
wait_for '! in_client_list "$main"' || fail "the window did not go into the tray"
later_launch
wait_for 'in_client_list "$main"' || fail "a second launch did not bring the window back"
wait_for '[ -z "$(tray_icon_place)" ]' || fail "the icon stayed in the tray"
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows"
[ -z "$(window_named Error)" ] || fail "the second launch met the data directory's lock"

# --show does the same.
xdotool windowminimize "$main"
wait_for '! in_client_list "$main"' || fail "the window did not go into the tray again"
later_launch --show
wait_for 'in_client_list "$main"' || fail "--show did not bring the window back"

# A later launch starts none of Qt's GUI before it hands over: without a Qt platform to show a
# window on, it still brings the window back.
xdotool windowminimize "$main"
wait_for '! in_client_list "$main"' || fail "the window did not go into the tray a third time"
QT_QPA_PLATFORM=none later_launch --show
wait_for 'in_client_list "$main"' || fail "a launch without a Qt platform did not hand over"

# --toggle-recording twice from other processes, while another program has the focus: a quick
# memo, stored without a prompt, with no hotkey set.
other_window
feed_mic
later_launch --toggle-recording
sleep 1.2
later_launch --toggle-recording
wait_for '[ "$(index_line 1)" = "untitled quickMemo" ]' ||
  fail "the toggled memo is not in the index as \"untitled quickMemo\""
stop_mic
[ -z "$(window_named Memo)" ] || fail "the prompt was shown for a toggled memo"
samples=$(soxi -s "$data/memo1.wav")
((samples > 11025)) || fail "memo1.wav holds only $samples samples"

# An action the program does not have is refused with a D-Bus error, and changes nothing.
if gdbus call --session --dest io.github.parlotine.Parlotine \
  --object-path /io/github/parlotine/Parlotine \
  --method org.freedesktop.Application.ActivateAction nothing '@av []' '@a{sv} {}' \
  >"$scratch/gdbus.log" 2>&1; then
  fail "the action \"nothing\" was taken"
fi
grep -q InvalidArgs "$scratch/gdbus.log" || fail "unexpected answer: $(cat "$scratch/gdbus.log")"

close_window "$main"
expect_exit 0

# Once it has ended, the next launch is the first again; of two launches at once exactly one is
# the Parlotine, the other hands over and ends.
"$PARLOTINE" >"$scratch/twin.log" 2>&1 &
twin=$!
start_app
twin_ended() {
  local state
  state=$(ps -o stat= -p "$twin" 2>/dev/null) || return 0
  [[ -z "$state" || "$state" == Z* ]]
}
wait_for 'twin_ended || app_ended' 30 || fail "both launches at once went on running"
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows from two launches at once"
close_window "$main"
expect_exit 0
wait_for twin_ended 60 || fail "the other of two launches at once did not end"
rc=0
wait "$twin" || rc=$?
[ "$rc" = 0 ] || { cat "$scratch/twin.log" >&2; fail "a launch of two at once ended with $rc"; }
echo "PASS"
