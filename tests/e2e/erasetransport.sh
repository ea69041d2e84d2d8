#!/usr/bin/env bash
# Erase takes what the window shows: during a playback the play ends with it and the window is
# idle again (Space plays); during a recording the window shows the recording, whichever slot is
# stepped to, and erase, by its button or Delete, is off and moves nothing.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

mkdir -p "$data"
: >"$data/DPHONE.DAT"
# Memos long enough that a playback is still under way when erase is pressed.
for n in 1 2 3 4 5; do
  make_memo "$data/memo$n.wav" 30
  printf 'memo %s\r\n10:0%s - 1 Mar 2026\r\n' "$n" "$n" >>"$data/DPHONE.DAT"
done
for n in $(seq 6 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
win="Parlotine V1.20"

start_accessibility_bus
start_app
atspi enabled "$win" Erase yes

# Erase during a playback, then while it is paused: each time the window ends idle.
for how in playing paused; do
  press play
  atspi enabled "$win" Pause yes
  [ "$how" = playing ] || press pause
  press erase
  atspi status "Memo 1 erased. Ctrl+Z undoes it."
  atspi enabled "$win" Play yes
  atspi enabled "$win" Record yes
  atspi enabled "$win" Pause no
  atspi enabled "$win" Stop no
done
wait_for '[ "$(index_line 1)" = "memo 3" ] && [ "$(index_line 7)" = "Empty recording slot" ]' ||
  fail "the two memos played were not erased: $(index_line 1), $(index_line 7)"
# Space plays again, as in any idle window.
keys_to "$main" space
atspi enabled "$win" Pause yes
keys_to "$main" s
atspi enabled "$win" Play yes

# A recording: erase is off, by button and by Delete; stepping keeps the recording in sight.
sum1=$(md5sum <"$data/memo1.wav")
index=$(md5sum <"$data/DPHONE.DAT")
feed_mic
press record
atspi status "Recording started in slot 4"
atspi enabled "$win" Erase no
atspi name "$win" label "Slot 4"
press erase
keys_to "$main" Delete
press next
press next
press prev
atspi name "$win" label "Description: Untitled recording"
atspi name "$win" label "Slot 4"
[ "$(md5sum <"$data/memo1.wav")" = "$sum1" ] || fail "memo1.wav changed during the recording"
[ "$(md5sum <"$data/DPHONE.DAT")" = "$index" ] || fail "the index changed during the recording"
sleep 1
press stop
prompt=$(wait_window Memo)
type_to "$prompt" "spoken"
keys_to "$prompt" Return
stop_mic
wait_for '[ "$(index_line 7)" = "spoken" ]' || fail "the recording is not slot 4: $(index_line 7)"
[ "$(index_line 1)" = "memo 3" ] || fail "slot 1 is no longer memo 3: $(index_line 1)"
atspi enabled "$win" Erase yes
atspi name "$win" label "Description: spoken"
close_window "$main"
expect_exit 0
echo "PASS"
