#!/usr/bin/env bash
# Start-up time and memory: from process start to the main window being mapped (map_timer: the
# MapNotify of the process's top-level window on a desktop without a window manager), and the
# resident memory 2 s after the start, against a minimal Qt Widgets program that only shows a
# window; the two alternate, after one start of each to warm up. Beside them, the floor program
# (floor_window: a label, a name on the session bus, a sound-server connection), what any
# program of this kind costs, against the same minimal window. Each start of the program gets
# fresh HOME, config and cache folders (no settings file: the defaults), but the data directory
# is made once, by the warm-up start, and kept: so it is a normal start, reading an index and
# finding its template, not a first one.
desktop_options=--no-wm
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

runs=${PARLOTINE_BENCH_RUNS:-10}
goal=1.25
data="$scratch/data"
mkdir -p "$data"

# One start of $1 (parlotine, minimal or floor) as run $2; prints "map_ms=... rss_kib=...".
start_once() {
  local dir="$scratch/run-$1-$2" binary=$program
  [ "$1" = minimal ] && binary="$helpers/minimal_window"
  [ "$1" = floor ] && binary="$helpers/floor_window"
  mkdir -p "$dir/home" "$dir/config" "$dir/cache"
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$data" XDG_CACHE_HOME="$dir/cache" \
    "$helpers/map_timer" 2000 "$dir/app.log" "$binary" || fail "start $2 of $1 failed"
  rm -rf "$dir"
}

start_once parlotine warm-up >/dev/null
start_once minimal warm-up >/dev/null
start_once floor warm-up >/dev/null
[ -f "$data/parlotine/DPHONE.DAT" ] || fail "the warm-up start made no data directory"
# The value of NAME=value in a line of map_timer's.
field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }
declare -a app_ms app_rss peer_ms peer_rss floor_ms floor_rss
for ((i = 1; i <= runs; i++)); do
  a=$(start_once parlotine "$i") && p=$(start_once minimal "$i") && f=$(start_once floor "$i") ||
    exit 1
  app_ms+=("$(field map_ms "$a")") app_rss+=("$(field rss_kib "$a")")
  peer_ms+=("$(field map_ms "$p")") peer_rss+=("$(field rss_kib "$p")")
  floor_ms+=("$(field map_ms "$f")") floor_rss+=("$(field rss_kib "$f")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
  print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
am=$(median "${app_ms[@]}") pm=$(median "${peer_ms[@]}")
ar=$(median "${app_rss[@]}") pr=$(median "${peer_rss[@]}")
fm=$(median "${floor_ms[@]}") fr=$(median "${floor_rss[@]}")
echo "startup: $runs starts of each; to the window mapped (ms): Parlotine ${app_ms[*]};" \
  "minimal ${peer_ms[*]}; floor ${floor_ms[*]}"
echo "startup: resident memory 2 s after the start (KiB): Parlotine ${app_rss[*]};" \
  "minimal ${peer_rss[*]}; floor ${floor_rss[*]}"
echo "startup: load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
ratio=$(calc "$am / $pm")
row "start-up to the window mapped, median" "$(fmt "$am" '%.1f ms')" \
  "$(fmt "$pm" '%.1f ms minimal')" "$(fmt "$ratio" %.2f)" "<= $goal" "$(verdict "$ratio" "$goal")"
ratio=$(calc "$ar / $pr")
row "resident memory 2 s after start, median" "$(fmt "$(calc "$ar / 1024")" '%.1f MiB')" \
  "$(fmt "$(calc "$pr / 1024")" '%.1f MiB minimal')" "$(fmt "$ratio" %.2f)" "<= $goal" \
  "$(verdict "$ratio" "$goal")"
ratio=$(calc "$fm / $pm")
row "floor program (label, bus name, sound server) to the window mapped, median" \
  "$(fmt "$fm" '%.1f ms floor')" "$(fmt "$pm" '%.1f ms minimal')" "$(fmt "$ratio" %.2f)" "-" \
  reported
ratio=$(calc "$fr / $pr")
row "floor program resident memory 2 s after start, median" \
  "$(fmt "$(calc "$fr / 1024")" '%.1f MiB floor')" "$(fmt "$(calc "$pr / 1024")" '%.1f MiB minimal')" \
  "$(fmt "$ratio" %.2f)" "-" reported
