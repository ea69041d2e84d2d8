#!/usr/bin/env bash
# A later launch's `parlotine --toggle-recording` to the first samples in the recording file,
# against a `gdbus call` of the same action (start_latency toggle).
desktop_options="--no-tray"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
PARLOTINE="$program" exec "$helpers/start_latency" toggle
