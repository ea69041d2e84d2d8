#!/usr/bin/env bash
# Through the accessibility bus alone, as a screen reader's user: the main window's controls are
# listed with their names and roles, and record, stop and the prompt's OK store a named memo.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

start_accessibility_bus
start_app
atspi list >"$scratch/controls" || { cat "$scratch/controls"; fail "the window's controls are not listed"; }
cat "$scratch/controls"
for row in "push button	Play" "push button	Pause" "push button	Stop" "push button	Record" \
  "push button	Exit" "push button	Erase" "push button	Next slot" "push button	Previous slot" \
  "push button	Setup" "push button	Find" "label	Slot 1" \
  "label	Description: Empty recording slot" "label	Not recorded"; do
  grep -qxF "$row" "$scratch/controls" || fail "no control \"$row\" (role, name)"
done

feed_mic
atspi press "Parlotine V1.20" Record
atspi status "Recording started in slot 1"
atspi name "Parlotine V1.20" label "Description: Untitled recording"
sleep 1.5
atspi press "Parlotine V1.20" Stop
atspi status "Recording stopped"
atspi type Memo "Call the bank"
atspi press Memo OK
wait_for '[ "$(index_line 1)" = "Call the bank" ]' || fail "the memo's description is not in the index"
stop_mic
atspi status 'Memo stored as "Call the bank"'
atspi name "Parlotine V1.20" label "Description: Call the bank"
atspi name "Parlotine V1.20" label "Recorded $(index_line 2)"
atspi name "Parlotine V1.20" label "Slot 1"
valid_wave "$data/memo1.wav" || fail "memo1.wav is no memo"
samples=$(soxi -s "$data/memo1.wav")
((samples > 11025)) || fail "memo1.wav holds only $samples samples"

# Erase is announced with its undo, and the undo too.
atspi press "Parlotine V1.20" Erase
atspi status "Memo 1 erased. Ctrl+Z undoes it."
keys_to "$main" ctrl+z
atspi status "Memo 1 is back"
echo "PASS"
