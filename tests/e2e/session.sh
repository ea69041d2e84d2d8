#!/usr/bin/env bash
# The desktop session ends under the program (SIGTERM, as at logout or shutdown): a recording
# under way is stored as the close box stores it, the index is written, and the program ends with
# status 0; also while the description prompt waits.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# A recording under way.
start_app
feed_mic
press record
wait_for '[ -n "$(ls "$data"/.parlotine-recording-*.wav 2>/dev/null)" ]' || fail "no recording file"
sleep 1
kill -TERM "$app_pid"
expect_exit 0
stop_mic
[ "$(index_line 1)" = "Untitled memo " ] || fail "the recording under way was not stored"
valid_wave "$data/memo1.wav" || fail "memo1.wav is not a valid wave file"
[ -z "$(ls "$data"/.parlotine-recording-*.wav 2>/dev/null)" ] || fail "a recording file is left"

# The description prompt waiting for a name.
start_app
feed_mic
press record
sleep 1
press stop
wait_window Memo >/dev/null || fail "no prompt"
kill -TERM "$app_pid"
expect_exit 0
stop_mic
[ "$(index_line 3)" = "Untitled memo " ] || fail "the memo named in the prompt was not stored"
valid_wave "$data/memo2.wav" || fail "memo2.wav is not a valid wave file"
echo "PASS"
