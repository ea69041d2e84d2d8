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

# A microphone that hands over sound at the pace of real time in the pieces the server's own
# clock makes, as a sound card does, not what a pipe happens to hold: the monitor of a null sink
# that a player feeds at its pace, made the default source. Sets $paced_mic to its name.
start_paced_mic() {
  [ -n "${paced_mic:-}" ] && return
  paced_mic=bench_card.monitor
  pactl load-module module-null-sink sink_name=bench_card >/dev/null ||
    fail "the null sink for the paced microphone could not be made"
  wait_for "pactl list short sources | grep -q '$paced_mic'" 10 || fail "no $paced_mic"
  pactl set-default-source "$paced_mic" || fail "$paced_mic could not be made the default"
  sox -q -n -r 22050 -c 1 -b 8 -e unsigned-integer -t raw - synth 3600 square 440 vol 0.5 |
    pacat --playback -d bench_card --format=u8 --rate=22050 --channels=1 >/dev/null 2>&1 &
  pids+=($!)
}

# CPU time of the program recording from the paced microphone (started with its hotkey) against
# a peer recording the same source in the same format over the same $seconds, both at once: the
# run time of every thread from /proc/PID/task/*/schedstat, in nanoseconds, where the clock ticks
# of /proc/PID/stat would be a tenth of the figure itself. $1 is the seconds, $2 the goal, $3 names
# the peer in the row, $4 is "shown" or "minimized" (the window while it records: showing the
# length and the level, or minimized, as a recording made with the hotkey from elsewhere); the
# rest is the peer's command, to which the output file is added.
cpu_while_recording() {
  local seconds=$1 goal=$2 label=$3 window=$4 app peer
  shift 4
  start_paced_mic
  start_parlotine "recording-$window" F5
  app=$started
  wait_shown "$app"
  if [ "$window" = minimized ]; then
    xdotool search --onlyvisible --pid "$app" | head -1 | xargs xdotool windowminimize
  fi
  sleep 2
  "$@" "$scratch/peer.wav" >"$scratch/peer.log" 2>&1 &
  peer=$!
  pids+=("$peer")
  xdotool key F5
  sleep 3  # both streams running
  local app0 peer0 app1 peer1
  app0=$(run_ns "$app") peer0=$(run_ns "$peer")
  sleep "$seconds"
  app1=$(run_ns "$app") peer1=$(run_ns "$peer")
  xdotool key F5
  kill -INT "$peer"
  wait "$peer" || true

  local memo="$scratch/recording-$window/data/parlotine/memo1.wav" samples peer_samples
  wait_for '[ -f "$memo" ]' 10 || fail "the recording was not stored"
  samples=$(wave_samples "$memo") peer_samples=$(wave_samples "$scratch/peer.wav")
  echo "cpu: the memo holds $samples samples, the peer's file $peer_samples"
  ((samples > seconds * 22050)) || fail "the memo holds only $samples samples"
  ((peer_samples > seconds * 22050)) || fail "the peer recorded only $peer_samples samples"

  local app_ms peer_ms ratio
  app_ms=$(calc "($app1 - $app0) / 1e6") peer_ms=$(calc "($peer1 - $peer0) / 1e6")
  ratio=$(calc "$app_ms / ($peer_ms > 0 ? $peer_ms : 1)")
  echo "cpu: over $seconds s of recording: Parlotine $app_ms ms, $label $peer_ms ms"
  row "CPU time recording ${seconds} s, window $window, vs $label" "$(fmt "$app_ms" '%.0f ms')" \
    "$(fmt "$peer_ms" '%.0f ms')" "$(fmt "$ratio" %.2f)" "<= $goal" "$(verdict "$ratio" "$goal")"
  kill "$app" && wait "$app" || true
}

# CPU time of the program playing a memo against a peer playing the same file over the same
# $seconds, both at once, measured as cpu_while_recording does. $1 is the seconds, $2 the goal, $3
# names the peer in the row, $4 is "shown" or "minimized" (the window while it plays); the rest
# is the peer's command, to which the memo's file is added.
cpu_while_playing() {
  local seconds=$1 goal=$2 label=$3 window=$4 app peer win
  shift 4
  local data="$scratch/playing-$window/data/parlotine"
  mkdir -p "$data"
  {
    printf 'a memo\r\n10:00 - 1 Mar 2026\r\n'
    for ((n = 2; n <= 99; n++)); do printf 'Empty recording slot\r\n\r\n'; done
  } >"$data/DPHONE.DAT"
  # Longer than the span measured, which begins a few seconds in.
  sox -q -n -r 22050 -c 1 -b 8 -e unsigned-integer "$data/memo1.wav" \
    synth $((seconds + 15)) square 440 vol 0.5
  start_parlotine "playing-$window"
  app=$started
  wait_shown "$app"
  win=$(xdotool search --onlyvisible --pid "$app" | head -1)
  xdotool windowactivate --sync "$win"
  sleep 1
  xdotool key space
  "$@" "$data/memo1.wav" >"$scratch/peer-play.log" 2>&1 &
  peer=$!
  pids+=("$peer")
  [ "$window" = minimized ] && xdotool windowminimize "$win"
  sleep 3  # both streams running
  local app0 peer0 app1 peer1
  app0=$(run_ns "$app") peer0=$(run_ns "$peer")
  sleep "$seconds"
  app1=$(run_ns "$app") peer1=$(run_ns "$peer")
  kill -0 "$peer" 2>/dev/null || fail "$label ended before the span measured"
  # Both still play: a stream of each at the speaker.
  local streams
  streams=$(pactl list short sink-inputs | wc -l)
  ((streams >= 2)) || fail "only $streams streams play at the end of the span"
  kill "$peer" && wait "$peer" || true

  local app_ms peer_ms ratio
  app_ms=$(calc "($app1 - $app0) / 1e6") peer_ms=$(calc "($peer1 - $peer0) / 1e6")
  ratio=$(calc "$app_ms / ($peer_ms > 0 ? $peer_ms : 1)")
  echo "cpu: over $seconds s of play: Parlotine $app_ms ms, $label $peer_ms ms"
  row "CPU time playing ${seconds} s, window $window, vs $label" "$(fmt "$app_ms" '%.0f ms')" \
    "$(fmt "$peer_ms" '%.0f ms')" "$(fmt "$ratio" %.2f)" "<= $goal" "$(verdict "$ratio" "$goal")"
  kill "$app" && wait "$app" || true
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
