#!/usr/bin/env bash
# The README's install and uninstall commands, run as they stand there (with the build given as $1
# in place of build/release) into a scratch home folder: the install puts the program where the
# README says, the uninstall takes away every file the install wrote. Every script the README's
# command blocks name must exist and be executable, so that none of them goes stale.
set -euo pipefail
build=${1:?usage: readme.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
readme="$root/README.md"
scratch=$(mktemp -d /tmp/parlotine-readme.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every line of the README's sh blocks, indented or not, without its comment.
commands=$(awk '/^ *```sh/ { f = 1; next } /^ *```/ { f = 0 } f' "$readme" | sed 's/ *#.*//; s/^ *//')
line_of() { grep -m1 -- "$1" <<<"$commands" || true; }

install=$(line_of '^cmake --install build/release')
uninstall=$(line_of 'install_manifest.txt')
[ -n "$install" ] || fail "the README has no install command"
[ -n "$uninstall" ] || fail "the README has no uninstall command"

for script in $(grep -oE '^(scripts|bench|docs)/[A-Za-z0-9_./-]+' <<<"$commands" | sort -u); do
  [ -x "$root/$script" ] || fail "the README names $script, which is not an executable file"
done

run() { (cd "$root" && HOME="$scratch/home" bash -c "${1//build\/release/$build}"); }
mkdir -p "$scratch/home"
if [ -n "$install" ]; then
  run "$install" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "$install"; }
  [ -x "$scratch/home/.local/bin/parlotine" ] || fail "the install left no ~/.local/bin/parlotine"
  [ -f "$scratch/home/.local/share/applications/io.github.parlotine.Parlotine.desktop" ] ||
    fail "the install left no menu entry"
fi
if [ -n "$uninstall" ]; then
  run "$uninstall" >"$scratch/uninstall.log" 2>&1 || { cat "$scratch/uninstall.log"; fail "$uninstall"; }
  left=$(find "$scratch/home" -type f)
  [ -z "$left" ] || fail "the uninstall left files: $left"
fi

[ "$failures" = 0 ] || exit 1
echo "the README's install and uninstall commands work as written"
