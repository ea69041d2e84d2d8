#!/usr/bin/env bash
# scripts/setup as a user without root: with a package missing and no sudo it fails with one line
# that says to run it as root; with every package there it succeeds without root, printing
# nothing. The user and the packages are played by stand-ins for id and dpkg-query on a PATH that
# has nothing else, so no sudo either.
set -euo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup"
scratch=$(mktemp -d /tmp/parlotine-setup.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

bin="$scratch/bin"
mkdir -p "$bin"
for tool in bash grep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
printf '#!%s\necho 1000\n' "$(command -v bash)" >"$bin/id"
# Installed: every package but the ones named in $MISSING.
printf '#!%s\n[[ " $MISSING " == *" ${!#} "* ]] && exit 1\necho -n "install ok installed"\n' \
  "$(command -v bash)" >"$bin/dpkg-query"
chmod +x "$bin/id" "$bin/dpkg-query"
run_setup() { env -i PATH="$bin" MISSING="$1" "$(command -v bash)" "$setup" "${@:2}"; }

for what in run test package; do
  status=0
  run_setup "cmake" "$what" >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" = 1 ] || fail "setup $what, cmake missing: status $status, not 1"
  [ ! -s "$scratch/out" ] || fail "setup $what printed on stdout: $(cat "$scratch/out")"
  [ "$(wc -l <"$scratch/err")" = 1 ] || fail "setup $what: not one line: $(cat "$scratch/err")"
  grep -q "^scripts/setup: installing Debian packages needs root: run 'scripts/setup $what' as root (or install sudo), then the rest as yourself" \
    "$scratch/err" || fail "setup $what: $(cat "$scratch/err")"
  grep -q 'missing: cmake)$' "$scratch/err" || fail "setup $what does not name cmake"

  status=0
  run_setup "" "$what" >"$scratch/out" 2>&1 || status=$?
  [ "$status" = 0 ] || fail "setup $what, all there: status $status: $(cat "$scratch/out")"
  [ ! -s "$scratch/out" ] || fail "setup $what, all there, printed: $(cat "$scratch/out")"
done
# A package only the tests need is not asked for by run.
status=0
run_setup "xvfb" run >"$scratch/out" 2>&1 || status=$?
[ "$status" = 0 ] || fail "setup run asks for xvfb: $(cat "$scratch/out")"
status=0
run_setup "xvfb" >"$scratch/out" 2>&1 || status=$?
[ "$status" = 1 ] || fail "setup (test, the default) does not ask for xvfb"
status=0
run_setup "" bogus >"$scratch/out" 2>&1 || status=$?
[ "$status" = 2 ] || fail "setup bogus: status $status, not 2"

[ "$failures" = 0 ] || exit 1
echo "PASS"
