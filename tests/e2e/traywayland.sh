#!/usr/bin/env bash
# Native Wayland, where the desktop never says that a window was minimized: the icon is on the
# StatusNotifier host while the window is shown, a click on it leaves it there, and a host that
# starts again later gets it again. The program runs on a headless weston of its own.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

command -v weston >/dev/null || { echo "SKIPPED PART: weston is not installed"; exit 77; }
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null)" ] ||
  { echo "SKIPPED PART: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
: "${XDG_RUNTIME_DIR:?no XDG_RUNTIME_DIR (run inside scripts/with-test-desktop)}"
socket="parlotine-e2e-$$"
# --debug: weston-debug reads its scene graph, the windows it shows.
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --debug >"$scratch/weston.log" 2>&1 &
weston_pid=$!
wait_for '[ -S "$XDG_RUNTIME_DIR/$socket" ]' || { cat "$scratch/weston.log" >&2; fail "weston did not start"; }

start_sni_host
tray_status=0
trap 'tray_status=$?; kill "$bar_pid" "$watcher_pid" "$weston_pid" 2>/dev/null || true; cleanup_e2e "$tray_status"' EXIT
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland launch_app
# The process that owns the item's bus name.
item_owner() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$service" | grep -o '[0-9]\+' | tail -n 1
}
find_sni_item
[ "$(item_owner)" = "$app_pid" ] || fail "the item on the host is not the program's"
item_get ToolTip | grep -q "'Parlotine'" || fail "the tip is not \"Parlotine\": $(item_get ToolTip)"
[ -n "$(entry_id Record)" ] || fail "the menu does not offer Record"

# A click shows and raises the window; the icon stays, as the way back at any time.
item_activate
sleep 0.5
[ -n "$(watcher_items)" ] || fail "the icon went with the click"
app_ended && fail "the program ended at the click"

# A host that draws no menu (swaybar) asks the item for its ContextMenu: the program's own menu
# comes up; Qt shows it as a window of its own, having no window of the host's to hang it on.
menu_shown() {
  WAYLAND_DISPLAY=$socket timeout 5 weston-debug scene-graph 2>/dev/null |
    grep -q "PID $app_pid, .*top-level window 'Parlotine' of"
}
! menu_shown || fail "a menu is up before it was asked for"
gdbus call --session --dest "$service" --object-path "$item_path" \
  --method org.kde.StatusNotifierItem.ContextMenu 200 150 >/dev/null
wait_for menu_shown || fail "ContextMenu showed no menu"

# The host goes, and comes back: the icon is there again.
kill "$bar_pid" "$watcher_pid" 2>/dev/null || true
wait "$bar_pid" "$watcher_pid" 2>/dev/null || true
start_sni_host
tray_status=0
trap 'tray_status=$?; kill "$bar_pid" "$watcher_pid" "$weston_pid" 2>/dev/null || true; cleanup_e2e "$tray_status"' EXIT
find_sni_item
[ "$(item_owner)" = "$app_pid" ] || fail "the item on the host is not the program's"
echo "PASS"
