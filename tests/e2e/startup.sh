#!/usr/bin/env bash
# The real program on a fresh account: it creates its data files, no settings, shows its window,
# keeps a description across a restart and reports a data directory it cannot use.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# A fresh start creates the index and the template, and no settings file.
start_app
wait_for '[ -f "$data/blnk.wav" ]' || fail "no template"
[ "$(stat -c %s "$data/DPHONE.DAT")" = 2376 ] || fail "index is not 2,376 bytes"
[ "$(index_line 1)" = "Empty recording slot" ] || fail "slot 1 is not empty"
expected=$(printf 'RIFF2\0\0\0WAVEfmt \022\0\0\0\1\0\1\0"V\0\0"V\0\0\1\0\10\0(\0fact\4\0\0\0\0\0\0\0data\0\0\0\0' | od -An -tx1)
[ "$(od -An -tx1 "$data/blnk.wav")" = "$expected" ] || fail "template bytes differ"
[ ! -e "$settings" ] || fail "a settings file was created"
geometry=$(xwininfo -id "$main")
grep -q 'Width: 469' <<<"$geometry" && grep -q 'Height: 94' <<<"$geometry" || fail "client area is not 469 x 94"
# At 1x every picture was drawn at build time: start-up reads no SVG, so neither Qt Svg nor its
# plugins are loaded.
if grep -E 'libQt6Svg|libqsvg' "/proc/$app_pid/maps" >"$scratch/svg" 2>&1; then
  fail "start-up loaded Qt Svg: $(sort -u "$scratch/svg" | awk '{ print $NF }' | sort -u)"
fi

# Exit answered Yes writes the index and ends the program with status 0.
: >"$data/DPHONE.DAT"
click "$main" 228 26
confirm=$(wait_window "Confirm")
keys_to "$confirm" Return
expect_exit 0
[ "$(stat -c %s "$data/DPHONE.DAT")" = 2376 ] || fail "exit did not write the index"

# A description edited by double-click survives a restart.
start_app
double_click "$main" 60 73
edit=$(wait_window "edit description")
# The new description starts as the current one, selected: typing replaces it.
type_to "$edit" "Call Anna"
click "$edit" 108 92
wait_for '[ "$(index_line 1)" = "Call Anna" ]' || fail "the new description was not written"
close_window "$main"
expect_exit 0
start_app
click "$main" 228 26
keys_to "$(wait_window "Confirm")" Return
expect_exit 0
[ "$(index_line 1)" = "Call Anna" ] || fail "the description did not survive a restart"

# One Parlotine at a time over a data directory: a second one says so and ends, writing nothing.
# It has no session bus, through which it would hand its launch to the first instead (instance.sh).
start_app
first_pid=$app_pid first_main=$main
before=$(md5sum <"$data/DPHONE.DAT")
DBUS_SESSION_BUS_ADDRESS=disabled: launch_app
box=$(wait_window "Parlotine" 20) || fail "the second program said nothing"
[ "$box" != "$first_main" ] || fail "the second program showed a main window"
keys_to "$box" Return
expect_exit 1
[ "$(md5sum <"$data/DPHONE.DAT")" = "$before" ] || fail "the second program wrote the index"
app_pid=$first_pid main=$first_main
app_ended && fail "the first program ended"
close_window "$main"
expect_exit 0

# A data directory that does not exist is reported, and the program goes on running.
mkdir -p "$(dirname "$settings")"
printf '[DIRECTORY]\r\nINSTALL=%s\r\n' "$scratch/missing" >"$settings"
# The failure comes while the main window is made, so its box shows before the window does.
launch_app
box=$(wait_window "Parlotine" 20)
keys_to "$box" Return
main=$(wait_window "Parlotine V1.20")
app_ended && fail "the program ended"
[ ! -e "$scratch/missing" ] || fail "the missing data directory was created"
close_window "$main"
expect_exit 0
echo "PASS"
