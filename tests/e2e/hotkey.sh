#!/usr/bin/env bash
# The tray round trip, and the hotkey recording while another program is in front and Parlotine
# sits in the tray: real key events through XTEST, no prompt.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
start_app
in_client_list "$main" || fail "the window is not in the client list"
[ -z "$(tray_icon_place)" ] || fail "an icon is in the tray while the window is shown"

# Minimizing moves the program into the tray.
xdotool windowminimize "$main"
wait_for '[ -n "$(tray_icon_place)" ]' || fail "no icon in trayer's panel after minimizing"
wait_for '! in_client_list "$main"' || fail "the window is still in the client list"

# The hotkey records while another program has the focus; the second press stores the memo.
other_window
feed_mic
xdotool key F5
sleep 1.2
xdotool key F5
wait_for '[ "$(index_line 1)" = "untitled quickMemo" ]' ||
  fail "the hotkey's memo is not in the index as \"untitled quickMemo\""
stop_mic
[ -z "$(window_named Memo)" ] || fail "the prompt was shown for a hotkey memo"
[ "$(soxi -s "$data/memo1.wav")" -gt 0 ] || fail "memo1.wav holds no samples"

# A click on the icon brings the window back and takes the icon away.
read -r x y w h <<<"$(tray_icon_place)"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for 'in_client_list "$main"' || fail "a click on the icon did not bring the window back"
wait_for '[ -z "$(tray_icon_place)" ]' || fail "the icon stayed in the tray"

# Minimized with a dialog open, a click on the icon brings the window back with the dialog on top.
press find
search=$(wait_window search) || fail "the search dialog did not open"
xdotool windowminimize "$main"
wait_for '[ -n "$(tray_icon_place)" ]' || fail "no icon in the tray with the dialog open"
read -r x y w h <<<"$(tray_icon_place)"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for 'in_client_list "$main"' || fail "the icon did not bring the window back over its dialog"
wait_for '[ "$(xdotool getactivewindow 2>/dev/null)" = "$search" ]' ||
  fail "the search dialog is not on top"
close_window "$search"
wait_for '[ -z "$(window_named search)" ]' || fail "the search dialog did not close"
close_window "$main"
expect_exit 0
echo "PASS"
