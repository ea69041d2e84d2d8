#!/usr/bin/env bash
# Five memos; step to slot 3 with next and erase it: the later memos move down on disk.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

mkdir -p "$data"
names=(one two three four five)
: >"$data/DPHONE.DAT"
for n in 1 2 3 4 5; do
  make_memo "$data/memo$n.wav" "0.$n"
  printf 'memo %s\r\n10:0%s - 1 Mar 2026\r\n' "${names[n - 1]}" "$n" >>"$data/DPHONE.DAT"
done
for n in $(seq 6 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
sum4=$(md5sum <"$data/memo4.wav") sum5=$(md5sum <"$data/memo5.wav")

start_app
press next
press next
press erase
wait_for '[ "$(index_line 5)" = "memo four" ]' || fail "the index does not show memo four in slot 3"
[ "$(md5sum <"$data/memo3.wav")" = "$sum4" ] || fail "memo3.wav is not the old memo4.wav"
[ "$(md5sum <"$data/memo4.wav")" = "$sum5" ] || fail "memo4.wav is not the old memo5.wav"
[ ! -e "$data/memo5.wav" ] || fail "memo5.wav is still there"
[ "$(index_line 9)" = "Empty recording slot" ] && [ -z "$(index_line 10)" ] || fail "slot 5 is not empty"
# The erased memo goes to the desktop's trash, named by what it was, just after the index.
wait_for '[ "$(stray_count 4)" = 0 ]' || fail "stray files left: $(ls -A "$data")"
trashed="$XDG_DATA_HOME/Trash/files/memo three - 10:03 - 1 Mar 2026.wav"
wait_for '[ -f "$trashed" ]' || fail "the erased memo is not in the trash"
valid_wave "$trashed" || fail "the erased memo in the trash is no playable wave file"
# The shown memo plays: the play button works on what is now slot 3.
press play
wait_for '[ -n "$(window_named Information)" ]' 1 && fail "play found no memo in slot 3"
close_window "$main"
expect_exit 0
echo "PASS"
