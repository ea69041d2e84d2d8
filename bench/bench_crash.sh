#!/usr/bin/env bash
# The crash test with its full count: the release program, killed with SIGKILL at 120 random
# moments (tests/e2e/crashtest.sh) on a test desktop of its own. Its figures, each with the goal
# that nothing is lost or damaged:
#   ROW|figure|parlotine|peer|ratio|goal|verdict
#   PARLOTINE_CRASH_KILLS   kills (default 120)    PARLOTINE_CRASH_SEED   the seed to use again
# It measures no time, so it may run beside the others:
# bench: parallel
set -uo pipefail
root=${PARLOTINE_ROOT:-$(cd "$(dirname "$0")/.." && pwd)}
build=${PARLOTINE_BENCH_BUILD:-$root/build/bench}
kills=${PARLOTINE_CRASH_KILLS:-120}

if ! cmake --build "$build" --target parlotine >"$build/crash-build.log" 2>&1; then
  tail -20 "$build/crash-build.log" >&2
  echo "bench_crash: the program did not build" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
PARLOTINE="$build/parlotine" "$root/scripts/with-test-desktop" -- \
  "$root/tests/e2e/crashtest.sh" "$kills" ${PARLOTINE_CRASH_SEED:+"$PARLOTINE_CRASH_SEED"} 2>&1 |
  grep -v ' Killed ' | tee "$log" | grep -v '^CRASH|'
counts=$(grep '^CRASH|' "$log" | tail -n 1)
[ -n "$counts" ] || { echo "bench_crash: the crash test did not finish" >&2; exit 1; }
IFS='|' read -r _ finished checked lost damaged recovered settings <<<"$counts"

row() {  # figure, value, peer, ratio, goal text, met
  echo "ROW|$1|$2|$3|$4|$5|$([ "$6" = 1 ] && echo met || echo missed)"
}
row "kills with SIGKILL" "$finished kills" "$kills wanted" "$(awk "BEGIN{printf \"%.2f\", $finished/$kills}")" \
  ">= 1.00" $((finished >= kills))
row "memos lost ($checked checked, $recovered recordings recovered)" "$lost" "0" "$lost.00" \
  "<= 0.00" $((lost == 0))
row "index files damaged" "$damaged" "0" "$damaged.00" "<= 0.00" $((damaged == 0))
row "settings files damaged" "$settings" "0" "$settings.00" "<= 0.00" $((settings == 0))
