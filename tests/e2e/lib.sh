# shellcheck shell=bash disable=SC2034 # the variables set here are for the scripts that source it
# Helpers for driving the real program on the test desktop with real X events.
# Each test gets its own HOME and XDG folders; PARLOTINE is the program to run.
set -euo pipefail

: "${PARLOTINE:?PARLOTINE must name the program}"
[ -n "${DISPLAY:-}" ] || { echo "SKIP: no X display (run inside scripts/with-test-desktop)"; exit 77; }

scratch=$(mktemp -d /tmp/parlotine-e2e.XXXXXX)
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
mkdir -p "$HOME"
data="$XDG_DATA_HOME/parlotine"
settings="$XDG_CONFIG_HOME/parlotine/PARLOTINE.INI"
app_pid=""
# Keeps the test's own status: a helper that has already ended, and so cannot be killed, is no
# failure of the test. The status is $1 where a trap of the script's own ran first.
cleanup_e2e() {
  local status=${1:-$?}
  set +e
  [ -z "$app_pid" ] || kill -9 "$app_pid" 2>/dev/null
  [ -z "${feeder_pid:-}" ] || kill "$feeder_pid" 2>/dev/null
  [ -z "${other_pid:-}" ] || kill "$other_pid" 2>/dev/null
  [ "$(type -t stop_orca)" != function ] || stop_orca
  stop_accessibility_bus
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup_e2e EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=../../scripts/lib/wait_for.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wait_for.sh"

# The id of the visible window whose title is exactly $1.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

wait_window() {
  local name=$1 id=""
  wait_for '[ -n "$(window_named "$name")" ]' "${2:-10}" || fail "no window \"$name\""
  window_named "$name"
}

launch_app() {
  "$PARLOTINE" >"$scratch/app.log" 2>&1 &
  app_pid=$!
}
start_app() {
  launch_app
  main=$(wait_window "Parlotine V1.20" 20)
}

# True once the program has ended (an ended child stays a zombie until it is waited for).
app_ended() {
  local state
  state=$(ps -o stat= -p "$app_pid" 2>/dev/null) || return 0
  [[ -z "$state" || "$state" == Z* ]]
}

# What a program that would not end was doing: its windows, its output, where its threads wait.
tell_why_not_ended() {
  local win
  for win in $(xdotool search --pid "$app_pid" 2>/dev/null); do
    echo "window $win: $(xwininfo -id "$win" 2>/dev/null | grep -E 'Map State|xwininfo:' | tr -s ' \n' ' ')" >&2
  done
  tail -n 20 "$scratch/app.log" >&2
  command -v gdb >/dev/null &&
    timeout 20 gdb -p "$app_pid" -batch -ex "thread apply all bt 12" 2>/dev/null | grep '^#' | head -n 60 >&2
  return 0
}

# Waits for the program to end and checks its exit status.
expect_exit() {
  local want=$1 rc=0
  # A sanitizer build checks for leaks as it ends, which on a loaded machine takes a while.
  wait_for 'app_ended' 60 || { tell_why_not_ended; fail "the program did not end"; }
  wait "$app_pid" || rc=$?
  app_pid=""
  [ "$rc" = "$want" ] || { cat "$scratch/app.log" >&2; fail "exit status $rc, expected $want"; }
}

# Clicks at a point of a window's client area.
click() {
  local win=$1 x=$2 y=$3
  xdotool mousemove --window "$win" "$x" "$y" click 1
}
double_click() {
  local win=$1 x=$2 y=$3
  xdotool mousemove --window "$win" "$x" "$y" click --repeat 2 --delay 80 1
}

# Sends keys to whichever window has the focus, after giving it to $1.
keys_to() {
  local win=$1
  shift
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  xdotool key --delay 30 "$@"
}
type_to() {
  local win=$1
  shift
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  xdotool type --delay 30 "$1"
}

# The close box: the window manager asks the window to close, as a click on it would.
# The close box, as alt+F4 to the window manager. On a loaded machine the key can reach the
# window manager before it has given the window the focus, when it closes nothing: the key is
# sent again while the window is still there.
close_window() {
  local win=$1
  for _ in 1 2 3; do
    keys_to "$win" alt+F4
    wait_for '! xwininfo -id "$win" 2>/dev/null | grep -q "IsViewable"' 5 && return 0
  done
}

# Line N (1-based) of the index file, without its CR.
index_line() { sed -n "${1}p" "$data/DPHONE.DAT" | tr -d '\r'; }

# The hidden file of the recording under way holds samples.
recording_has_samples() {
  local file
  for file in "$data"/.parlotine-recording-*.wav; do
    [ -f "$file" ] && [ "$(stat -c %s "$file")" -gt 58 ] && return 0
  done
  return 1
}

# How many entries of the data directory are none of memo1.wav to memo$1.wav, the index, the
# template and the lock: what an operation left behind that it should not have.
stray_count() {
  local last=$1 file name number count=0
  for file in "$data"/* "$data"/.[!.]*; do
    [ -e "$file" ] || continue
    name=${file##*/}
    case "$name" in
      DPHONE.DAT | blnk.wav | .parlotine.lock) continue ;;
      memo[1-9].wav | memo[1-9][0-9].wav)
        number=${name#memo} number=${number%.wav}
        ((number <= last)) && continue ;;
    esac
    count=$((count + 1))
  done
  echo "$count"
}

# Keeps the test microphone fed with a square wave at the pace of real time, so that a recording
# receives samples; the pipe source delivers only what is written into it.
feed_mic() {
  : "${PARLOTINE_TEST_MIC:?no test microphone (run inside scripts/with-test-desktop)}"
  local pattern="$scratch/pattern.u8"
  { for _ in $(seq 40); do printf '\050%.0s' $(seq 50); printf '\330%.0s' $(seq 50); done; } \
    >"$pattern"  # 4,000 bytes: a little under 0.2 s
  (while :; do cat "$pattern"; sleep 0.18; done) >"$PARLOTINE_TEST_MIC" &
  feeder_pid=$!
}
stop_mic() { [ -n "${feeder_pid:-}" ] && kill "$feeder_pid" 2>/dev/null; feeder_pid=""; }

# The main window's buttons, at the middle of each.
button() {
  case "$1" in
    play) echo "27 26" ;; pause) echo "78 26" ;; stop) echo "128 26" ;; record) echo "178 26" ;;
    exit) echo "228 26" ;; erase) echo "278 26" ;; next) echo "329 26" ;; prev) echo "398 26" ;;
    setup) echo "444 26" ;; find) echo "282 74" ;;
  esac
}
press() {
  local at
  read -r -a at <<<"$(button "$1")"
  click "$main" "${at[@]}"
}

# A wave file of the memo format, the given number of seconds of a tone.
make_memo() { sox -n -r 22050 -c 1 -b 8 -e unsigned-integer "$1" synth "$2" sine 440 2>/dev/null; }

# True when the file is a wave file in the memo format whose sizes fit it: RIFF and WAVE, a PCM
# format chunk of one 8-bit channel at 22,050 Hz, and a data chunk that ends within the file.
valid_wave() {
  local file=$1 size at id len fmt=0
  [ -f "$file" ] || return 1
  size=$(stat -c %s "$file")
  ((size >= 44)) || return 1
  local -a b
  read -r -a b <<<"$(od -An -v -tx1 -N 512 "$file" | tr '\n' ' ')"
  le32() { echo $((16#${b[$1 + 3]}${b[$1 + 2]}${b[$1 + 1]}${b[$1]})); }
  le16() { echo $((16#${b[$1 + 1]}${b[$1]})); }
  [ "${b[*]:0:4}" = "52 49 46 46" ] && [ "${b[*]:8:4}" = "57 41 56 45" ] || return 1
  (($(le32 4) + 8 <= size)) || return 1
  at=12
  while ((at + 8 <= size && at + 8 <= ${#b[@]})); do
    id="${b[*]:at:4}" len=$(le32 $((at + 4)))
    if [ "$id" = "66 6d 74 20" ]; then
      (($(le16 $((at + 8))) == 1 && $(le16 $((at + 10))) == 1 && $(le32 $((at + 12))) == 22050 &&
        $(le16 $((at + 22))) == 8)) || return 1
      fmt=1
    elif [ "$id" = "64 61 74 61" ]; then
      ((fmt == 1 && at + 8 + len <= size))
      return
    fi
    at=$((at + 8 + len + len % 2))
  done
  return 1
}

# The screen place "X Y W H" of the program's icon in trayer's panel; empty while it has none.
tray_icon_place() {
  xwininfo -root -tree 2>/dev/null | awk '
    function indent(s) { match(s, /^ */); return RLENGTH }
    /\("panel" "trayer"\)/ { panel = indent($0); next }
    panel >= 0 && panel != "" && NF > 0 {
      if (indent($0) <= panel) exit
      if ($0 ~ /"[Pp]arlotine"\)/) {
        n = split($(NF - 1), size, /[x+]/); split($NF, at, /\+/)
        if (size[1] > 1 && size[2] > 1) { print at[2], at[3], size[1], size[2]; exit }
      }
    }' panel=""
}

# Whether a window is in the window manager's list of clients (its taskbar entries).
in_client_list() {
  local hex
  hex=$(printf '0x%x' "$1")
  xprop -root _NET_CLIENT_LIST | tr ', ' '\n\n' | grep -qix "$hex"
}

# Another program's window, which takes the focus.
other_window() {
  xev -name "another program" >/dev/null 2>&1 &
  other_pid=$!
  other=$(wait_window "another program")
  xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus --sync "$other"
}

# The desktop's accessibility bus, as a screen reader finds it: at-spi-bus-launcher takes
# org.a11y.Bus on the session bus and starts the accessibility bus, whose registry (at-spi2-registryd)
# it activates. The program is told to join it whatever the desktop's setting says.
a11y_pid=""
start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || { echo "SKIP: no at-spi-bus-launcher (package at-spi2-core)"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: no pyatspi (package python3-pyatspi)"; exit 77; }
  "$launcher" --launch-immediately >"$scratch/a11y.log" 2>&1 &
  a11y_pid=$!
  wait_for 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' 10 ||
    fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
}
stop_accessibility_bus() {
  [ -n "${a11y_pid:-}" ] || return 0
  # The launcher's own bus daemon and registry go with it.
  local children
  children=$(ps -o pid= --ppid "$a11y_pid" 2>/dev/null || true)
  kill "$a11y_pid" 2>/dev/null || true
  for child in $children; do kill "$child" 2>/dev/null || true; done
  a11y_pid=""
}
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }
# A StatusNotifier host as a desktop has one: the watcher, then a bar that registers with it as
# its host. Exits 77 (skipped) when the tools are missing.
start_sni_host() {
  local tool
  for tool in status-notifier-watcher gtk-sni-tray-standalone gdbus; do
    command -v "$tool" >/dev/null || { echo "SKIPPED PART: $tool is not installed"; exit 77; }
  done
  status-notifier-watcher >/dev/null 2>&1 &
  watcher_pid=$!
  wait_for 'gdbus introspect --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher >/dev/null 2>&1' ||
    fail "the watcher did not start"
  gtk-sni-tray-standalone >/dev/null 2>&1 &
  bar_pid=$!
  # The script's own exit status survives the kill.
  sni_status=0
  trap 'sni_status=$?; kill "$bar_pid" "$watcher_pid" 2>/dev/null || true; cleanup_e2e "$sni_status"' EXIT
  wait_for 'watcher_get IsStatusNotifierHostRegistered | grep -q true' ||
    fail "the bar did not register as the host"
}
watcher_get() {
  gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher "$1" 2>/dev/null
}
# The items registered with the watcher: bus names, with an object path after a slash if any.
watcher_items() { watcher_get RegisteredStatusNotifierItems | grep -o "':[0-9.]*[^']*'" | tr -d "'"; }
# Waits for the program's item and sets service, item_path and menu to its address.
find_sni_item() {
  local item
  wait_for '[ -n "$(watcher_items)" ]' || fail "no item on the StatusNotifier host"
  item=$(watcher_items | head -n 1)
  service=${item%%/*}
  item_path=/StatusNotifierItem
  [[ "$item" == */* ]] && item_path=/${item#*/}
  menu=$(item_get Menu | grep -o "objectpath '[^']*'" | cut -d"'" -f2)
}
item_get() {
  gdbus call --session --dest "$service" --object-path "$item_path" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}
# A left click on the icon in the bar, as the host passes it on.
item_activate() {
  gdbus call --session --dest "$service" --object-path "$item_path" \
    --method org.kde.StatusNotifierItem.Activate 0 0 >/dev/null
}
# The menu's id of the entry labelled $1, as GetLayout of com.canonical.dbusmenu lists it.
entry_id() {
  gdbus call --session --dest "$service" --object-path "$menu" \
    --method com.canonical.dbusmenu.GetLayout 0 10 '[]' |
    grep -o "<([0-9]*, {[^}]*'label': <'$1'>" | grep -o '^<([0-9]*' | tr -d '<('
}
# A click on the menu's entry labelled $1.
choose() {
  local id
  id=$(entry_id "$1")
  [ -n "$id" ] || fail "the menu has no \"$1\" entry"
  gdbus call --session --dest "$service" --object-path "$menu" \
    --method com.canonical.dbusmenu.Event "$id" clicked '<0>' 0 >/dev/null
}
