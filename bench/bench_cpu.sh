#!/usr/bin/env bash
# bench: parallel
# CPU time while recording on PulseAudio: the real program against parecord, recording the same
# paced microphone in the same format (u8 mono 22050 Hz) over the same 60 s, both at once; with
# the window minimized, then shown.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

for window in minimized shown; do
  cpu_while_recording "${PARLOTINE_BENCH_CPU_SECONDS:-60}" 1.2 parecord "$window" \
    parecord --format=u8 --rate=22050 --channels=1
done
