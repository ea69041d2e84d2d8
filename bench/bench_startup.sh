#!/usr/bin/env bash
# Start-up time and memory: from process start to the main window being mapped (map_timer: the
# MapNotify of the process's top-level window on a desktop without a window manager), and the
# resident memory 2 s after the start, against a minimal Qt Widgets program that only shows a
# window; the two alternate, after one start of each to warm up. Each start of the program gets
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

# One start of $1 (parlotine or minimal) as run $2; prints "map_ms=... rss_kib=...".
start_once() {
  local dir="$scratch/run-$1-$2" binary=$program
  [ "$1" = minimal ] && binary="$helpers/minimal_window"
  mkdir -p "$dir/home" "$dir/config" "$dir/cache"
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$data" XDG_CACHE_HOME="$dir/cache" \
    "$helpers/map_timer" 2000 "$dir/app.log" "$binary" || fail "start $2 of $1 failed"
  rm -rf "$dir"
}

start_once parlotine warm-up >/dev/null
start_once minimal warm-up >/dev/null
[ -f "$data/parlotine/DPHONE.DAT" ] || fail "the warm-up start made no data directory"
# The value of NAME=value in a line of map_timer's.
field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }
declare -a app_ms app_rss peer_ms peer_rss
for ((i = 1; i <= runs; i++)); do
  a=$(start_once parlotine "$i") && p=$(start_once minimal "$i") || exit 1
  app_ms+=("$(field map_ms "$a")") app_rss+=("$(field rss_kib "$a")")
  peer_ms+=("$(field map_ms "$p")") peer_rss+=("$(field rss_kib "$p")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
  print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
am=$(median "${app_ms[@]}") pm=$(median "${peer_ms[@]}")
ar=$(median "${app_rss[@]}") pr=$(median "${peer_rss[@]}")
echo "startup: $runs starts of each; to the window mapped (ms): Parlotine ${app_ms[*]};" \
  "minimal ${peer_ms[*]}"
echo "startup: resident memory 2 s after the start (KiB): Parlotine ${app_rss[*]};" \
  "minimal ${peer_rss[*]}"
ratio=$(calc "$am / $pm")
row "start-up to the window mapped, median" "$(fmt "$am" '%.1f ms')" \
  "$(fmt "$pm" '%.1f ms minimal')" "$(fmt "$ratio" %.2f)" "<= $goal" "$(verdict "$ratio" "$goal")"
ratio=$(calc "$ar / $pr")
row "resident memory 2 s after start, median" "$(fmt "$(calc "$ar / 1024")" '%.1f MiB')" \
  "$(fmt "$(calc "$pr / 1024")" '%.1f MiB minimal')" "$(fmt "$ratio" %.2f)" "<= $goal" \
  "$(verdict "$ratio" "$goal")"
