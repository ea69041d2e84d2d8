#!/usr/bin/env bash
# What the real Orca screen reader says, driven by keys alone: setup opened on its hotkey box,
# read by its label and value; a step to a slot; play, pause, go on and stop; exit's question,
# answered No; a plain box; the hotkey's recording while another program is in front; a recording
# with its slot, stopped and named; an erase with its undo, and again with the trash refusing and
# its warning; an information box: each spoken once. And a selected text read whole. The speech is
# read back from speech-dispatcher's log.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=lib_orca.sh
. "$(dirname "$0")/lib_orca.sh"

# Slots 1 to 97 hold memos: the hotkey's recording goes to slot 98, the next one to the last slot,
# and the one after that finds none free.
mkdir -p "$data"
: >"$data/DPHONE.DAT"
make_memo "$data/memo1.wav" 1
make_memo "$data/memo2.wav" 7
printf 'Shopping list\r\n09:12 - 14 Dec 2026\r\nCar service\r\n23:03 - 2 Jan 2027\r\n' >>"$data/DPHONE.DAT"
for n in $(seq 3 97); do
  cp "$data/memo1.wav" "$data/memo$n.wav"
  printf 'memo %s\r\n10:00 - 1 Mar 2026\r\n' "$n" >>"$data/DPHONE.DAT"
done
printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"
printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"
mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"

# The recording under way has written more than $1 bytes of its file.
recorded_bytes_over() {
  local file
  for file in "$data"/.parlotine-recording-*.wav; do
    [ -f "$file" ] && [ "$(stat -c %s "$file")" -gt "$1" ] && return 0
  done
  return 1
}

start_accessibility_bus
start_orca
said "Screen reader on" 60
start_app
said "Parlotine V1.20" 60

# Ctrl+, opens setup in its hotkey box, which Orca names by the label before it, with the key set.
keys_to "$main" ctrl+comma
setup=$(wait_window "Parlotine setup" 30)
said "select function key to start and stop recording editable combo box. F5"
keys_to "$setup" Escape
wait_for '[ -z "$(window_named "Parlotine setup")" ]' 30 || fail "Escape did not close setup"
said "Parlotine V1.20 frame"

keys_to "$main" Right
said "Slot 2, Car service, recorded 23:03 - 2 Jan 2027, 7 seconds"
keys_to "$main" space
said "Playing memo 2"
keys_to "$main" space
said "Paused"
keys_to "$main" space
said "Playing on"
keys_to "$main" s
said "Playback ended"

# Ctrl+Q asks before it ends anything; Orca reads the question and the button it starts on. No
# (Escape) leaves the program running.
keys_to "$main" ctrl+q
box=$(wait_window Confirm 30)
said "Confirm. Exit now? Yes push button"
keys_to "$box" Escape
wait_for '[ -z "$(window_named Confirm)" ]' 30 || fail "No did not close the question"
app_ended && fail "No to \"Exit now?\" ended the program"
said "Parlotine V1.20 frame"

# A search for nothing is answered by a plain box, read as the others; Escape closes the search.
keys_to "$main" ctrl+f
search=$(wait_window search 30)
keys_to "$search" Return
box=$(wait_window Parlotine 30)
said "enter search text"
keys_to "$box" Return
wait_for '[ -z "$(window_named Parlotine)" ]' 30 || fail "the plain box did not close"
keys_to "$search" Escape
wait_for '[ -z "$(window_named search)" ]' 30 || fail "Escape did not close the search"
said "Parlotine V1.20 frame"

# The hotkey records while another program is in front, and the memo is stored without a prompt.
other_window
feed_mic
xdotool key F5
said "Recording started in slot 98"
# Half a second of sound: a quick memo shorter than a key's bounce is dropped.
wait_for 'recorded_bytes_over 11025' 30 || fail "the recording receives no samples"
xdotool key F5
said 'Memo stored as "untitled quickMemo"'

keys_to "$main" r
said "Recording started in slot 99"
wait_for recording_has_samples 30 || fail "the recording receives no samples"
keys_to "$main" s
said "Recording stopped"
prompt=$(wait_window Memo 30)
# The prompt raises and activates itself (trayprompt.sh proves it); here it is what Orca says of
# it that counts, so a desktop slow to hand it the focus is not taken for Orca's silence.
wait_for "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $prompt ]" 30 ||
  xdotool windowactivate --sync "$prompt"
said "Enter a description for this memo"
type_to "$prompt" "Call the bank"
keys_to "$prompt" Return
said 'Memo stored as "Call the bank"'
stop_mic
wait_for '[ "$(index_line 197)" = "Call the bank" ]' 30 || fail "the memo's name is not in the index"

keys_to "$main" Delete
said "Memo 99 erased. Ctrl+Z undoes it."
keys_to "$main" ctrl+z
said "Memo 99 is back"

# A trash that refuses the memo: it is kept in "Erased memos", still taken back by Ctrl+Z, and a
# warning says where it is.
rm -rf "$XDG_DATA_HOME/Trash"
: >"$XDG_DATA_HOME/Trash"
keys_to "$main" Delete
said "Memo 99 erased. Ctrl+Z undoes it."
box=$(wait_window Warning 30)
said "Warning. The trash did not take the erased memo"
keys_to "$box" Return
wait_for '[ -z "$(window_named Warning)" ]' 30 || fail "the warning did not close"
keys_to "$main" ctrl+z
said "Memo 99 is back"

# Every slot holds a memo now: record says so in a message box, which Orca reads out.
keys_to "$main" r
box=$(wait_window Information 30)
said "Only 99 entries allowed"
keys_to "$box" Return
wait_for '[ -z "$(window_named Information)" ]' 30 || fail "the message box did not close"

# The description to change comes selected, and is read whole as the focus comes to it.
keys_to "$main" F2
said "to text. Call the bank selected"

# Each was said as often as it happened, however long the run took.
spoken_from=0
whole=$(spoken_since_mark)
while IFS='|' read -r times sentence; do
  count=$(grep -oF -- "$sentence" <<<"$whole" | wc -l)
  [ "$count" = "$times" ] ||
    { cat "$speech_log" >&2; fail "Orca said \"$sentence\" $count times, not $times"; }
done <<'EOF'
1|select function key to start and stop recording
1|Exit now?
1|enter search text
1|Slot 2, Car service
1|Playing memo 2
1|Paused
1|Playing on
1|Playback ended
1|Recording started in slot 98
1|Memo stored as "untitled quickMemo"
1|Recording started in slot 99
2|Recording stopped
1|Memo stored as "Call the bank"
2|Memo 99 erased. Ctrl+Z undoes it.
2|Memo 99 is back
1|The trash did not take the erased memo
1|Only 99 entries allowed
EOF
echo "PASS"
