#!/usr/bin/env bash
# Record with the buttons, name the memo in the prompt, and find it on disk and in the index.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

start_app
feed_mic
press record
sleep 1.5
press stop
prompt=$(wait_window "Memo")
type_to "$prompt" "First memo"
keys_to "$prompt" Return
wait_for '[ "$(index_line 1)" = "First memo" ]' || fail "the memo's description is not in the index"
stop_mic
stamp='^[0-2][0-9]:[0-5][0-9] - [1-9][0-9]? [^ ]+ [0-9]{4}$'
[[ "$(index_line 2)" =~ $stamp ]] ||
  fail "date line \"$(index_line 2)\" is not a date stamp"
[ "$(index_line 3)" = "Empty recording slot" ] || fail "slot 2 is not empty"
info=$(sox --i "$data/memo1.wav") || fail "memo1.wav is not a wave file sox reads"
grep -q 'Channels *: 1' <<<"$info" && grep -q 'Sample Rate *: 22050' <<<"$info" &&
  grep -q 'Precision *: 8-bit' <<<"$info" || fail "memo1.wav has the wrong format: $info"
samples=$(soxi -s "$data/memo1.wav")
((samples > 11025)) || fail "memo1.wav holds only $samples samples"

# The close box during a recording stores it without asking.
feed_mic
press record
sleep 1
close_window "$main"
expect_exit 0
stop_mic
[ "$(index_line 3)" = "Untitled memo " ] || fail "the recording under way was not stored on close"
[ -f "$data/memo2.wav" ] || fail "no memo2.wav"
echo "PASS"
