#!/usr/bin/env bash
# bench: parallel
# Idle cost: the real program with a hotkey set and its window open, and another with no hotkey,
# doing nothing for 60 s, against a minimal Qt Widgets program that only shows a window, over the same minute on the
# same desktop. Context switches are the voluntary and involuntary ones of every thread
# (/proc/PID/task/*/status); CPU time is the run time of every thread (/proc/PID/task/*/schedstat,
# in ns: utime + stime of /proc/PID/stat count in 10 ms ticks, too coarse for 0.1%; they are
# printed too).
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

seconds=60
max_switches=0    # per second, with a hotkey set: nothing polls it
max_cpu=0.1       # per cent of one core
started_at=$SECONDS
start_parlotine idle F5
app=$started
start_parlotine idle-no-hotkey
nokey=$started
start_minimal minimal
peer=$started
wait_shown "$app"
wait_shown "$nokey"
wait_shown "$peer"
# Idle from the end of start-up: the main thread wakes once about 30 s after the start (the
# length of libpulse's reply timeout, armed for the sound device's first requests), then never.
settle=$((35 - (SECONDS - started_at)))
[ "$settle" -gt 0 ] && sleep "$settle"

nokey_cs0=$(context_switches "$nokey")
app_cs0=$(context_switches "$app") peer_cs0=$(context_switches "$peer")
app_cpu0=$(cpu_ticks "$app") peer_cpu0=$(cpu_ticks "$peer")
app_ns0=$(run_ns "$app") peer_ns0=$(run_ns "$peer")
app_threads=$(ls "/proc/$app/task") peer_threads=$(ls "/proc/$peer/task")
# Each thread's switches, to tell which of them woke.
per_thread() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "$(basename "$task") $(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status") $(cat "$task/comm")"
  done
}
# shellcheck disable=SC2034 # read through ${!before} and ${!after} below
app_each0=$(per_thread "$app") nokey_each0=$(per_thread "$nokey")
sleep "$seconds"
# shellcheck disable=SC2034
app_each1=$(per_thread "$app") nokey_each1=$(per_thread "$nokey")
nokey_cs1=$(context_switches "$nokey")
app_cs1=$(context_switches "$app") peer_cs1=$(context_switches "$peer")
app_cpu1=$(cpu_ticks "$app") peer_cpu1=$(cpu_ticks "$peer")
app_ns1=$(run_ns "$app") peer_ns1=$(run_ns "$peer")
# schedstat counts live threads only: the figures hold if no thread came or went meanwhile.
if [ "$(ls "/proc/$app/task")" != "$app_threads" ] || [ "$(ls "/proc/$peer/task")" != "$peer_threads" ]; then
  fail "threads came or went during the measurement"
fi

nokey_cs=$(calc "($nokey_cs1 - $nokey_cs0) / $seconds")
app_cs=$(calc "($app_cs1 - $app_cs0) / $seconds") peer_cs=$(calc "($peer_cs1 - $peer_cs0) / $seconds")
# CPU from schedstat: a clock tick of stat (10 ms) is a sixth of the whole allowance of 60 ms.
app_pct=$(calc "($app_ns1 - $app_ns0) / 1e7 / $seconds")
peer_pct=$(calc "($peer_ns1 - $peer_ns0) / 1e7 / $seconds")
echo "idle: over $seconds s: Parlotine ($(thread_count "$app") threads)" \
  "$((app_cs1 - app_cs0)) context switches, $((app_cpu1 - app_cpu0)) ticks of CPU;" \
  "minimal program ($(thread_count "$peer") threads) $((peer_cs1 - peer_cs0)) switches," \
  "$((peer_cpu1 - peer_cpu0)) ticks (a tick is $((1000 / hz)) ms)"
echo "idle: CPU time of the live threads (schedstat, to the nanosecond):" \
  "Parlotine $(calc "($app_ns1 - $app_ns0) / 1e6") ms, minimal $(calc "($peer_ns1 - $peer_ns0) / 1e6") ms"
for who in app nokey; do
  before="${who}_each0" after="${who}_each1"
  join <(echo "${!before}") <(echo "${!after}") |
    awk -v who="$who" '{ print "idle:   " (who == "app" ? "hotkey set" : "no hotkey") ", thread " $3 ": " $4 - $2 " switches in the minute" }'
done
# Against a peer that does nothing at all the ratio says nothing; the goals are absolute.
ratio_of() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
row "idle context switches, hotkey set" "$(fmt "$app_cs" '%.2f/s')" \
  "$(fmt "$peer_cs" '%.2f/s minimal')" "$(ratio_of "$app_cs" "$peer_cs")" "$max_switches/s" \
  "$(verdict "$app_cs" "$max_switches")"
row "idle CPU, hotkey set (% of a core)" "$(fmt "$app_pct" '%.3f%%')" \
  "$(fmt "$peer_pct" '%.3f%% minimal')" "$(ratio_of "$app_pct" "$peer_pct")" "<= $max_cpu%" \
  "$(verdict "$app_pct" "$max_cpu")"
# With no hotkey nothing is polled: the program sleeps as the minimal one does.
max_nokey=$(calc "$peer_cs + 0.05")
row "idle context switches, no hotkey" "$(fmt "$nokey_cs" '%.2f/s')" \
  "$(fmt "$peer_cs" '%.2f/s minimal')" "$(ratio_of "$nokey_cs" "$peer_cs")" \
  "<= minimal + 0.05/s" "$(verdict "$nokey_cs" "$max_nokey")"
