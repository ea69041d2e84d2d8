#!/usr/bin/env bash
# bench: parallel
# CPU time while playing on PipeWire: the real program (through pipewire-pulse) against pw-play,
# playing the same memo over the same 60 s, both at once; with the window minimized, then shown.
desktop_options=--pipewire
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

for window in minimized shown; do
  cpu_while_playing "${PARLOTINE_BENCH_CPU_SECONDS:-60}" 1.2 pw-play "$window" pw-play
done
