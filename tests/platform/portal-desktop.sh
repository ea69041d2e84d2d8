#!/usr/bin/env bash
# Runs a test program inside a test desktop of its own whose session bus starts the real
# xdg-desktop-portal with our test backend as the desktop's global shortcuts:
#
#   portal-desktop.sh MODE PROGRAM [ARGS]      MODE as portal_backend.py takes it
#
# The program sees PARLOTINE_TEST_PORTAL_MODE, the mode, and PARLOTINE_TEST_PORTAL_LOG, the
# backend's log of what it was asked.
if [ -z "${PARLOTINE_PORTAL_DESKTOP:-}" ]; then
  exec "$(dirname "$0")/../../scripts/with-test-desktop" --no-tray --no-sound -- \
    env PARLOTINE_PORTAL_DESKTOP=1 "$0" "$@"
fi
set -euo pipefail
mode=$1
shift
scratch=$(mktemp -d /tmp/parlotine-portal.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=../e2e/lib_portal.sh
. "$(dirname "$0")/../e2e/lib_portal.sh"
use_test_portal "$mode"
export PARLOTINE_TEST_PORTAL_MODE=$mode PARLOTINE_TEST_PORTAL_LOG=$portal_log
"$@"
