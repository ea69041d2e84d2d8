#!/usr/bin/env bash
# Keyboard only, with F2 as the hotkey: F2 records and stores a quick memo and opens nothing
# else; Ctrl+, opens setup in its hotkey box, where typing F7 and Return chooses F7; then F2
# edits the description again and Escape leaves that dialog; Home and End step; Ctrl+Q asks
# "Exit now?" and Return ends the program.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

mkdir -p "$(dirname "$settings")" "$data"
printf '[SETUP]\r\nHOTKEY=F2\r\n' >"$settings"
: >"$data/DPHONE.DAT"
for n in 1 2; do
  make_memo "$data/memo$n.wav" 0.3
  printf 'memo %s\r\n10:0%s - 1 Mar 2026\r\n' "$n" "$n" >>"$data/DPHONE.DAT"
done
for n in $(seq 3 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
start_app

# The hotkey's key is no window key: one press records, and the edit dialog stays shut.
feed_mic
keys_to "$main" F2
wait_for 'recording_has_samples' || fail "F2, the hotkey, did not start a recording"
[ -z "$(window_named "edit description")" ] || fail "F2 opened the edit dialog as well"
# Half a second of sound first: a quick memo stopped at once is taken for a slip and dropped.
recorded_half_second() {
  local file
  for file in "$data"/.parlotine-recording-*.wav; do
    [ -f "$file" ] && [ "$(stat -c %s "$file")" -gt $((58 + 11025)) ] && return 0
  done
  return 1
}
wait_for recorded_half_second || fail "the recording did not grow"
keys_to "$main" F2
wait_for '[ "$(index_line 5)" = "untitled quickMemo" ]' ||
  fail "the hotkey's memo is not in slot 3: \"$(index_line 5)\""
stop_mic
[ -z "$(window_named "edit description")" ] || fail "F2 opened the edit dialog as well"

# Setup by its key starts in the hotkey box: what is typed replaces the key there.
keys_to "$main" ctrl+comma
setup=$(wait_window "Parlotine setup") || fail "Ctrl+, did not open setup"
type_to "$setup" F7
keys_to "$setup" Return
wait_for 'grep -q "HOTKEY=F7" "$settings"' || fail "setup did not store F7: $(cat "$settings")"
wait_for '[ -z "$(window_named "Parlotine setup")" ]' || fail "setup stayed open"

# F2 is a window key again: it edits the shown memo, and Escape leaves the dialog as it was.
keys_to "$main" Home
keys_to "$main" F2
edit=$(wait_window "edit description") || fail "F2 did not open the edit dialog"
keys_to "$edit" Escape
wait_for '[ -z "$(window_named "edit description")" ]' || fail "Escape did not close the edit dialog"
[ "$(index_line 1)" = "memo 1" ] || fail "Escape changed the description: $(index_line 1)"

# Ctrl+Q asks first, as the exit button does; Return answers Yes.
keys_to "$main" ctrl+q
confirm=$(wait_window Confirm) || fail "Ctrl+Q did not ask \"Exit now?\""
keys_to "$confirm" Return
expect_exit 0
echo "PASS"
