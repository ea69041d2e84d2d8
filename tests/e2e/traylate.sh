#!/usr/bin/env bash
# Trays that start after the program, on a desktop with none at first (with-test-desktop
# --no-tray): a StatusNotifier host, then, in a second run, trayer. Each takes the window that
# waits minimized in the taskbar, and its click brings the window back.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

main_shown() { [ -n "$(window_named "Parlotine V1.20")" ]; }

start_app
xdotool windowminimize "$main"
sleep 0.5
in_client_list "$main" || fail "with no tray the window left the taskbar"
start_sni_host
find_sni_item
wait_for '! in_client_list "$main"' || fail "the window stayed in the taskbar with a tray there"
item_activate
wait_for 'main_shown && in_client_list "$main"' || fail "a click on the late icon did not bring the window back"
close_window "$main"
expect_exit 0
kill "$bar_pid" "$watcher_pid" 2>/dev/null || true
wait_for '[ -z "$(watcher_items)" ] && ! gdbus introspect --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher >/dev/null 2>&1' ||
  fail "the watcher did not end"

start_app
xdotool windowminimize "$main"
sleep 0.5
trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
  --transparent false >/dev/null 2>&1 &
other_pid=$!
wait_for '[ -n "$(tray_icon_place)" ]' || fail "no icon in the late trayer"
wait_for '! in_client_list "$main"' || fail "the window stayed in the taskbar with trayer there"
read -r x y w h <<<"$(tray_icon_place)"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for 'main_shown && in_client_list "$main"' || fail "a click in trayer did not bring the window back"
close_window "$main"
expect_exit 0
echo "PASS"
