#!/usr/bin/env bash
# The hotkey through KDE's global shortcuts service (kglobalaccel5 on the test desktop, as on
# Plasma): the program registers its shortcut there with the hotkey, the service grabs the key,
# and each press, from the keyboard or from the service's invokeShortcut, starts or stops a quick
# memo. Gone, the program leaves the key to the others.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

kga() {
  dbus-send --session --print-reply=literal --dest=org.kde.kglobalaccel "$@"
}
ours='array:string:parlotine,toggle-recording,Parlotine,Start or stop a recording'
f5=16777268  # Qt's key code of F5
has_f5() { kga /kglobalaccel org.kde.KGlobalAccel.shortcut "$ours" 2>/dev/null | grep -qw "$f5"; }
invoke() {
  kga /component/parlotine org.kde.kglobalaccel.Component.invokeShortcut string:toggle-recording
}

mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
start_app
wait_for has_f5 10 || fail "the service does not give the program's shortcut F5"

# A key press while another program has the focus starts a quick memo, the service's own press
# stores it.
other_window
feed_mic
xdotool key F5
wait_for recording_has_samples 10 || fail "F5 started no recording"
sleep 1
invoke
wait_for '[ "$(index_line 1)" = "untitled quickMemo" ]' ||
  fail "the service's press stored no \"untitled quickMemo\""
stop_mic
[ "$(soxi -s "$data/memo1.wav")" -gt 0 ] || fail "memo1.wav holds no samples"
[ -z "$(window_named Memo)" ] || fail "the prompt was shown for a quick memo"
[ -z "$(window_named Information)" ] || fail "a key problem was told although the service works"

close_window "$main"
expect_exit 0
[ "$(kga /component/parlotine org.kde.kglobalaccel.Component.isActive)" = "   boolean false" ] ||
  fail "the shortcut is still held after the program ended"
echo "PASS"
