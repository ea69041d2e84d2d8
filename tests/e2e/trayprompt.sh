#!/usr/bin/env bash
# The description prompt waits, opened from the tray while the window is in it: the prompt comes
# up mapped, on top and active; the tray's Record then makes a quick memo into the next slot, as
# the hotkey would, and Quit keeps the name typed so far.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# The recording under way holds more than half a second of sound (8-bit mono at 22050 Hz): a
# quick memo shorter than 0.2 s would be dropped.
recording_holds_half_a_second() {
  local file
  for file in "$data"/.parlotine-recording-*.wav; do
    [ -f "$file" ] && [ "$(stat -c %s "$file")" -gt 11100 ] && return 0
  done
  return 1
}

start_sni_host
start_app
xdotool windowminimize "$main"
find_sni_item
wait_for '! in_client_list "$main"' || fail "the window did not go into the tray"

feed_mic
choose Record
wait_for '[ -n "$(entry_id Stop)" ]' || fail "Record did not start a recording"
wait_for 'recording_has_samples' || fail "the recording took no sound"
choose Stop
prompt=$(wait_window "Memo")
xwininfo -id "$prompt" | grep -q "Map State: IsViewable" || fail "the prompt is not mapped"
wait_for '[ "$(xdotool getactivewindow 2>/dev/null)" = "$prompt" ]' ||
  fail "the prompt is not the active window: $(xdotool getactivewindow 2>/dev/null)"
# Panels (the bar, trayer) stay above every window; of the others the prompt is on top.
top=""
for window in $(xprop -root _NET_CLIENT_LIST_STACKING | tr ', ' '\n\n' | grep -i '^0x'); do
  xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || top=$window
done
[ "$((top))" = "$prompt" ] || fail "the prompt is not on top of the other windows ($top)"
type_to "$prompt" "Call the b"

# A second recording while the prompt waits: stored at once, as the hotkey's, with no prompt.
choose Record
wait_for '[ -n "$(entry_id Stop)" ]' || fail "Record did not start a recording inside the prompt"
wait_for 'recording_holds_half_a_second' || fail "the inner recording took no sound"
choose Stop
wait_for '[ "$(index_line 3)" = "untitled quickMemo" ]' ||
  fail "the inner recording is not the quick memo of slot 2: $(index_line 3)"
[ "$(xdotool search --onlyvisible --name '^Memo$' | wc -l)" = 1 ] || fail "a second prompt opened"
grep -q "Recursive call" "$scratch/app.log" && fail "a prompt was opened inside the prompt"
stop_mic

choose Quit
box=$(wait_window "Confirm")
keys_to "$box" Return
expect_exit 0
[ "$(index_line 1)" = "Call the b" ] || fail "the name typed was not stored: $(index_line 1)"
[ "$(index_line 3)" = "untitled quickMemo" ] || fail "slot 2 changed: $(index_line 3)"
valid_wave "$data/memo2.wav" || fail "memo2.wav is not a valid wave file"
echo "PASS"
