#!/usr/bin/env bash
# bench: parallel
# Memory while recording stays flat: the resident memory of the real program, recording from a
# microphone fed at the pace of real time, grows by less than 256 KiB from 5 s into the recording
# to 10 minutes after that. The peer is the same figure for a second instance of the program, idle
# with its window open, over the same 10 minutes on the same desktop: what growth there is without
# a recording. PARLOTINE_BENCH_MEMORY_SECONDS shortens the run, for a quick look.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

limit=256  # KiB
seconds=${PARLOTINE_BENCH_MEMORY_SECONDS:-600}
start_listener
start_feeder
start_parlotine recording F5
recording=$started
start_parlotine idle
idle=$started
wait_shown "$recording"
wait_shown "$idle"
sleep 2

xdotool key F5
sleep 5
rec0=$(rss_kib "$recording") idle0=$(rss_kib "$idle")
sleep "$seconds"
rec1=$(rss_kib "$recording") idle1=$(rss_kib "$idle")
xdotool key F5

memo="$scratch/recording/data/parlotine/memo1.wav"
wait_for '[ -f "$memo" ]' 10 || fail "the recording was not stored"
samples=$(wave_samples "$memo")
# All of that sound or near it, or the program was not recording all along.
((samples > (seconds + 4) * 22050)) ||
  fail "the memo holds $samples samples, not $((seconds + 5)) s of sound"

growth=$((rec1 - rec0)) idle_growth=$((idle1 - idle0))
echo "memory: recording instance $rec0 -> $rec1 KiB, idle instance $idle0 -> $idle1 KiB;" \
  "the memo holds $samples samples ($(fmt "$(calc "$samples / 22050")" %.1f) s)"
row "RSS growth over $seconds s of recording" "$(printf '%+d KiB' "$growth")" \
  "$(printf '%+d KiB idle' "$idle_growth")" "-" "< $limit KiB" "$(verdict "$growth" "$limit" "<")"
