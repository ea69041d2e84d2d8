# shellcheck shell=bash
# Fails with a clear message when the build folder $1 cannot be written, as when an earlier run
# as root left it behind in a user's clone; CMake's own failure would not say why.
check_build_dir() {
  local build=$1 script=$2
  [ -e "$build" ] || return 0
  if [ ! -w "$build" ] || [ -n "$(find "$build" -maxdepth 1 ! -writable -print -quit 2>/dev/null)" ]; then
    echo "$script: $build belongs to $(stat -c %U "$build"), not to you (a run as root?):" \
      "remove it (sudo rm -rf '$build') and run again" >&2
    exit 1
  fi
}
