# shellcheck shell=bash disable=SC2154 # scratch comes from lib.sh, sourced first
# The real Orca screen reader on the test's accessibility bus, speaking through a private
# speech-dispatcher whose only voice writes each text it is given, one a line, into a log: what
# Orca says, read back. Source after lib.sh; start_accessibility_bus first.

speech_log="$scratch/speech.log"

# speech-dispatcher with a configuration of its own, on a socket of its own: nothing of the
# machine's speech is used or changed. Exits 77 (skipped) when Orca or speech-dispatcher is
# missing.
start_orca() {
  local tool
  for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool (package $tool)"; exit 77; }
  done
  local speech="$scratch/speech"
  mkdir -p "$speech/conf/modules" "$speech/log" "$speech/orca"
  : >"$speech_log"
  # The generic module runs this for each text; $DATA is the text, its quotes escaped by the
  # module for the shell's single quotes.
  cat >"$speech/conf/modules/speechlog.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$speech_log"
GenericStripPunctChars ""
GenericRecodeFallback "?"
AddVoice "en" "MALE1" "plain"
DefaultVoice "plain"
EOF
  cat >"$speech/conf/speechd.conf" <<EOF
LogLevel 3
LogDir "$speech/log"
DefaultModule speechlog
AddModule "speechlog" "sd_generic" "speechlog.conf"
DefaultLanguage "en"
EOF
  export SPEECHD_ADDRESS="unix_socket:$speech/speechd.sock"
  speech-dispatcher -s -t 0 -C "$speech/conf" -S "$speech/speechd.sock" \
    -P "$speech/speechd.pid" >"$speech/log/speechd.out" 2>&1 &
  speechd_pid=$!
  wait_for '[ -S "$speech/speechd.sock" ]' 20 || fail "speech-dispatcher did not start"
  # Orca's own words (its roles, "selected") in English, whatever the machine's language; ORCA_DEBUG
  # names a file for Orca's debug log, to see why it said what it said.
  LANGUAGE='' LC_ALL=C.UTF-8 orca --replace -u "$speech/orca" ${ORCA_DEBUG:+--debug-file "$ORCA_DEBUG"} \
    >"$scratch/orca.log" 2>&1 &
  orca_pid=$!
}
stop_orca() {
  [ -z "${orca_pid:-}" ] || kill "$orca_pid" 2>/dev/null || true
  [ -z "${speechd_pid:-}" ] || kill "$speechd_pid" 2>/dev/null || true
  orca_pid="" speechd_pid=""
}

# Waits for Orca to have said TEXT since the mark (spoken_mark), and moves the mark past it. Orca
# hands a text over sentence by sentence, one a line in the log: the lines are read as one text.
spoken_from=0
spoken_mark() { spoken_from=$(wc -l <"$speech_log"); }
spoken_since_mark() { tail -n +"$((spoken_from + 1))" "$speech_log" | tr '\n' ' ' | tr -s ' '; }
said() {
  local text=$1 seconds=${2:-60}
  if wait_for 'spoken_since_mark | grep -qF -- "$text"' "$seconds"; then
    spoken_mark
    return 0
  fi
  echo "--- Orca said since the mark:" >&2
  tail -n +"$((spoken_from + 1))" "$speech_log" >&2
  echo "--- Orca's output:" >&2
  tail -n 20 "$scratch/orca.log" >&2
  fail "Orca did not say \"$text\""
}
