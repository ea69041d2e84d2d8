#!/usr/bin/env bash
# Tray hosts that draw no menu of their own: a right click on the icon in an XEmbed tray (trayer)
# shows the program's menu, and so does a StatusNotifier host that asks the item for its
# ContextMenu, as swaybar does. The menu opens at the pointer and its entries work.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# The program's popup menus: its visible windows that the window manager does not manage, but
# for those that were there before ($before: the icon's own window in trayer).
popups() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [[ " $before " == *" $window "* ]] && continue
    xwininfo -id "$window" 2>/dev/null | grep -q "Override Redirect State: yes" && echo "$window"
  done
  return 0
}
# Whether the menu $1 holds the point $2 $3.
holds_point() {
  local info x y w h
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  w=$(awk '/Width:/ { print $NF }' <<<"$info")
  h=$(awk '/Height:/ { print $NF }' <<<"$info")
  [ "$2" -ge "$x" ] && [ "$2" -le $((x + w)) ] && [ "$3" -ge "$y" ] && [ "$3" -le $((y + h)) ]
}
# The menu is up at the pointer: its last entry, "Quit", asks as the exit button does.
quit_from_the_menu() {
  local menu_window
  wait_for '[ -n "$(popups)" ]' || fail "$1: no menu opened"
  read -r menu_window < <(popups)
  holds_point "$menu_window" "$2" "$3" || fail "$1: the menu is not at the pointer ($2, $3)"
  xdotool key Up Return
  box=$(wait_window "Confirm")
  keys_to "$box" Return
  expect_exit 0
}

before=""
# trayer, the test desktop's own tray: XEmbed.
start_app
xdotool windowminimize "$main"
wait_for '[ -n "$(tray_icon_place)" ]' || fail "no icon in trayer"
read -r x y w h <<<"$(tray_icon_place)"
before=$(popups | tr '\n' ' ')
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
quit_from_the_menu "a right click in trayer" $((x + w / 2)) $((y + h / 2))

# A StatusNotifier host that takes the item, asked for the menu as swaybar asks.
start_sni_host
start_app
xdotool windowminimize "$main"
find_sni_item
wait_for '! in_client_list "$main"' || fail "the window did not go into the tray"
before=$(popups | tr '\n' ' ')
xdotool mousemove 200 150
gdbus call --session --dest "$service" --object-path "$item_path" \
  --method org.kde.StatusNotifierItem.ContextMenu 200 150 >/dev/null
quit_from_the_menu "ContextMenu over the bus" 200 150
echo "PASS"
