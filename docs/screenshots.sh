#!/usr/bin/env bash
# Takes the pictures of docs/: the main window, each dialog, a recording and a playback under way
# with their running figures, the memo list, and the icon in the tray, from the real program on
# the private test desktop (started here when not inside one).
#
#   docs/screenshots.sh [--scale N] [--lang CODE] [--out DIR] [PROGRAM]
#
# PROGRAM defaults to build/release/parlotine (scripts/run builds it). With --scale 2 every window
# is drawn at twice its size (QT_SCALE_FACTOR) and moved to the screen's corner, which the
# designed places would run past. With --lang de (or fr, pt_BR …: a language of translations/) the
# program runs under that language's locale and the pictures of the windows, the dialogs, the memo
# list and the exit box go to docs/CODE/. Look at what it writes before committing it: no text may
# be cut.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${PARLOTINE_TEST_MIC:-}" ]; then
  exec "$root/scripts/with-test-desktop" -- "$0" "$@"
fi

scale=1 out="" lang=""
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale=$2; shift 2 ;;
    --lang) lang=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ -n "$lang" ]; then
  ts="$root/translations/parlotine_$lang.ts"
  [ -f "$ts" ] || { echo "no translation $ts" >&2; exit 1; }
  # de is de_DE; a code with its country (pt_BR) is the locale's name itself.
  case $lang in
    *_*) wanted=$lang ;;
    *) wanted=${lang}_${lang^^} ;;
  esac
  locale=$(locale -a | grep -i "^${wanted}\.utf-\?8$" | head -n 1 || true)
  if [ -n "$locale" ]; then
    export LANG=$locale LC_ALL=$locale
  else
    # Qt takes the language from LANG itself: the program's own texts are in the language all the
    # same; only the C library's (its error words, the month) stay English. The tools here run
    # under C.UTF-8.
    echo "no ${wanted}.UTF-8 locale: the C library's texts stay English" >&2
    app_locale=${wanted}.UTF-8
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
  fi
  unset LANGUAGE
  out=${out:-$root/docs/$lang}
fi
out=${out:-$root/docs}
# A window's title in the language shown: its translation in the .ts file, or the English.
title() {
  [ -n "$lang" ] || { echo "$2"; return; }
  python3 - "$ts" "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    if context.findtext("name") != sys.argv[2]:
        continue
    for message in context.iter("message"):
        if message.findtext("source") == sys.argv[3]:
            print(message.findtext("translation") or sys.argv[3])
            sys.exit(0)
print(sys.argv[3])
PY
}
program=$(realpath "${1:-$root/build/release/parlotine}")
[ -x "$program" ] || { echo "no program at $program (run scripts/run first)" >&2; exit 1; }
mkdir -p "$out"

scratch=$(mktemp -d /tmp/parlotine-shots.XXXXXX)
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_SCALE_FACTOR=$scale
data="$XDG_DATA_HOME/parlotine"
app_pid="" feeder_pid=""
cleanup() {
  [ -n "$feeder_pid" ] && kill "$feeder_pid" 2>/dev/null
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# A few memos to show, and F5 as the hotkey.
mkdir -p "$HOME" "$data" "$XDG_CONFIG_HOME/parlotine"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$XDG_CONFIG_HOME/parlotine/PARLOTINE.INI"
# Dated as the program dates them: the month is the locale's.
dec=$(LC_ALL=${app_locale:-${LC_ALL:-}} date -d 2026-12-01 +%b 2>/dev/null)
memos=("Call the bank about the loan" "09:12 - 14 $dec 2026"
  "Dentist moved to Thursday" "17:40 - 15 $dec 2026"
  "Ideas for the garden" "08:05 - 18 $dec 2026"
  "Bank holiday: book the train" "12:31 - 19 $dec 2026"
  "Shopping list" "18:02 - 21 $dec 2026")
{
  printf '%s\r\n' "${memos[@]}"
  for _ in $(seq $((99 - ${#memos[@]} / 2))); do printf 'Empty recording slot\r\n\r\n'; done
} >"$data/DPHONE.DAT"
# The first memo long enough to be seen playing.
for n in $(seq $((${#memos[@]} / 2))); do
  seconds=1
  [ "$n" = 1 ] && seconds=7
  sox -n -r 22050 -c 1 -b 8 -e unsigned-integer "$data/memo$n.wav" synth "$seconds" sine 440 \
    2>/dev/null
done

wait_for() {
  local i
  for ((i = 0; i < 200; i++)); do eval "$1" && return 0; sleep 0.05; done
  echo "gave up waiting for: $1" >&2
  exit 1
}
# By the whole title, compared here: xdotool's own pattern does not match letters outside ASCII.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return; }
  done
  return 0
}
wait_window() {
  wait_for "[ -n \"\$(window_named '$1')\" ]"
  local id
  id=$(window_named "$1")
  # At 2x the designed places run past the screen's edge.
  [ "$scale" = 1 ] || xdotool windowmove --sync "$id" 0 0 2>/dev/null || true
  sleep 0.4
  echo "$id"
}
# Clicks at a point given in the window's designed pixels.
click() { xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click "${4:-1}"; }
double_click() {
  xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click --repeat 2 --delay 80 1
}
keys_to() {
  local win=$1
  shift
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  xdotool "$@"
}
# The pointer away from every window, so no flat button shows its hover border.
park_pointer() { xdotool mousemove 5 795; sleep 0.3; }
shoot() { park_pointer; import -frame -window "$1" "$out/$2"; echo "$out/$2"; }

if [ -n "${app_locale:-}" ]; then
  env -u LC_ALL LANG="$app_locale" "$program" >"$scratch/app.log" 2>&1 &
else
  "$program" >"$scratch/app.log" 2>&1 &
fi
app_pid=$!
main=$(wait_window "Parlotine V1.20")
shoot "$main" main-window.png

# The search dialog, having found two memos.
click "$main" 282 74
search_title=$(title parlotine::SearchDialog search)
search=$(wait_window "$search_title")
click "$search" 113 76
keys_to "$search" type --delay 20 bank
click "$search" 249 76
sleep 0.3
shoot "$search" search.png
click "$search" 157 252
wait_for '[ -z "$(window_named "$search_title")" ]'

# A playback under way, three seconds into the memo.
click "$main" 27 26
sleep 4.6
shoot "$main" playing.png
click "$main" 128 26
sleep 0.3

# The edit-description dialog, a new text typed over the current one, which it starts with.
double_click "$main" 128 74
edit_title=$(title parlotine::EditDescriptionDialog "edit description")
edit=$(wait_window "$edit_title")
keys_to "$edit" type --delay 20 "Call the bank about the mortgage"
shoot "$edit" edit-description.png
click "$edit" 197 92
wait_for '[ -z "$(window_named "$edit_title")" ]'

# The setup dialog with the hotkey F5.
click "$main" 444 26
setup_title=$(title parlotine::SetupDialog "Parlotine setup")
setup=$(wait_window "$setup_title")
shoot "$setup" setup.png
keys_to "$setup" key Escape
wait_for '[ -z "$(window_named "$setup_title")" ]'

# A recording under way, then the prompt that names it. The microphone is fed a quiet tone.
sox -n -r 22050 -c 1 -b 8 -e unsigned-integer -t raw "$scratch/tone.u8" synth 0.2 sine 300 vol 0.3
(while :; do cat "$scratch/tone.u8"; sleep 0.18; done) >"$PARLOTINE_TEST_MIC" &
feeder_pid=$!
click "$main" 178 26
sleep 3.0
shoot "$main" recording.png
click "$main" 128 26
prompt_title=$(title parlotine::MemoPrompt Memo)
prompt=$(wait_window "$prompt_title")
keys_to "$prompt" type --delay 20 "Pick up the parcel"
shoot "$prompt" prompt.png
keys_to "$prompt" key Return
wait_for '[ -z "$(window_named "$prompt_title")" ]'

# The memo list, opened with Ctrl+L: every memo at a glance, the current row the slot shown.
keys_to "$main" key ctrl+l
list_title=$(title parlotine::MemoListWindow "Parlotine memos")
list=$(wait_window "$list_title")
shoot "$list" memo-list.png
keys_to "$list" key Escape
wait_for '[ -z "$(window_named "$list_title")" ]'

if [ -n "$lang" ]; then
  # The exit box, with Qt's own translations of its buttons; No keeps the program.
  click "$main" 228 26
  confirm_title=$(title parlotine::QtMessageBoxes Confirm)
  confirm=$(wait_window "$confirm_title")
  shoot "$confirm" exit-box.png
  keys_to "$confirm" key Escape
  wait_for '[ -z "$(window_named "$confirm_title")" ]'
  keys_to "$main" key alt+F4
  wait_for '! kill -0 "$app_pid" 2>/dev/null'
  app_pid=""
  exit 0
fi

# In the tray: the icon in trayer's panel with its tip, then its look while the hotkey records.
tray_icon_place() {
  xwininfo -root -tree 2>/dev/null | awk '
    function indent(s) { match(s, /^ */); return RLENGTH }
    /\("panel" "trayer"\)/ { panel = indent($0); next }
    panel != "" && NF > 0 {
      if (indent($0) <= panel) exit
      if ($0 ~ /"[Pp]arlotine"\)/) {
        n = split($(NF - 1), size, /[x+]/); split($NF, at, /\+/)
        if (size[1] > 1 && size[2] > 1) { print at[2], at[3], size[1], size[2]; exit }
      }
    }' panel=""
}
tray_shot() {
  local x y w h
  read -r x y w h <<<"$(tray_icon_place)"
  # The panel's corner of the screen, with room to the left of it and below it for the tip.
  import -window root -crop "$((1280 - x + 170 * scale))x$((h + 24 * scale))+$((x - 170 * scale))+0" +repage "$out/$1"
  echo "$out/$1"
}
xdotool windowminimize "$main"
wait_for '[ -n "$(tray_icon_place)" ]'
read -r x y w h <<<"$(tray_icon_place)"
# The tip comes after the pointer has moved over the icon, not merely arrived there.
xdotool mousemove $((x + w / 2 - 2)) $((y + h / 2 - 2))
sleep 0.3
xdotool mousemove $((x + w / 2)) $((y + h / 2))
sleep 1.5
tray_shot tray.png
park_pointer
# Recording: the red dot over the cassette, and the tip with the running length.
xdotool key F5
sleep 2.2
xdotool mousemove $((x + w / 2 - 2)) $((y + h / 2 - 2))
sleep 0.3
xdotool mousemove $((x + w / 2)) $((y + h / 2))
sleep 1.5
tray_shot tray-recording.png
park_pointer
xdotool key F5
wait_for '[ "$(sed -n 13p "$data/DPHONE.DAT" | tr -d "\r")" = "untitled quickMemo" ]'

# Back from the tray, and closed.
read -r x y w h <<<"$(tray_icon_place)"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
main=$(wait_window "Parlotine V1.20")
keys_to "$main" key alt+F4
wait_for '! kill -0 "$app_pid" 2>/dev/null'
app_pid=""
