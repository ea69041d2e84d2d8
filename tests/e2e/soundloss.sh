#!/usr/bin/env bash
# The sound server going away under the real program (it is killed):
#   soundloss.sh playback    mid-playback the buttons return to idle and the error is shown;
#   soundloss.sh recording   mid-recording the window shows the recording stopped at once, the
#                            device's text is shown and what was recorded is stored as a memo.
# Each part needs a test desktop of its own, since it ends that desktop's sound server.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

part=${1:?usage: soundloss.sh playback|recording}
[ -n "${PULSE_SERVER:-}" ] || { echo "SKIP: no sound server (run inside scripts/with-test-desktop)"; exit 77; }
socket=${PULSE_SERVER#unix:}
# The server of this test desktop, found as the process that listens on its socket: PulseAudio,
# or PipeWire's pipewire-pulse.
listener() {
  local inode fd
  inode=$(awk -v path="$1" '$NF == path && $6 == "01" { print $7; exit }' /proc/net/unix)
  [ -n "$inode" ] || return 0
  for fd in /proc/[0-9]*/fd/*; do
    if [ "$(readlink "$fd" 2>/dev/null)" = "socket:[$inode]" ]; then
      fd=${fd#/proc/}
      echo "${fd%%/*}"
      return
    fi
  done
}
server=$(listener "$socket")
[ -n "$server" ] || fail "cannot find the sound server of $socket"
end_server() {
  kill -9 "$server"
  wait_for '! kill -0 "$server" 2>/dev/null' || fail "the sound server did not end"
}

mkdir -p "$data"
make_memo "$data/memo1.wav" 8
printf 'a long memo\r\n10:00 - 1 Mar 2026\r\n' >"$data/DPHONE.DAT"
for _ in $(seq 2 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
sum=$(md5sum <"$data/memo1.wav")
start_app

case $part in
  playback)
    press play
    sleep 0.5
    end_server
    box=$(wait_window Parlotine 15)
    keys_to "$box" Return
    wait_for '[ -z "$(window_named Parlotine)" ]' || fail "the error box stayed"
    # Record is enabled only in the idle row: with no server it says so in an error box.
    press record
    box=$(wait_window Parlotine 15) || fail "the record button is not enabled: not the idle row"
    keys_to "$box" Return
    ;;
  recording)
    feed_mic
    press record
    wait_for '[ -n "$(ls "$data"/.parlotine-recording-*.wav 2>/dev/null)" ]' ||
      fail "no recording file"
    sleep 1.5
    # The feeder first: writing into the pipe of a dead server would raise SIGPIPE.
    stop_mic
    end_server
    # The window shows the recording stopped by itself, at once: no stop is pressed.
    warning=$(wait_window Warning 15) || fail "the end of the recording was not shown"
    keys_to "$warning" Return
    prompt=$(wait_window Memo)
    type_to "$prompt" "cut short"
    keys_to "$prompt" Return
    wait_for '[ "$(index_line 3)" = "cut short" ]' || fail "the recording was not stored as memo 2"
    valid_wave "$data/memo2.wav" || fail "memo2.wav is not a valid wave file"
    samples=$(soxi -s "$data/memo2.wav")
    ((samples > 11025)) || fail "memo2.wav holds only $samples samples"
    ;;
esac
[ "$(md5sum <"$data/memo1.wav")" = "$sum" ] || fail "memo1.wav changed"
close_window "$main"
expect_exit 0
echo "PASS"
