#!/usr/bin/env bash
# A click on record to the first samples in the recording file on PipeWire (pipewire-pulse),
# against pw-record's start to its first data from the same source (start_latency
# record-pipewire).
desktop_options="--no-tray --pipewire"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
PARLOTINE="$program" exec "$helpers/start_latency" record-pipewire
