#!/usr/bin/env bash
# The command line: --help and --version with no display, sound server or session bus; options
# and arguments the program does not take; no display at all; no session bus.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Runs the program with nothing of a desktop: output into out/err, status into rc.
bare() {
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PULSE_SERVER=unix:/nonexistent \
    DBUS_SESSION_BUS_ADDRESS=disabled: timeout 20 "$PARLOTINE" "$@" \
    >"$scratch/out" 2>"$scratch/err" || rc=$?
}
lines() { wc -l <"$1"; }

bare --help
[ "$rc" = 0 ] || fail "--help ended with status $rc: $(cat "$scratch/err")"
[ ! -s "$scratch/err" ] || fail "--help wrote to stderr: $(cat "$scratch/err")"
[ "$(head -n 1 "$scratch/out")" = "Usage: parlotine [options]" ] ||
  fail "--help begins \"$(head -n 1 "$scratch/out")\""
for option in -h --help -v --version --toggle-recording --show --minimized --memos; do
  grep -qE -- "(^|[ ,])$option( |,|$)" "$scratch/out" || fail "--help does not list $option"
done
! grep -qE -- '-(platform|session)' "$scratch/out" || fail "--help lists Qt's own options"

for option in --version -v; do
  bare "$option"
  [ "$rc" = 0 ] || fail "$option ended with status $rc: $(cat "$scratch/err")"
  grep -qxE 'parlotine [0-9]+\.[0-9]+' "$scratch/out" || fail "$option printed: $(cat "$scratch/out")"
done

# A command line the program does not take: one line on stderr, status 2, before any display.
for line in --frobnicate -x "--show=now" memo.wav; do
  bare $line
  [ "$rc" = 2 ] || fail "\"$line\" ended with status $rc"
  [ "$(lines "$scratch/err")" = 1 ] || fail "\"$line\" wrote: $(cat "$scratch/err")"
  name=${line#-} name=${name#-} name=${name%%=*}
  grep -q -- "$name" "$scratch/err" || fail "\"$line\" is not named: $(cat "$scratch/err")"
  [ ! -s "$scratch/out" ] || fail "\"$line\" wrote to stdout"
done

# No display at all, or one that does not answer: one clear line and status 1, not Qt's abort.
bare
[ "$rc" = 1 ] || fail "with no display the status is $rc: $(cat "$scratch/err")"
[ "$(lines "$scratch/err")" = 1 ] || fail "with no display it wrote: $(cat "$scratch/err")"
grep -q DISPLAY "$scratch/err" || fail "the line does not name DISPLAY: $(cat "$scratch/err")"
rc=0
env -u WAYLAND_DISPLAY DISPLAY=:4093 DBUS_SESSION_BUS_ADDRESS=disabled: timeout 20 "$PARLOTINE" \
  >"$scratch/out" 2>"$scratch/err" || rc=$?
[ "$rc" = 1 ] || fail "with a display that does not answer the status is $rc"
[ "$(lines "$scratch/err")" = 1 ] && grep -q ':4093' "$scratch/err" ||
  fail "with a display that does not answer it wrote: $(cat "$scratch/err")"
! grep -qi 'reinstall' "$scratch/err" || fail "Qt's abort text: $(cat "$scratch/err")"

# Without a session bus the program runs all the same, alone.
DBUS_SESSION_BUS_ADDRESS=disabled: "$PARLOTINE" >"$scratch/app.log" 2>&1 &
app_pid=$!
main=$(wait_window "Parlotine V1.20" 20)
close_window "$main"
expect_exit 0
echo "PASS"
