#!/usr/bin/env bash
# What the real Orca screen reader says, driven by keys alone: a step to a slot, a recording with
# its slot, stopped and named, an erase with its undo, a message box, each spoken once, and a
# selected text read whole; the speech is read back from speech-dispatcher's log.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=lib_orca.sh
. "$(dirname "$0")/lib_orca.sh"

# Slots 1 to 98 hold memos: the recording goes to the last slot, and the next one finds none free.
mkdir -p "$data"
: >"$data/DPHONE.DAT"
make_memo "$data/memo1.wav" 1
make_memo "$data/memo2.wav" 7
printf 'Shopping list\r\n09:12 - 14 Dec 2026\r\nCar service\r\n23:03 - 2 Jan 2027\r\n' >>"$data/DPHONE.DAT"
for n in $(seq 3 98); do
  cp "$data/memo1.wav" "$data/memo$n.wav"
  printf 'memo %s\r\n10:00 - 1 Mar 2026\r\n' "$n" >>"$data/DPHONE.DAT"
done
printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"

start_accessibility_bus
start_orca
said "Screen reader on" 60
start_app
said "Parlotine V1.20" 60

keys_to "$main" Right
said "Slot 2, Car service, recorded 23:03 - 2 Jan 2027, 7 seconds"

feed_mic
keys_to "$main" r
said "Recording started in slot 99"
wait_for recording_has_samples 30 || fail "the recording receives no samples"
keys_to "$main" s
said "Recording stopped"
prompt=$(wait_window Memo 30)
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

# Every slot holds a memo now: record says so in a message box, which Orca reads out.
keys_to "$main" r
box=$(wait_window Information 30)
said "Only 99 entries allowed"
keys_to "$box" Return
wait_for '[ -z "$(window_named Information)" ]' 30 || fail "the message box did not close"

# The description to change comes selected, and is read whole as the focus comes to it.
keys_to "$main" F2
said "to text. Call the bank selected"
# Each was said once, however long the run took.
spoken_from=0
whole=$(spoken_since_mark)
for sentence in "Slot 2, Car service" "Recording started in slot 99" "Recording stopped" \
  'Memo stored as "Call the bank"' "Memo 99 erased. Ctrl+Z undoes it." "Memo 99 is back" \
  "Only 99 entries allowed"; do
  count=$(grep -oF -- "$sentence" <<<"$whole" | wc -l)
  [ "$count" = 1 ] || { cat "$speech_log" >&2; fail "Orca said \"$sentence\" $count times"; }
done
echo "PASS"
