#!/usr/bin/env bash
# Two rows of the memo list dragged onto a drop target, one of them a 2 GB sparse memo: the
# target is handed both memos as the copies a hand-over makes, the memos stay as they were, the
# program's memory does not grow with the memo, and the list answers over the accessibility bus
# while the drag runs.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
: "${DROP_TARGET:?DROP_TARGET must name the drop target}"
export XDG_CACHE_HOME="$scratch/cache"

mkdir -p "$data"
make_memo "$data/memo1.wav" 1.5
# A wave header for 2 GB of sound, the sound itself a hole but for a second at its middle.
large="$data/memo2.wav"
size=2000000000
python3 - "$large" "$size" <<'PY'
import struct, sys
path, size = sys.argv[1], int(sys.argv[2])
with open(path, "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", size - 8) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, 22050, 22050, 1, 8) +
            b"data" + struct.pack("<I", size - 44))
    f.seek(size // 2)
    f.write(b"\x90" * 22050)
    f.truncate(size)
PY
(($(stat -c %b "$large") * 512 < 64 * 1024 * 1024)) ||
  { echo "SKIP: this file system keeps no holes"; exit 77; }
{
  printf 'Call the bank\r\n09:12 - 14 Dec 2026\r\n'
  printf 'The long one\r\n10:30 - 15 Dec 2026\r\n'
  for _ in $(seq 3 99); do printf 'Empty recording slot\r\n\r\n'; done
} >"$data/DPHONE.DAT"
sum1=$(md5sum <"$data/memo1.wav")
stat_large=$(stat -c '%s %b %Y' "$large")

start_accessibility_bus
peak_kib() { sed -n 's/^VmHWM: *\([0-9]*\) kB$/\1/p' "/proc/$app_pid/status"; }
# Where the row that starts "$1" is on the screen, as the accessibility bus gives its place.
row_place() {
  /usr/bin/python3 - "$(dirname "$0")" "$1" <<'PY'
import sys
import time

sys.path.insert(0, sys.argv[1])
import atspi
import pyatspi

window = atspi.Window("Parlotine memos")
end = time.monotonic() + 10
while time.monotonic() < end:
    for node in atspi.Walk(window):
        if node.name.startswith(sys.argv[2]):
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x + box.width // 2, box.y + box.height // 2)
            sys.exit(0)
    time.sleep(0.2)
atspi.Fail(f'no row "{sys.argv[2]}"')
PY
}

"$DROP_TARGET" >"$scratch/drop.log" 2>&1 &
other_pid=$!
target=$(wait_window "drop target")
start_app
keys_to "$main" ctrl+l
list=$(wait_window "Parlotine memos")
# Clear of the drop target, which stays at its own place.
xdotool windowmove --sync "$list" 0 0 2>/dev/null || true
# Both rows selected from the keys; the drag starts on the first.
keys_to "$list" Home shift+Down
read -r x y <<<"$(row_place "Memo 1, Call the bank,")"
before=$(peak_kib)
xdotool windowactivate --sync "$list" 2>/dev/null || true
xdotool mousemove "$x" "$y" mousedown 1
for step in 5 10 20 40; do
  xdotool mousemove "$((x + step))" "$((y + step))"
  sleep 0.1
done
for step in 1 2 3 4 5; do
  xdotool mousemove --window "$target" $((20 * step)) $((15 * step))
  sleep 0.15
done
# The drag is under way, its copies being made: the list still answers a screen reader.
atspi controls "Parlotine memos" >"$scratch/rows" || { xdotool mouseup 1; fail "the list did not answer during the drag"; }
grep -qF "Memo 2, The long one" "$scratch/rows" || { xdotool mouseup 1; fail "the list did not read its rows during the drag"; }
xdotool mouseup 1
wait_for '[ "$(grep -c "^file " "$scratch/drop.log")" = 2 ]' 30 || {
  cat "$scratch/drop.log" >&2
  fail "the drop target was not handed two files"
}
grep -qx "format text/uri-list" "$scratch/drop.log" || fail "no text/uri-list offered"
mapfile -t files < <(sed -n 's/^file //p' "$scratch/drop.log")
folder="$XDG_CACHE_HOME/parlotine/handed-over"
[ "${files[0]}" = "$folder/Call the bank 09.12 - 14 Dec 2026.wav" ] || fail "the first file is ${files[0]}"
[ "${files[1]}" = "$folder/The long one 10.30 - 15 Dec 2026.wav" ] || fail "the second file is ${files[1]}"
cmp -s "${files[0]}" "$data/memo1.wav" || fail "the first file is not memo 1"
cmp -s "${files[1]}" "$large" || fail "the second file is not memo 2"
# The copy keeps the memo's holes; the memos themselves are as they were.
(($(stat -c %b "${files[1]}") * 512 < 64 * 1024 * 1024)) || fail "the copy of the sparse memo filled its holes"
[ "$(md5sum <"$data/memo1.wav")" = "$sum1" ] || fail "memo1.wav changed"
[ "$(stat -c '%s %b %Y' "$large")" = "$stat_large" ] || fail "memo2.wav changed"
after=$(peak_kib)
# Reading the memo whole would have added 2 GB.
((after - before < 256 * 1024)) || fail "the program's memory grew from $before to $after KiB with the drag"
wait_for '! kill -0 "$other_pid" 2>/dev/null' 10 || fail "the drop target did not end"
other_pid=""
close_window "$main"
expect_exit 0
echo "PASS"
