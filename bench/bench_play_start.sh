#!/usr/bin/env bash
# A click on play to the first sound at the speaker, against paplay of the same memo
# (start_latency play).
desktop_options="--no-tray"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
PARLOTINE="$program" exec "$helpers/start_latency" play
