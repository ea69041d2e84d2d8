#!/usr/bin/env bash
# The memo list on the test desktop: opened by Ctrl+L and by a later launch's --memos; a recording
# made from its keys appears as a row, read as one sentence over the accessibility bus, and F2
# renames it in place; the focus moves with the keys; Delete erases the current row's memo,
# leaving the files and the index as an erase leaves them.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

mkdir -p "$data"
names=(one two three)
: >"$data/DPHONE.DAT"
for n in 1 2 3; do
  make_memo "$data/memo$n.wav" "1.$n"
  printf 'memo %s\r\n10:0%s - 1 Mar 2026\r\n' "${names[n - 1]}" "$n" >>"$data/DPHONE.DAT"
done
for n in $(seq 4 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
sum3=$(md5sum <"$data/memo3.wav")

start_accessibility_bus
start_app
keys_to "$main" ctrl+l
list=$(wait_window "Parlotine memos")
rows() { atspi controls "Parlotine memos" >"$scratch/rows" && cat "$scratch/rows"; }
has_row() { rows | grep -qF "$1"; }
wait_for 'has_row "Memo 2, memo two, recorded 10:02 - 1 Mar 2026, 1 second"' ||
  { cat "$scratch/rows"; fail "the list does not read memo 2 as one sentence"; }
has_row "96 slots free" || fail "the list does not say how many slots are free"

# Recorded from the list's keys: the row appears, named as the prompt named it.
feed_mic
keys_to "$list" r
wait_for 'has_row "Recording into slot 4"' || { cat "$scratch/rows"; fail "no recording row"; }
sleep 1.5
keys_to "$list" s
prompt=$(wait_window Memo)
type_to "$prompt" "Call the bank"
keys_to "$prompt" Return
wait_for '[ "$(index_line 7)" = "Call the bank" ]' || fail "the memo is not in the index"
stop_mic
wait_for 'has_row "Memo 4, Call the bank, recorded $(index_line 8)"' ||
  { cat "$scratch/rows"; fail "the new memo has no row"; }
has_row "95 slots free" || fail "the free slots are not counted down"

# F2 renames the current row in place, through the one description path.
keys_to "$list" F2 ctrl+a
type_to "$list" "Dentist"
keys_to "$list" Return
wait_for '[ "$(index_line 7)" = "Dentist" ]' || fail "the rename in place is not in the index"

# Delete on memo 2: memo 3 and the new memo move down, on disk and in the index.
keys_to "$list" Up Up
atspi focused "Parlotine memos" "Memo 2, memo two, recorded 10:02 - 1 Mar 2026, 1 second" ||
  fail "the focus did not move with the keys"
keys_to "$list" Delete
wait_for '[ "$(index_line 3)" = "memo three" ]' || fail "the index does not show memo three in slot 2"
[ "$(index_line 5)" = "Dentist" ] || fail "the new memo is not in slot 3"
[ "$(index_line 7)" = "Empty recording slot" ] && [ -z "$(index_line 8)" ] || fail "slot 4 is not empty"
[ "$(md5sum <"$data/memo2.wav")" = "$sum3" ] || fail "memo2.wav is not the old memo3.wav"
valid_wave "$data/memo3.wav" || fail "memo3.wav is not the new memo"
[ ! -e "$data/memo4.wav" ] || fail "memo4.wav is still there"
# shellcheck disable=SC2034 # read by the condition that wait_for evaluates
trashed="$XDG_DATA_HOME/Trash/files/memo two - 10:02 - 1 Mar 2026.wav"
wait_for '[ -f "$trashed" ]' || fail "the erased memo is not in the trash"
wait_for 'has_row "Memo 2, memo three"' || { cat "$scratch/rows"; fail "the list does not follow the erase"; }

# Escape closes the list and nothing else; a later launch's --memos brings it back.
keys_to "$list" Escape
wait_for '[ -z "$(window_named "Parlotine memos")" ]' || fail "Escape did not close the list"
app_ended && fail "closing the list ended the program"
"$PARLOTINE" --memos || fail "parlotine --memos did not hand over"
wait_window "Parlotine memos" >/dev/null
close_window "$main"
expect_exit 0
echo "PASS"
