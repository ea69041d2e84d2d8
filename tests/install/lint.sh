#!/usr/bin/env bash
# scripts/lint in a scratch copy: an include that climbs out of its folder and a shellcheck
# warning each fail it, naming the place; once both are mended it passes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d /tmp/parlotine-lint.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$scratch/scripts" "$scratch/tests" "$scratch/src/app" "$scratch/src/store" "$scratch/build"
cp "$root/scripts/lint" "$scratch/scripts/"
cp "$root/.clang-format" "$root/.clang-tidy" "$root/.shellcheckrc" "$scratch/"
cp "$root/tests/.clang-tidy" "$scratch/tests/"
printf '#pragma once\n// A fact of the layer above.\n\nint Answer();\n' >"$scratch/src/app/Answer.h"
printf '#include "../app/Answer.h"\n\nint Answer() {\n  return 42;\n}\n' >"$scratch/src/store/Store.cpp"
printf '#!/usr/bin/env bash\n# Goes to a folder.\ncd "$1"\nls\n' >"$scratch/scripts/go"
chmod +x "$scratch/scripts/go"
cat >"$scratch/build/compile_commands.json" <<JSON
[
{
  "directory": "$scratch",
  "command": "c++ -std=c++20 -I$scratch -c src/store/Store.cpp",
  "file": "$scratch/src/store/Store.cpp"
}
]
JSON
git -C "$scratch" init -q
git -C "$scratch" add -A

status=0
(cd "$scratch" && scripts/lint build) >"$scratch/out" 2>&1 || status=$?
[ "$status" = 1 ] || { cat "$scratch/out"; fail "lint passed, or broke: status $status"; }
grep -q '^src/store/Store.cpp:1:#include "../app/Answer.h"' "$scratch/out" ||
  { cat "$scratch/out"; fail "the include with '..' was not named"; }
grep -q '^scripts/go:3:.*SC2164' "$scratch/out" ||
  { cat "$scratch/out"; fail "shellcheck's warning was not named"; }

printf '#include "src/app/Answer.h"\n\nint Answer() {\n  return 42;\n}\n' >"$scratch/src/store/Store.cpp"
printf '#!/usr/bin/env bash\n# Goes to a folder.\ncd "$1" || exit\nls\n' >"$scratch/scripts/go"
(cd "$scratch" && scripts/lint build) >"$scratch/out" 2>&1 || { cat "$scratch/out"; fail "the mended copy failed"; }
grep -qx 'lint: clean' "$scratch/out" || { cat "$scratch/out"; fail "no 'lint: clean'"; }
echo "PASS"
