#!/usr/bin/env bash
# The crash test: the real program, killed with SIGKILL at random moments of recording, stop with
# its prompt, erase, the undo of an erase (Ctrl+Z), description edits, setup, exit and start-up,
# and started again after each
# kill. Every start must find the index with its 198 lines, a valid wave file for every filled
# slot, every memo stored before the kill with its description, and the recording that was under
# way stored as a memo.
#   crashtest.sh [kills] [seed]     (default 15 kills; the seed is printed, to run it again)
# The last line gives the counts: CRASH|kills|memos checked|memos lost|index files damaged|
# recordings recovered|settings files damaged. The exit status is 0 when nothing was lost or
# damaged.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

wanted=${1:-15}
seed=${2:-$(($(date +%s%N) / 1000 % 32768))}
RANDOM=$seed
echo "crash test: $wanted kills, seed $seed (run again with: $0 $wanted $seed)"

kills=0 checked=0 lost=0 damaged=0 recovered=0 bad_settings=0
problem() {
  echo "  after kill $kills ($action): $*" >&2
}

# A random whole number of milliseconds below $1, as seconds for sleep.
random_seconds() {
  local ms=$((RANDOM % $1))
  printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

# Like wait_window, but empty rather than failing: the program may be gone by now.
try_window() {
  local name=$1
  wait_for '[ -n "$(window_named "$name")" ] || app_ended' "${2:-5}" || return 0
  window_named "$name" || true
}
quietly() { "$@" >/dev/null 2>&1 || true; }

# The memos as the index and the files have them: desc[n] and sum[n] for slots 1..count.
declare -a desc sum
read_memos() {
  desc=() sum=() count=0
  local n d
  for ((n = 1; n <= 99; n++)); do
    d=$(index_line $((2 * n - 1)))
    [ "$d" = "Empty recording slot" ] && continue
    count=$n
    desc[n]=$d
    sum[n]=$( (md5sum <"$data/memo$n.wav") 2>/dev/null | cut -c1-32)
  done
}

index_whole() {
  [ -f "$data/DPHONE.DAT" ] && [ "$(wc -l <"$data/DPHONE.DAT")" = 198 ] &&
    [ "$(grep -c $'\r$' "$data/DPHONE.DAT")" = 198 ] && [ "$(tail -c 1 "$data/DPHONE.DAT" | od -An -tx1)" = " 0a" ]
}

# Starts the program and waits for its window, answering the boxes that tell of recordings
# stored at start-up. With $1 = kill, it is killed at a random moment of its start instead.
told=0
start_program() {
  launch_app
  if [ "${1:-}" = kill ]; then
    sleep "$(random_seconds 1500)"
    kill -9 "$app_pid" 2>/dev/null && kills=$((kills + 1))
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    return
  fi
  local i box
  for ((i = 0; i < 400; i++)); do
    main=$(window_named "Parlotine V1.20") || true
    [ -n "$main" ] && return
    box=$(window_named Information) || true
    if [ -n "$box" ]; then
      told=$((told + 1))
      quietly keys_to "$box" Return
      wait_for '[ "$(window_named Information)" != "$box" ]' 5 || true
    fi
    if [ -n "$(window_named Parlotine)" ]; then
      cat "$scratch/app.log" >&2
      fail "an error box at start-up, after kill $kills ($action)"
    fi
    app_ended && { cat "$scratch/app.log" >&2; fail "the program ended at start-up"; }
    sleep 0.05
  done
  fail "no main window after kill $kills"
}

# Kills the program after a random time below $1 ms, in the background, while the action runs.
schedule_kill() {
  rm -f "$scratch/killed"
  (sleep "$(random_seconds "$1")" && kill -9 "$app_pid" 2>/dev/null && : >"$scratch/killed") &
  killer=$!
}
end_of_action() {
  wait "$killer" 2>/dev/null || true
  if [ -e "$scratch/killed" ]; then
    kills=$((kills + 1))
    outcome="kill $kills"
    wait "$app_pid" 2>/dev/null || true
  else
    outcome="ended by itself"
    expect_exit 0  # as exit does
  fi
  app_pid=""
}

recording_file() { ls "$data"/.parlotine-recording-*.wav 2>/dev/null | head -n 1; }
wait_recording() { wait_for '[ -n "$(recording_file)" ] || app_ended' 5 || true; }
go_to_slot() {
  local i
  for ((i = 1; i < $1; i++)); do quietly press next; done
}

# Three memos to start with, and a microphone that never runs dry.
mkdir -p "$data"
: >"$data/DPHONE.DAT"
for n in 1 2 3; do
  make_memo "$data/memo$n.wav" "0.$n"
  printf 'first memo %s\r\n10:0%s - 1 Mar 2026\r\n' "$n" "$n" >>"$data/DPHONE.DAT"
done
for n in $(seq 4 99); do printf 'Empty recording slot\r\n\r\n' >>"$data/DPHONE.DAT"; done
mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=disabled\r\n' >"$settings"
feed_mic
start_program

actions=(record stop stop erase undo edit setup exit)
while ((kills < wanted)); do
  read_memos
  before_count=$count
  before_desc=() before_sum=()
  for ((n = 1; n <= count; n++)); do before_desc[n]=${desc[n]-} before_sum[n]=${sum[n]-}; done
  before_settings=$(cat "$settings" 2>/dev/null || true)
  action=${actions[RANDOM % ${#actions[@]}]}
  ((count >= 8)) && ((RANDOM % 2)) && action=erase
  ((count == 0)) && [[ $action == erase || $action == undo || $action == edit ]] && action=record
  target=$((count > 0 ? RANDOM % count + 1 : 1))
  new_text="edited $kills"
  under_way=0
  case $action in
    record)
      quietly press record
      wait_recording
      [ -n "$(recording_file)" ] && under_way=1
      schedule_kill 2500
      ;;
    stop)
      quietly press record
      wait_recording
      [ -n "$(recording_file)" ] && under_way=1
      sleep "0.$((3 + RANDOM % 6))"
      # The stop, its save and the prompt answered take well under a second.
      schedule_kill 1000
      quietly press stop
      prompt=$(try_window Memo 3)
      if [ -n "$prompt" ]; then
        quietly type_to "$prompt" "named $kills"
        quietly keys_to "$prompt" Return
      fi
      ;;
    erase)
      go_to_slot "$target"
      schedule_kill 300
      quietly press erase
      ;;
    undo)
      # The erase first, whole; the kill comes during the undo that follows.
      go_to_slot "$target"
      quietly press erase
      wait_for '[ "$(index_line $((2 * target - 1)))" != "${before_desc[target]}" ]' 5 || true
      schedule_kill 300
      quietly keys_to "$main" ctrl+z
      ;;
    edit)
      go_to_slot "$target"
      schedule_kill 1500
      quietly double_click "$main" 60 73
      edit=$(try_window "edit description" 3)
      if [ -n "$edit" ]; then
        quietly click "$edit" 150 62
        quietly keys_to "$edit" ctrl+a
        quietly type_to "$edit" "$new_text"
        quietly click "$edit" 108 92
      fi
      ;;
    setup)
      schedule_kill 1500
      quietly press setup
      dialog=$(try_window "Parlotine setup" 3)
      if [ -n "$dialog" ]; then
        quietly click "$dialog" 226 74
        quietly keys_to "$dialog" ctrl+a
        quietly type_to "$dialog" "F$((7 + RANDOM % 2))"
        quietly keys_to "$dialog" Return
      fi
      ;;
    exit)
      schedule_kill 1200
      quietly press exit
      confirm=$(try_window Confirm 3)
      [ -n "$confirm" ] && quietly keys_to "$confirm" Return
      ;;
  esac
  wait_for 'app_ended' 10 || true
  end_of_action

  # What the crash left, before the next start takes it up.
  leftovers=()
  for f in "$data"/.parlotine-recording-*.wav; do
    [ -e "$f" ] && leftovers+=("$(stat -c %i "$f")")
  done
  # Now and then the start itself is cut short, in the middle of taking them up.
  start_killed=""
  if ((RANDOM % 4 == 0)); then
    start_program kill
    start_killed=", the next start killed too"
  fi
  start_program

  if ! index_whole; then
    damaged=$((damaged + 1))
    problem "the index is damaged ($(wc -l <"$data/DPHONE.DAT" 2>/dev/null) lines)"
    continue
  fi
  read_memos
  inodes=" "
  for ((n = 1; n <= count; n++)); do
    [ -n "${desc[n]+set}" ] || continue
    checked=$((checked + 1))
    if ! valid_wave "$data/memo$n.wav"; then
      lost=$((lost + 1))
      problem "slot $n (\"${desc[n]}\") has no valid memo file"
    fi
    inodes+="$(stat -c %i "$data/memo$n.wav" 2>/dev/null) "
  done
  # Every memo from before, with its description and its sound: all of them, or for an erase
  # (and an erase whose undo was killed) all but the erased one.
  matches() {  # after slot $1 holds before slot $2
    [ "${sum[$1]-}" = "${before_sum[$2]-}" ] || return 1
    [ "${desc[$1]-}" = "${before_desc[$2]-}" ] && return 0
    [[ $action == edit && $2 == "$target" && "${desc[$1]-}" == "$new_text" ]]
  }
  missing=0
  for ((n = 1; n <= before_count; n++)); do matches "$n" "$n" || missing=$((missing + 1)); done
  if ((missing > 0)) && [[ $action == erase || $action == undo ]]; then
    erased_missing=0
    for ((n = 1; n <= before_count; n++)); do
      ((n == target)) && continue
      matches $((n < target ? n : n - 1)) "$n" || erased_missing=$((erased_missing + 1))
    done
    ((erased_missing == 0)) && missing=0
  fi
  if ((missing > 0)); then
    lost=$((lost + missing))
    problem "$missing of the $before_count memos from before are not as they were"
  fi
  # The recording that was under way: a memo of its own, stored by its stop or at the start.
  for inode in "${leftovers[@]}"; do
    if [[ "$inodes" == *" $inode "* ]]; then
      recovered=$((recovered + 1))
    else
      lost=$((lost + 1))
      problem "the recording under way was not stored"
    fi
  done
  if ((under_way && ${#leftovers[@]} == 0 && count != before_count + 1)); then
    lost=$((lost + 1))
    problem "a recording was under way, and there are $count memos where $((before_count + 1)) were due"
  fi
  echo "$outcome: $action$( ((under_way)) && echo ", a recording under way")$( ((${#leftovers[@]})) && echo ", ${#leftovers[@]} left over")$start_killed; $count memos"
  # The settings file: as it was, or with the new hotkey, never half written.
  now_settings=$(cat "$settings" 2>/dev/null || true)
  if [ "$now_settings" != "$before_settings" ] &&
    ! grep -qx $'HOTKEY=F[78]\r\\?' <<<"$now_settings"; then
    bad_settings=$((bad_settings + 1))
    problem "the settings file is damaged"
  fi
done

stop_mic
close_window "$main"
expect_exit 0
echo "kills: $kills, memos checked: $checked, memos lost: $lost, index files damaged: $damaged," \
  "recordings recovered: $recovered (the user told $told times), settings files damaged: $bad_settings"
echo "CRASH|$kills|$checked|$lost|$damaged|$recovered|$bad_settings"
((lost == 0 && damaged == 0 && bad_settings == 0)) || fail "the crash test lost or damaged files"
echo "PASS"
