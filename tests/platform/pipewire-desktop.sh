#!/usr/bin/env bash
# Runs a device test program inside a test desktop of its own whose sound server is PipeWire
# (scripts/with-test-desktop --pipewire). Only the listing of its tests, at build time, runs
# without one: the build must not need a sound server.
case " $* " in
  *" --gtest_list_tests "*) exec "$@" ;;
esac
exec "$(dirname "$0")/../../scripts/with-test-desktop" --pipewire --no-tray --no-wm -- "$@"
