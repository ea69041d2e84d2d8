#!/usr/bin/env bash
# The hotkey's latency, from the key press to the first recorded sample (hotkey_latency).
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
PARLOTINE="$program" exec "$helpers/hotkey_latency"
