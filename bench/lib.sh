# shellcheck shell=bash
# Helpers of the benchmark scripts that drive the real program (bench/bench_*.sh).
# Each script sources this first; it re-runs the script inside a private test desktop of its own
# (scripts/with-test-desktop, options in $desktop_options) unless it is in one already.
set -euo pipefail

: "${PARLOTINE_ROOT:?run the benchmarks with bench/run}"
: "${PARLOTINE_BENCH_BUILD:?run the benchmarks with bench/run}"
: "${PARLOTINE_BENCH_SCRATCH:?run the benchmarks with bench/run}"
if [ -z "${PARLOTINE_BENCH_DESKTOP:-}" ]; then
  export PARLOTINE_BENCH_DESKTOP=1
  # shellcheck disable=SC2086
  exec "$PARLOTINE_ROOT/scripts/with-test-desktop" ${desktop_options:-} -- "$0" "$@"
fi

program="$PARLOTINE_BENCH_BUILD/parlotine"
helpers="$PARLOTINE_BENCH_BUILD/bench"
scratch="$PARLOTINE_BENCH_SCRATCH"
export hz
hz=$(getconf CLK_TCK)  # clock ticks a second, the unit of /proc/PID/stat
pids=()
cleanup_bench() {
  local pid
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup_bench EXIT

fail() { echo "$(basename "$0"): $*" >&2; exit 1; }

# shellcheck source=../scripts/lib/wait_for.sh
. "$PARLOTINE_ROOT/scripts/lib/wait_for.sh"

# Starts a session bus for the login in folder $1, which activates no service: one Parlotine per
# login, so two instances at once need two.
start_bus() {
  local dir=$1
  cat >"$dir/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile >"$dir/bus.log" 2>&1 &
  pids+=($!)
  wait_for "[ -S '$dir/bus' ]" 10 || fail "the session bus of $dir did not start"
}

# Starts the program with folders and a session bus of its own under $scratch/$1, as a login of
# its own; $2 is the hotkey (none if empty). Sets $started to its process id.
start_parlotine() {
  local name=$1 hotkey=${2:-}
  local dir="$scratch/$name"
  mkdir -p "$dir/home" "$dir/config/parlotine" "$dir/data" "$dir/cache"
  [ -n "$hotkey" ] && printf '[SETUP]\r\nHOTKEY=%s\r\n' "$hotkey" >"$dir/config/parlotine/PARLOTINE.INI"
  [ -S "$dir/bus" ] || start_bus "$dir"
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
    XDG_CACHE_HOME="$dir/cache" DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus" \
    "$program" >"$dir/app.log" 2>&1 &
  started=$!
  pids+=("$started")
}

# Starts the minimal Qt program, the peer; sets $started.
start_minimal() {
  local dir="$scratch/$1"
  mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache"
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
    XDG_CACHE_HOME="$dir/cache" "$helpers/minimal_window" >"$dir/app.log" 2>&1 &
  started=$!
  pids+=("$started")
}

# Waits until process $1 shows a window.
wait_shown() {
  wait_for "xdotool search --onlyvisible --pid $1 >/dev/null 2>&1" 20 ||
    fail "process $1 ($(tr '\0' ' ' </proc/"$1"/cmdline 2>/dev/null)) showed no window"
}

# Keeps the microphone drained, as a real one makes sound whether anyone records or not: the
# pipe source reads its FIFO only while a stream records from it, and would otherwise hand the
# next recording the seconds that piled up before it.
start_listener() {
  parec -d test_mic --format=u8 --rate=22050 --channels=1 --raw >/dev/null 2>&1 &
  pids+=($!)
}

# Feeds the microphone a square wave at the pace of real time, in 20 ms chunks.
start_feeder() {
  "$helpers/mic_feeder" --chunk-ms 20 >"$scratch/feeder.log" 2>&1 &
  pids+=($!)
}

# Resident memory of process $1, KiB.
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# CPU time of process $1 (every thread, live or ended), in clock ticks: utime + stime.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Run time of the live threads of process $1, ns (schedstat: finer than the clock ticks of stat).
run_ns() { cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f", n }'; }

# Context switches of process $1, voluntary and not, summed over its threads.
context_switches() {
  cat "/proc/$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# Threads of process $1.
thread_count() { find "/proc/$1/task" -mindepth 1 -maxdepth 1 | wc -l; }

# Samples in a wave file of the memo format.
wave_samples() { soxi -s "$1" 2>/dev/null || echo 0; }

# Arithmetic in floating point: calc EXPRESSION.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }
fmt() { awk -v v="$1" -v f="$2" 'BEGIN { printf f, v }'; }

# The verdict of a value against a limit: met or missed.
verdict() { awk -v v="$1" -v l="$2" -v op="${3:-<=}" \
  'BEGIN { ok = op == "<" ? v < l : v <= l; print ok ? "met" : "missed" }'; }

# One line for the table of bench/run.
row() { echo "ROW|$1|$2|$3|$4|$5|$6"; }
