#!/usr/bin/env bash
# Started with --minimized, as the login's autostart entry starts it: straight into the tray, the
# window not shown; a hotkey recording made meanwhile goes on when the window first comes up. The
# setup dialog's login box writes and removes the autostart entry. With "no-tray" (a desktop
# without a tray), --minimized starts minimized in the taskbar instead.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

entry="$XDG_CONFIG_HOME/autostart/parlotine.desktop"
main_id() { { xdotool search --name '^Parlotine V1\.20$' 2>/dev/null || true; } | head -n 1; }
# Whether the window manager shows the window as minimized (iconic).
iconic() { [[ "$(xprop -id "$1" WM_STATE 2>/dev/null)" == *'window state: Iconic'* ]]; }

if [ "${1:-}" = no-tray ]; then
  "$PARLOTINE" --minimized >"$scratch/app.log" 2>&1 &
  app_pid=$!
  wait_for '[ -n "$(main_id)" ] && in_client_list "$(main_id)"' 20 ||
    fail "without a tray, the window is not in the taskbar"
  main=$(main_id)
  wait_for 'iconic "$main"' || fail "the window is not minimized"
  "$PARLOTINE" --show
  wait_for '! iconic "$main" && [ -n "$(window_named "Parlotine V1.20")" ]' ||
    fail "--show did not bring the window back from the taskbar"
  close_window "$main"
  expect_exit 0
  echo "PASS"
  exit 0
fi

mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
"$PARLOTINE" --minimized >"$scratch/app.log" 2>&1 &
app_pid=$!
wait_for '[ -n "$(tray_icon_place)" ]' 20 || fail "no icon in the tray after --minimized"
main=$(main_id)
[ -z "$(window_named "Parlotine V1.20")" ] || fail "the window is shown"
[ -z "$main" ] || ! in_client_list "$main" || fail "the window is in the taskbar"

# A hotkey recording starts while the window was never shown; the window's first coming up must
# not end it: the next press stores it.
other_window
feed_mic
xdotool key F5
sleep 1
read -r x y w h <<<"$(tray_icon_place)"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
main=$(wait_window "Parlotine V1.20")
wait_for 'in_client_list "$main"' || fail "a click on the icon did not show the window"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 0.5
xdotool key F5
wait_for '[ "$(index_line 1)" = "untitled quickMemo" ]' ||
  fail "the hotkey recording did not survive the window's first activation"
stop_mic
samples=$(soxi -s "$data/memo1.wav")
((samples > 22050)) || fail "memo1.wav holds only $samples samples: the recording was cut"

# The login box: OK with it checked writes the entry, with it cleared removes it.
login_box() {
  press setup
  local dialog
  dialog=$(wait_window "Parlotine setup")
  click "$dialog" 20 166
  sleep 0.3
  keys_to "$dialog" Return
  wait_for '[ -z "$(window_named "Parlotine setup")" ]' || fail "the setup dialog did not close"
}
[ ! -e "$entry" ] || fail "an autostart entry exists before the box was checked"
login_box
wait_for '[ -f "$entry" ]' || fail "checking the login box wrote no $entry"
# The program under test is where no search path finds it, as in ~/.local/bin before the next
# login: the entry names it by its path, and systemd's autostart generator, which skips an entry
# whose program it cannot find, makes a unit that starts this very program.
program=$(readlink -f "$PARLOTINE")
grep -qx "Exec=$program --minimized" "$entry" || fail "the entry's Exec: $(grep Exec "$entry")"
desktop-file-validate "$entry" || fail "the autostart entry is not a valid desktop entry"
generator=/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator
units="$scratch/units"
mkdir -p "$units"
XDG_CONFIG_DIRS=/nonexistent "$generator" "$units" "$units" "$units" >"$scratch/generator.log" 2>&1 ||
  fail "the autostart generator failed: $(cat "$scratch/generator.log")"
grep -qx "ExecStart=:$program --minimized" "$units"/app-parlotine@autostart.service 2>/dev/null ||
  fail "the autostart generator made no unit for the entry: $(cat "$scratch/generator.log")"
login_box
wait_for '[ ! -e "$entry" ]' || fail "clearing the login box left $entry"

close_window "$main"
expect_exit 0
echo "PASS"
