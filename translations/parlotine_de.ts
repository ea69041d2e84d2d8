<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Das gelöschte Memo konnte nicht weggelegt werden (%1); es bleibt als „%2“ erhalten.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>Jetzt beenden?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>Das Verzeichnis der Memos konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Alle Memodateien bleiben erhalten; Parlotine führt sie beim nächsten Start wieder auf.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>die Arbeitsumgebung hat keine X11-Anzeige (eine Wayland-Sitzung oder gar keine).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>die X-Anzeige bietet kein XInput 2.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>Die Aufnahme, die beim letzten Ende von Parlotine lief, wurde als Datei „%1“ aufbewahrt, da alle %2 Plätze belegt sind.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>Die Aufnahme, die beim letzten Ende von Parlotine lief, wurde als Memo %1 gespeichert: „%2“.</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> Die Datei, die den Namen dieses Memos trug, wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>Die Memodatei „%1“ fehlte im Verzeichnis; sie wird wieder als Memo %2 geführt: „%3“.</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Der Befehl wurde ausgeführt.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>Es wurde kein Toneingabegerät gefunden.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>Es wurde kein Tonausgabegerät gefunden.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>Der Soundserver antwortet nicht. Starten Sie einen PulseAudio-Server oder PipeWire mit pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>Die Datei ist keine Wave-Datei, die dieses Programm abspielen kann.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Die Aufnahme konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>Der Ton konnte nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>Der Soundserver antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>Die Aufnahme konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>Das Tongerät kann das Format der Datei nicht verarbeiten.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. Die Aufnahme bleibt als „%1“ erhalten, und Parlotine speichert sie beim nächsten Start als Memo</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Ein anderes Parlotine (Prozess %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Ein anderes Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 verwendet die Memos in %2. Nur ein Parlotine kann sie gleichzeitig verwenden, daher endet dieses, ohne etwas zu ändern.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Alle %1 Plätze sind belegt, daher wurde die Aufnahme als Datei „%2“ aufbewahrt</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>Nur %1 Einträge erlaubt</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Unbenannte Aufnahme</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>Es gibt kein Memo zum Abspielen</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>Die Audiodatei wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Das Symbol im Benachrichtigungsbereich kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Memobeschreibung ändern</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>in</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Bisherige Beschreibung</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Neue Beschreibung</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Geben Sie eine neue Beschreibung ein</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stopp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>record</source>
        <translation>aufnahme</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>vor</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Nächster Platz</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Vorheriger Platz</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>optionen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>find</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Double-click to change the description</source>
        <translation>Doppelklick ändert die Beschreibung</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Memo gelöscht</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Nicht aufgenommen</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Aufgenommen %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme beendet</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoPrompt</name>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Enter a description for this memo</source>
        <translation>Beschreibung für dieses Memo eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>parlotine::QtMessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>parlotine::SearchDialog</name>
    <message>
        <source>search</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Memobeschreibungen durchsuchen</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Gefundene Memos</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Geben Sie einen Suchtext ein</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Beenden Sie die Aufnahme, bevor Sie ein Memo abspielen</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Parlotine einrichten</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Aufnahme mit einer Taste </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>Funktionstaste zum Starten</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>und Beenden der Aufnahme</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Funktionstaste zum Starten und Beenden der Aufnahme</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2</source>
        <translation>Die Taste %1 kann in dieser Arbeitsumgebung keine Aufnahmen starten: %2</translation>
    </message>
</context>
</TS>
