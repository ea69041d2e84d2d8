#!/usr/bin/env bash
# The stop of a long recording against a short one, at the media device (stop_timer).
desktop_options="--no-tray --no-wm"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
exec "$helpers/stop_timer"
