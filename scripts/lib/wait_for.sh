# shellcheck shell=bash
# Polls a shell condition for up to $2 seconds (default 10); shared by the end-to-end tests and
# the benchmarks that drive the real program.
wait_for() {
  local cond=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    eval "$cond" && return 0
    sleep 0.05
  done
  return 1
}
