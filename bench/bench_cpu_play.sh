#!/usr/bin/env bash
# bench: parallel
# CPU time while playing on PulseAudio: the real program against paplay, playing the same memo
# over the same 60 s, both at once; with the window minimized, then shown.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

for window in minimized shown; do
  cpu_while_playing "${PARLOTINE_BENCH_CPU_SECONDS:-60}" 1.2 paplay "$window" paplay
done
