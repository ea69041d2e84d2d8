#!/usr/bin/env bash
# bench: parallel
# CPU time while recording on PipeWire (pipewire-pulse): the real program against parecord
# asking for 100 ms of latency, the most sound a memo recorder may keep waiting in memory; the
# same paced microphone and format, over the same 60 s, both at once; with the window minimized,
# then shown.
desktop_options=--pipewire
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

for window in minimized shown; do
  cpu_while_recording "${PARLOTINE_BENCH_CPU_SECONDS:-60}" 1.2 "parecord --latency-msec=100" \
    "$window" parecord --latency-msec=100 --format=u8 --rate=22050 --channels=1
done
