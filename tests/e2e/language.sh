#!/usr/bin/env bash
# Under a German locale the windows, the boxes and a tip speak German, the program's own stored
# names included, while what is stored (the index's names, the file names) stays exactly as under
# any other language. Read through the
# accessibility bus, which reports what the windows show.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

locale -a 2>/dev/null | grep -ix 'de_DE.utf8' >/dev/null ||
  { echo "SKIP: no de_DE.UTF-8 locale (scripts/setup generates it)"; exit 77; }
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
unset LANGUAGE
main_title="Parlotine V1.20"

mkdir -p "$(dirname "$settings")"
printf '[SETUP]\r\nHOTKEY=F5\r\n' >"$settings"
start_accessibility_bus
start_app
atspi list >"$scratch/controls" || { cat "$scratch/controls"; fail "the window's controls are not listed"; }
for row in "push button	Abspielen" "push button	Aufnehmen" "push button	Beenden" "label	Platz 1" \
  "label	Beschreibung: Leerer Aufnahmeplatz"; do
  grep -qxF "$row" "$scratch/controls" || fail "no control \"$row\" (role, name)"
done
# The tip's text, which a screen reader reads as the control's description: its two lines, each
# translated, as plain text.
tip=$(atspi description "$main_title" "Beschreibung: Leerer Aufnahmeplatz")
[ "$tip" = "Zum Ändern der Beschreibung doppelklicken
In einen Ordner, eine E-Mail oder einen Chat ziehen, um das Memo weiterzugeben" ] ||
  fail "the description panel's tip is \"$tip\""
# A button's tip with its keys, joined in German; the key names are Qt's own.
tip=$(atspi description "$main_title" "Nächster Platz")
[[ "$tip" == "Zum nächsten Platz gehen ("*" oder "*")" ]] || fail "the next button's tip is \"$tip\""
# The command line's help, which loads the translations before describing the options.
help=$("$PARLOTINE" --help)
[ "$(head -n 1 <<<"$help")" = "Aufruf: parlotine [Optionen]" ] || fail "--help begins \"${help%%$'\n'*}\""
grep -qF "Die Optionen anzeigen und beenden." <<<"$help" || fail "--help is not German: $help"

# The exit box, with Qt's own German buttons; No leaves the program running.
atspi press "$main_title" Beenden
atspi name "Bestätigen" label "Jetzt beenden?"
atspi press "Bestätigen" Nein
wait_for '[ -z "$(window_named Bestätigen)" ]' || fail "the exit box did not close"
app_ended && fail "the program ended on No"

# A dialog's captions.
atspi press "$main_title" Optionen
atspi name "Parlotine-Optionen" label "Optionen"
atspi name "Parlotine-Optionen" "push button" "Abbrechen"
atspi press "Parlotine-Optionen" Abbrechen
wait_for '[ -z "$(window_named "Parlotine-Optionen")" ]' || fail "the setup dialog did not close"

# A memo recorded with the buttons, its prompt cancelled, and one with the hotkey: the English
# names go into the index, and the month of the date is the locale's, as always.
feed_mic
atspi press "$main_title" Aufnehmen
atspi name "$main_title" label "Beschreibung: Unbenannte Aufnahme"
sleep 1
atspi press "$main_title" Stopp
atspi press Memo Abbrechen
wait_for '[ "$(index_line 1)" = "Untitled memo " ]' || fail "slot 1 is \"$(index_line 1)\" in the index"
xdotool key F5
sleep 1
xdotool key F5
wait_for '[ "$(index_line 3)" = "untitled quickMemo" ]' || fail "slot 2 is \"$(index_line 3)\""
atspi name "$main_title" label "Beschreibung: unbenanntes Schnellmemo"
stop_mic
month=$(date +%b)
for line in 2 4; do
  [[ "$(index_line $line)" =~ ^[0-2][0-9]:[0-5][0-9]\ -\ [1-9][0-9]?\ ${month}\ [0-9]{4}$ ]] ||
    fail "date line \"$(index_line $line)\" is not a date stamp with the month \"$month\""
done
[ "$(index_line 5)" = "Empty recording slot" ] || fail "slot 3 is \"$(index_line 5)\""
(($(wc -l <"$data/DPHONE.DAT") == 198)) || fail "the index has not 198 lines"
files=$(cd "$data" && ls -A | LC_ALL=C sort | tr '\n' ' ')
[ "$files" = ".parlotine.lock DPHONE.DAT blnk.wav memo1.wav memo2.wav " ] ||
  fail "the data directory holds: $files"
valid_wave "$data/memo1.wav" && valid_wave "$data/memo2.wav" || fail "a memo is no wave file"
echo "PASS"
