#!/usr/bin/env bash
# Erase the memo of slot 2 of three, then Ctrl+Z: it is back in slot 2 with its description, date
# and sound, memo 3 moved up again, and the desktop's trash holds nothing of it, as gio and
# trash-cli list it.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

mkdir -p "$data"
names=(one two three)
: >"$data/DPHONE.DAT"
for n in 1 2 3; do
  make_memo "$data/memo$n.wav" "0.$n"
  printf 'memo %s\r\n10:0%s - 1 Mar 2026\r\n' "${names[n - 1]}" "$n" >>"$data/DPHONE.DAT"
done
for n in $(seq 4 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
index=$(md5sum <"$data/DPHONE.DAT")
sum2=$(md5sum <"$data/memo2.wav") sum3=$(md5sum <"$data/memo3.wav")
tool() { dbus-run-session -- "$@" 2>/dev/null; }

start_app
press next
press erase
trashed="$XDG_DATA_HOME/Trash/files/memo two - 10:02 - 1 Mar 2026.wav"
wait_for '[ -f "$trashed" ]' || fail "the erased memo is not in the trash"
wait_for '[ "$(index_line 3)" = "memo three" ]' || fail "memo three did not move down"
keys_to "$main" ctrl+z
wait_for '[ "$(md5sum <"$data/DPHONE.DAT")" = "$index" ]' ||
  fail "the index is not as before the erase: slot 2 \"$(index_line 3)\", $(index_line 4)"
[ "$(md5sum <"$data/memo2.wav")" = "$sum2" ] || fail "memo2.wav is not the erased memo"
[ "$(md5sum <"$data/memo3.wav")" = "$sum3" ] || fail "memo3.wav is not memo three"
[ ! -e "$trashed" ] || fail "the memo is still in the trash"
[ -z "$(ls -A "$XDG_DATA_HOME/Trash/info")" ] || fail "an entry is left: $(ls -A "$XDG_DATA_HOME/Trash/info")"
listed=$(tool gio trash --list) || true
[ -z "$listed" ] || fail "gio lists: $listed"
listed=$(tool trash-list) || true
[ -z "$listed" ] || fail "trash-list lists: $listed"
for file in "$data"/.[!.]*; do
  [ -e "$file" ] || continue
  [ "${file##*/}" = .parlotine.lock ] || fail "left in the data folder: ${file##*/}"
done
# Undone once: a second Ctrl+Z changes nothing.
keys_to "$main" ctrl+z
[ "$(md5sum <"$data/DPHONE.DAT")" = "$index" ] || fail "a second Ctrl+Z changed the index"
# The memo back plays: the window shows slot 2 with it.
press play
wait_for '[ -n "$(window_named Information)" ]' 1 && fail "play found no memo in slot 2"
close_window "$main"
expect_exit 0
echo "PASS"
