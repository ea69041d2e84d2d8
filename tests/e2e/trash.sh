#!/usr/bin/env bash
# Erase a memo, restore it from the desktop's trash with gio and then with trash-cli while the
# program runs: each time it is back in the program at once, with its description and date; a
# wave file copied in is taken too. The trash's library is loaded at the first erase, not at
# start-up.
. "$(dirname "$0")/lib.sh"

mkdir -p "$data"
names=(one two three)
: >"$data/DPHONE.DAT"
for n in 1 2 3; do
  make_memo "$data/memo$n.wav" "0.$n"
  printf 'memo %s%%#\r\n10:0%s - 1 Mar 2026\r\n' "${names[n - 1]}" "$n" >>"$data/DPHONE.DAT"
done
for n in $(seq 4 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
sum2=$(md5sum <"$data/memo2.wav")
# The desktop's tools, with a session bus of their own that has this test's home.
tool() { dbus-run-session -- "$@" 2>/dev/null; }

start_app
grep -q libgio "/proc/$app_pid/maps" && fail "GIO is loaded at start-up"
press next
press erase
wait_for '[ "$(index_line 3)" = "memo three%#" ]' || fail "slot 2 does not show memo three"
# shellcheck disable=SC2034 # read by the conditions that wait_for evaluates
trashed="$XDG_DATA_HOME/Trash/files/memo two%# - 10:02 - 1 Mar 2026.wav"
wait_for '[ -f "$trashed" ]' || fail "the erased memo is not in the trash"
grep -q libgio "/proc/$app_pid/maps" || fail "GIO is not loaded by the erase"

# Restored, it comes back into the first free slot, here 3, under its name and date, and the
# program says so.
restored_as() {
  wait_for '[ "$(index_line 5)" = "memo two%#" ]' || fail "$1: the restored memo is not in slot 3"
  [ "$(index_line 6)" = "10:02 - 1 Mar 2026" ] || fail "$1: slot 3 has the date $(index_line 6)"
  [ "$(md5sum <"$data/memo3.wav")" = "$sum2" ] || fail "$1: memo3.wav is not the restored memo"
  box=$(wait_window Information) || fail "$1: no box says where the memo went"
  close_window "$box"
}
uri=$(tool gio trash --list | cut -f1 | head -n 1)
[ -n "$uri" ] || fail "gio lists nothing in the trash"
tool gio trash --restore "$uri"
restored_as "gio trash --restore"

# Again, with trash-cli.
press next
press erase
wait_for '[ -f "$trashed" ]' || fail "the memo erased again is not in the trash"
(cd "$data" && echo 0 | tool trash-restore "$data" >/dev/null)
restored_as "trash-restore"

# A wave file copied in by the user, its name there before its content: taken once it is whole.
: >"$data/walk in the park.wav"
sleep 1
make_memo "$scratch/walk.wav" 0.4
cat "$scratch/walk.wav" >>"$data/walk in the park.wav"
wait_for '[ "$(index_line 7)" = "walk in the park" ]' || fail "the copied wave file is not in slot 4"
cmp -s "$data/memo4.wav" "$scratch/walk.wav" || fail "memo4.wav is not the copied wave file"
close_window "$(wait_window Information)"

[ "$(stray_count 4)" = 0 ] || fail "stray files left: $(ls -A "$data")"
close_window "$main"
expect_exit 0
echo "PASS"
