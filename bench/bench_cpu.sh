#!/usr/bin/env bash
# bench: parallel
# CPU time while recording: the real program recording from the microphone (started with its
# hotkey) against parecord recording the same source in the same format (u8 mono 22050 Hz) over
# the same 60 s, both at once on one desktop, the microphone fed at the pace of real time. The
# figure is the run time of every thread from /proc/PID/task/*/schedstat over those 60 s: in
# nanoseconds, where the clock ticks of /proc/PID/stat would be a tenth of the figure itself.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

seconds=60
goal=1.2
start_feeder
start_parlotine recording F5
app=$started
wait_shown "$app"
sleep 2

parecord -d test_mic --format=u8 --rate=22050 --channels=1 "$scratch/parecord.wav" \
  >"$scratch/parecord.log" 2>&1 &
peer=$!
pids+=("$peer")
xdotool key F5
sleep 3  # both streams running
app0=$(run_ns "$app") peer0=$(run_ns "$peer")
sleep "$seconds"
app1=$(run_ns "$app") peer1=$(run_ns "$peer")
xdotool key F5
kill -INT "$peer"
wait "$peer" || true

memo="$scratch/recording/data/parlotine/memo1.wav"
wait_for '[ -f "$memo" ]' 10 || fail "the recording was not stored"
samples=$(wave_samples "$memo") peer_samples=$(wave_samples "$scratch/parecord.wav")
((samples > (seconds + 2) * 22050)) || fail "the memo holds only $samples samples"
((peer_samples > (seconds + 2) * 22050)) || fail "parecord recorded only $peer_samples samples"

app_ms=$(calc "($app1 - $app0) / 1e6") peer_ms=$(calc "($peer1 - $peer0) / 1e6")
ratio=$(calc "$app_ms / ($peer_ms > 0 ? $peer_ms : 1)")
echo "cpu: over $seconds s of recording: Parlotine $app_ms ms, parecord $peer_ms ms;" \
  "the memo holds $samples samples, parecord's file $peer_samples"
row "CPU time recording ${seconds} s, vs parecord" "$(fmt "$app_ms" '%.0f ms')" \
  "$(fmt "$peer_ms" '%.0f ms')" "$(fmt "$ratio" %.2f)" "<= $goal" "$(verdict "$ratio" "$goal")"
