#!/usr/bin/env bash
# The tray icon's menu on a StatusNotifier host, driven as the host drives it over the bus:
# "Record" starts a recording (the tip then gives its running length), "Stop" stores it through
# the prompt, "Quit" asks as the exit button does and ends the program.
. "$(dirname "$0")/lib.sh"

for tool in status-notifier-watcher gtk-sni-tray-standalone gdbus; do
  command -v "$tool" >/dev/null || { echo "SKIPPED PART: $tool is not installed"; exit 77; }
done
status-notifier-watcher >/dev/null 2>&1 &
other_pid=$!
wait_for 'gdbus introspect --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher >/dev/null 2>&1' ||
  fail "the watcher did not start"
gtk-sni-tray-standalone >/dev/null 2>&1 &
bar_pid=$!
trap 'kill "$bar_pid" 2>/dev/null; cleanup_e2e' EXIT
# Started once the bar is the watcher's host, as at a desktop's login: Qt then picks the
# StatusNotifier host over trayer.
wait_for 'gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher IsStatusNotifierHostRegistered | grep -q true' ||
  fail "the bar did not register as the host"

watcher_items() {
  gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher \
    RegisteredStatusNotifierItems 2>/dev/null | grep -o "':[0-9.]*[^']*'" | tr -d "'"
}
item_get() {
  gdbus call --session --dest "$service" --object-path "$item_path" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}
# The menu's id of the entry labelled $1, as GetLayout of com.canonical.dbusmenu lists it.
entry_id() {
  gdbus call --session --dest "$service" --object-path "$menu" \
    --method com.canonical.dbusmenu.GetLayout 0 10 '[]' |
    grep -o "<([0-9]*, {[^}]*'label': <'$1'>" | grep -o '^<([0-9]*' | tr -d '<('
}
choose() {
  local id
  id=$(entry_id "$1")
  [ -n "$id" ] || fail "the menu has no \"$1\" entry"
  gdbus call --session --dest "$service" --object-path "$menu" \
    --method com.canonical.dbusmenu.Event "$id" clicked '<0>' 0 >/dev/null
}

start_app
# The window goes into the tray: the menu works from there.
xdotool windowminimize "$main"
wait_for '[ -n "$(watcher_items)" ]' || fail "no item on the StatusNotifier host"
item=$(watcher_items | head -n 1)
service=${item%%/*}
item_path=/StatusNotifierItem
[[ "$item" == */* ]] && item_path=/${item#*/}
menu=$(item_get Menu | grep -o "objectpath '[^']*'" | cut -d"'" -f2)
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
