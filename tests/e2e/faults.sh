#!/usr/bin/env bash
# The fault table end to end: each fault is put in place under the real program, which must
# show its box and lose no memo. Message texts cannot be read through X, so the boxes are known
# by their titles here; tests/app/FaultTableTest.cpp checks the texts. A fault that cannot be put
# in place here is passed over with a line "SKIPPED PART: ...", which scripts/test lists.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Two memos, the index and the template, afresh in the data directory ($1, default $data).
memos_in() {
  local dir=${1:-$data}
  mkdir -p "$dir"
  make_memo "$dir/memo1.wav" 0.1
  make_memo "$dir/memo2.wav" 0.2
  printf 'memo one\r\n10:01 - 1 Mar 2026\r\nmemo two\r\n10:02 - 1 Mar 2026\r\n' >"$dir/DPHONE.DAT"
  for _ in $(seq 3 99); do printf 'Empty recording slot\r\n\r\n' >>"$dir/DPHONE.DAT"; done
  printf 'RIFF2\0\0\0WAVEfmt \022\0\0\0\1\0\1\0"V\0\0"V\0\0\1\0\10\0(\0fact\4\0\0\0\0\0\0\0data\0\0\0\0' \
    >"$dir/blnk.wav"
  sums=$(md5sum <"$dir/memo1.wav")$(md5sum <"$dir/memo2.wav")
}
# Both memos' sounds are still in some file of the data directory, under whatever name.
nothing_lost() {
  local dir=${1:-$data} all
  all=$(find "$dir" -maxdepth 1 -type f -exec sh -c 'md5sum <"$1"' _ {} \; 2>/dev/null)
  for sum in ${sums//-/ }; do
    grep -q "$sum" <<<"$all" || fail "$row: a memo was lost"
  done
}
# Waits for a box with this title and answers it with Return.
answer() {
  local box
  box=$(wait_window "$1" 20) || fail "$row: no box \"$1\""
  keys_to "$box" Return
  wait_for '[ "$(window_named "$1")" != "$box" ]' || fail "$row: the box \"$1\" stayed"
}
finish() {
  close_window "$main"
  expect_exit 0
}
# Makes a path read-only, also for root (the immutable attribute); false when it cannot.
read_only() {
  if [ "$(id -u)" = 0 ]; then chattr +i "$1" 2>/dev/null; else chmod a-w "$1"; fi
}
writable() {
  if [ "$(id -u)" = 0 ]; then chattr -i "$1" 2>/dev/null || true; else chmod u+w "$1"; fi
}
# Whatever happens, nothing stays read-only or mounted for the clean-up.
full="$scratch/full"
cleanup_faults() {
  local status=$?
  writable "$data" 2>/dev/null || true
  writable "$settings" 2>/dev/null || true
  umount "$full" 2>/dev/null || true
  cleanup_e2e "$status"
}
trap cleanup_faults EXIT
fresh() {
  row=$1
  echo "fault: $row"
  rm -rf "$data" "$settings"
}
use_data_dir() {
  mkdir -p "$(dirname "$settings")"
  printf '[DIRECTORY]\r\nINSTALL=%s\r\n' "$1" >"$settings"
}

fresh "data directory missing"
use_data_dir "$scratch/missing"
launch_app
answer Parlotine
main=$(wait_window "Parlotine V1.20")
finish
[ ! -e "$scratch/missing" ] || fail "$row: the data directory was created"

fresh "data directory read-only"
memos_in
if read_only "$data"; then
  index=$(md5sum <"$data/DPHONE.DAT")
  launch_app
  answer Parlotine  # the data folder cannot be written to: one box at start-up
  main=$(wait_window "Parlotine V1.20")
  [ -z "$(window_named Parlotine)" ] || fail "$row: more than one box at start-up"
  feed_mic
  press record
  answer Parlotine  # the recording cannot start
  stop_mic
  double_click "$main" 60 73
  edit=$(wait_window "edit description")
  # The new description starts as the current one, selected: typing replaces it.
  type_to "$edit" "new name"
  click "$edit" 108 92
  answer Parlotine  # the index cannot be written
  finish
  writable "$data"
  [ "$(md5sum <"$data/DPHONE.DAT")" = "$index" ] || fail "$row: the index changed"
  nothing_lost
else
  echo "SKIPPED PART: $row: cannot make a folder read-only here"
fi

fresh "data directory full"
mkdir -p "$full"
if mount -t tmpfs -o size=96k tmpfs "$full" 2>/dev/null; then
  memos_in "$full"
  use_data_dir "$full"
  start_app
  feed_mic
  press record
  # The recording fills the disk and ends there; what it holds up to that point is kept.
  wait_for '[ "$(df --output=avail "$full" | tail -n 1 | tr -d " ")" = 0 ]' 20 ||
    fail "$row: the disk did not fill"
  sleep 0.5
  press stop
  answer Warning  # the recording could not be written on
  prompt=$(wait_window Memo)
  keys_to "$prompt" Return
  answer Parlotine  # the index cannot be written: Disk full
  stop_mic
  finish
  valid_wave "$full/memo3.wav" || fail "$row: memo3.wav is not a valid wave file"
  (($(soxi -s "$full/memo3.wav") > 11025)) || fail "$row: memo3.wav holds too little"
  nothing_lost "$full"
  umount "$full"
else
  echo "SKIPPED PART: $row: cannot mount a small file system here (not root)"
fi

fresh "index file replaced by a directory"
memos_in
rm "$data/DPHONE.DAT"
mkdir "$data/DPHONE.DAT"
launch_app
answer Parlotine
main=$(wait_window "Parlotine V1.20")
# Every memo now looks like a stray file of an empty slot; a recording must not delete one.
feed_mic
press record
sleep 1
press stop
keys_to "$(wait_window Memo)" Return
stop_mic
answer Parlotine  # the index cannot be written
finish
nothing_lost
valid_wave "$data/memo1.wav" || fail "$row: the new recording is not in memo1.wav"

fresh "blnk.wav a directory"
memos_in
rm "$data/blnk.wav"
mkdir "$data/blnk.wav"
launch_app
answer Parlotine  # the template cannot be made
main=$(wait_window "Parlotine V1.20")
press record
answer Parlotine  # the device cannot open it
finish
nothing_lost

fresh "a memo file deleted behind the program's back"
memos_in
start_app
rm "$data/memo1.wav"
press play
answer Information  # Unable to locate audio file
finish
sums=$(md5sum <"$data/memo2.wav")
nothing_lost

fresh "settings file read-only"
memos_in
mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=disabled\r\n' >"$settings"
if read_only "$settings"; then
  before=$(md5sum <"$settings")
  start_app
  press setup
  keys_to "$(wait_window "Parlotine setup")" Return
  answer Parlotine  # Unable to write to PARLOTINE.INI
  finish
  writable "$settings"
  [ "$(md5sum <"$settings")" = "$before" ] || fail "$row: the settings file changed"
  nothing_lost
else
  echo "SKIPPED PART: $row: cannot make a file read-only here"
fi

# A named pipe held the window in its open until someone wrote into it: now each is named in a
# box and the program goes on.
fresh "a named pipe in place of DPHONE.DAT, blnk.wav and PARLOTINE.INI"
memos_in
mkdir -p "$(dirname "$settings")"
for f in "$data/DPHONE.DAT" "$data/blnk.wav" "$settings"; do rm -f "$f"; mkfifo "$f"; done
launch_app
answer Information  # PARLOTINE.INI is a named pipe
answer Parlotine    # blnk.wav is a named pipe
answer Parlotine    # DPHONE.DAT is a named pipe
main=$(wait_window "Parlotine V1.20")
finish
for f in "$data/DPHONE.DAT" "$data/blnk.wav" "$settings"; do
  [ -p "$f" ] || fail "$row: $f was replaced"
done
nothing_lost
rm -f "$settings"

fresh "a named pipe in place of a memo file"
memos_in
rm "$data/memo2.wav"
mkfifo "$data/memo2.wav"
sums=$(md5sum <"$data/memo1.wav")
start_app
press next
press play
answer Parlotine  # memo2.wav is a named pipe
press erase
answer Parlotine  # nothing was erased
finish
[ -p "$data/memo2.wav" ] || fail "$row: the named pipe was moved"
nothing_lost

# Dotfile managers make the settings and the index links: a write goes to the target.
fresh "DPHONE.DAT and PARLOTINE.INI symbolic links"
memos_in
dotfiles="$scratch/dotfiles"
mkdir -p "$dotfiles" "$(dirname "$settings")"
mv "$data/DPHONE.DAT" "$dotfiles/DPHONE.DAT"
ln -s "$dotfiles/DPHONE.DAT" "$data/DPHONE.DAT"
printf '[SETUP]\r\nHOTKEY=F9\r\n' >"$dotfiles/PARLOTINE.INI"
ln -s ../../dotfiles/PARLOTINE.INI "$settings"
# shellcheck disable=SC2034 # read by the condition that wait_for evaluates
index_inode=$(stat -c %i "$dotfiles/DPHONE.DAT")
settings_inode=$(stat -c %i "$dotfiles/PARLOTINE.INI")
start_app
press setup
keys_to "$(wait_window "Parlotine setup")" Return
double_click "$main" 60 73
edit=$(wait_window "edit description")
click "$edit" 150 62
type_to "$edit" "new name"
click "$edit" 108 92
wait_for '! [ "$(stat -c %i "$dotfiles/DPHONE.DAT")" = "$index_inode" ]' ||
  fail "$row: the index's target was not written"
finish
[ -L "$data/DPHONE.DAT" ] && [ -L "$settings" ] || fail "$row: a link was replaced by a file"
[ "$(stat -c %i "$dotfiles/PARLOTINE.INI")" != "$settings_inode" ] ||
  fail "$row: the settings' target was not written"
grep -q "new name" "$dotfiles/DPHONE.DAT" || fail "$row: the description is not in the target"
grep -q "HOTKEY=F9" "$dotfiles/PARLOTINE.INI" || fail "$row: the settings' target lost its hotkey"
nothing_lost
rm -f "$settings"

# A link named like a left-over recording once had a wave header written into its target.
fresh "a link under a left-over recording's name"
memos_in
printf 'not a recording, and not ours%.0s' $(seq 10) >"$scratch/victim"
victim=$(md5sum <"$scratch/victim")
ln -s "$scratch/victim" "$data/.parlotine-recording-1700000000-abcdef.wav"
launch_app
answer Information  # left as it is
main=$(wait_window "Parlotine V1.20")
finish
[ "$(md5sum <"$scratch/victim")" = "$victim" ] || fail "$row: the link's target was written"
[ -L "$data/.parlotine-recording-1700000000-abcdef.wav" ] || fail "$row: the link was moved"
[ ! -e "$data/memo3.wav" ] || fail "$row: the link was stored as a memo"
nothing_lost

fresh "a damaged index file and the residue of a killed write"
memos_in
printf 'memo one\r\n10:01 - 1 Mar 2026\r\nmemo two\r\n10:02 - 1 Mar 2026\r\n' >"$data/DPHONE.DAT"
damaged=$(md5sum <"$data/DPHONE.DAT")
printf 'half an index' >"$data/.DPHONE.DAT.aB3dE6"
launch_app
answer Information  # the original is kept
main=$(wait_window "Parlotine V1.20")
finish
kept=$(find "$data" -maxdepth 1 -name 'DPHONE.DAT damaged *' | head -n 1)
[ -n "$kept" ] && [ "$(md5sum <"$kept")" = "$damaged" ] || fail "$row: the damaged index was not kept"
[ "$(wc -l <"$data/DPHONE.DAT")" = 198 ] || fail "$row: the index was not written whole"
[ "$(index_line 3)" = "memo two" ] || fail "$row: the memos were not kept in the index"
[ ! -e "$data/.DPHONE.DAT.aB3dE6" ] || fail "$row: the residue stayed"
nothing_lost

fresh "no sound server at start-up"
memos_in
# Every entry, the hidden ones too: the lock file is one.
everything() { (cd "$data" && ls -A && find . -type f -exec md5sum {} + | sort); }
all=$(everything)
PULSE_SERVER="unix:$scratch/no-server.sock" launch_app
answer "Application Error"
expect_exit 1
[ "$(everything)" = "$all" ] || fail "$row: a file was written: $(ls -A "$data")"
echo "PASS"
