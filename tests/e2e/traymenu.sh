#!/usr/bin/env bash
# The tray icon's menu on a StatusNotifier host, driven as the host drives it over the bus:
# "Record" starts a recording (the tip then gives its running length), "Stop" stores it through
# the prompt, "Quit" asks as the exit button does and ends the program.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Started once the bar is the watcher's host, as at a desktop's login: Qt then picks the
# StatusNotifier host over trayer.
start_sni_host
start_app
# The window goes into the tray: the menu works from there.
xdotool windowminimize "$main"
find_sni_item
[ -n "$menu" ] || fail "the item has no menu"
[ -n "$(entry_id Record)" ] && [ -z "$(entry_id Stop)" ] || fail "idle, the menu does not offer Record"

feed_mic
choose Record
wait_for '[ -n "$(entry_id Stop)" ]' || fail "Record did not start a recording"
wait_for 'item_get ToolTip | grep -q "Parlotine: recording 0:0[1-9]"' ||
  fail "the tip does not give the running length: $(item_get ToolTip)"
choose Stop
prompt=$(wait_window "Memo")
type_to "$prompt" "From the tray"
keys_to "$prompt" Return
wait_for '[ "$(index_line 1)" = "From the tray" ]' || fail "the memo is not in the index"
stop_mic
valid_wave "$data/memo1.wav" || fail "memo1.wav is not a valid wave file"
item_get ToolTip | grep -q "'Parlotine'" || fail "idle, the tip is not \"Parlotine\": $(item_get ToolTip)"

choose Quit
box=$(wait_window "Confirm")
keys_to "$box" Return
expect_exit 0
echo "PASS"
