#!/usr/bin/env bash
# Signs of life and getting memos out, with real keys and a real drag: the date panel counts a
# recording on, the keys record and stop, a cancelled prompt keeps the memo and the window shows
# it, and a drag of the description panel hands a drop target the memo as a file.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
: "${DROP_TARGET:?DROP_TARGET must name the drop target}"
export XDG_CACHE_HOME="$scratch/cache"

# The date panel as a picture.
date_panel_shot() { import -window "$main" -crop 153x27+311+61 +repage "$scratch/$1.png"; }
differing_pixels() {
  compare -metric AE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1 | cut -d' ' -f1 || true
}

start_app
feed_mic
keys_to "$main" r
sleep 1.2
date_panel_shot one
sleep 2
date_panel_shot three
changed=$(differing_pixels one three)
((changed > 20)) || fail "the date panel did not change during the recording ($changed pixels)"

# S stops; the prompt cancelled keeps the memo as "Untitled memo ", shown in slot 1 at once.
keys_to "$main" s
prompt=$(wait_window "Memo")
keys_to "$prompt" Escape
wait_for '[ -z "$(window_named Memo)" ]' || fail "the prompt stayed"
stop_mic
[ "$(index_line 1)" = "Untitled memo " ] || fail "the cancelled memo was not kept"
samples=$(soxi -s "$data/memo1.wav")
((samples > 22050 * 2)) || fail "memo1.wav holds only $samples samples"

# Drag the description panel onto a window that takes drops.
"$DROP_TARGET" >"$scratch/drop.log" 2>&1 &
other_pid=$!
target=$(wait_window "drop target")
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool mousemove --window "$main" 60 74 mousedown 1
for step in 5 10 20 40; do
  xdotool mousemove --window "$main" $((60 + step)) $((74 + step))
  sleep 0.1
done
for step in 1 2 3 4 5; do
  xdotool mousemove --window "$target" $((20 * step)) $((15 * step))
  sleep 0.15
done
xdotool mouseup 1
wait_for 'grep -q "^file " "$scratch/drop.log"' 10 || {
  cat "$scratch/drop.log" >&2
  fail "the drop target was handed no file"
}
grep -qx "format text/uri-list" "$scratch/drop.log" || fail "no text/uri-list offered"
file=$(sed -n 's/^file //p' "$scratch/drop.log" | head -n 1)
name=$(basename "$file")
stamp="$(index_line 2 | tr ':' '.')"
[ "$name" = "Untitled memo $stamp.wav" ] || fail "the file is named \"$name\""
cmp -s "$file" "$data/memo1.wav" || fail "the file handed over is not the memo"
# The drop target ends by itself once the drop is done, and cleanly.
wait_for '! kill -0 "$other_pid" 2>/dev/null' 10 || fail "the drop target did not end"
target_status=0
wait "$other_pid" || target_status=$?
other_pid=""
((target_status == 0)) || { cat "$scratch/drop.log" >&2; fail "the drop target ended with $target_status"; }
[ "$(dirname "$file")" = "$XDG_CACHE_HOME/parlotine/handed-over" ] ||
  fail "the copy is not in the cache: $file"
echo "PASS"
