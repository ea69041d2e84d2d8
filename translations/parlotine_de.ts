<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>Die Memodatei „%1“ wurde in den Datenordner gelegt, aber alle %2 Plätze sind belegt, daher bleibt sie, wo sie ist.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>Die Memodatei „%1“ wurde in den Datenordner gelegt; sie steht jetzt als Memo %2, „%3“, in der Liste.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Memo gespeichert als „%1“</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Platz %1, Aufnahme läuft</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Aufnahme in Platz %1 gestartet</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Memo %1 wird abgespielt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>Wiedergabe geht weiter</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Memo %1 gelöscht. Strg+Z macht es rückgängig.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Memo gelöscht</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>Memo %1 ist zurück</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Das gelöschte Memo konnte nicht beiseitegelegt werden (%1); es bleibt als „%2“ erhalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>„%1“ ist %2, keine Datei, darum wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Der Papierkorb hat das gelöschte Memo nicht angenommen (%1); es bleibt als „%2“ erhalten.</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>Das gelöschte Memo konnte nicht aus dem Papierkorb zurückgeholt werden (%1), daher wurde das Löschen nicht rückgängig gemacht.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>Das Löschen kann nicht mehr rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>Alle %1 Plätze sind belegt, daher kann das gelöschte Memo nicht zurückkommen.</translation>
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
        <translation>Die Indexdatei der Memos konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Alle Memodateien bleiben erhalten; Parlotine listet sie beim nächsten Start wieder auf.</translation>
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
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>Der Memo-Ordner %1 kann nicht in einer Dateiverwaltung geöffnet werden: Die Arbeitsumgebung hat keine für Ordner</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>ein besonderer Eintrag</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>„%1“ ist %2, keine Datei: Parlotine kann es nicht verwenden.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>eine Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>Der Autostart-Eintrag %1 ist %2, keine von Parlotine geschriebene Datei; er bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>The folder for handed-over memos &quot;%1&quot; is %2, so Parlotine puts no copy there: nothing was handed over.</source>
        <translation>Der Ordner für weitergegebene Memos „%1“ ist %2, daher legt Parlotine dort keine Kopie ab: Es wurde nichts weitergegeben.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>ein Ordner eines anderen Benutzers</translation>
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
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>Die Schnelltaste %1 kann in dieser Arbeitsumgebung keine Aufnahmen starten: %2

Um Aufnahmen von überall zu starten und zu stoppen, legen Sie in den Einstellungen Ihrer Arbeitsumgebung ein Tastenkürzel an, das diesen Befehl ausführt:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, und es gibt keinen Sitzungsbus, über den ein Portal für globale Tastenkürzel erreichbar wäre.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, und sie bietet kein Portal für globale Tastenkürzel (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>es wurde keine Sitzung gewährt</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>das Tastenkürzel wurde abgelehnt</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>das Tastenkürzel konnte nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, und ihr Portal für globale Tastenkürzel hat das Tastenkürzel nicht übernommen (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>dies ist eine Wayland-Arbeitsumgebung, in der Parlotine Tasten nur bemerkt, solange eines seiner eigenen Fenster den Fokus hat.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>die globalen Tastenkürzel von KDE (org.kde.kglobalaccel) haben das Tastenkürzel nicht übernommen (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>die globalen Tastenkürzel von KDE (org.kde.kglobalaccel) haben dem Tastenkürzel von Parlotine keine Taste zugewiesen: Ein anderes Tastenkürzel belegt sie, oder sie wurde in den Systemeinstellungen entfernt.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>es hat dem Tastenkürzel keine Taste zugewiesen</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
</context>
<context>
    <name>MemoList</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Memo %1</source>
        <translation>Memo %1</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>aufgenommen: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Aufnahme… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Aufnahme auf Platz %1, bisher %2</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Aufnahme, bisher %1</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Kein Platz frei</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 Platz frei</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 Platz frei</numerusform>
            <numerusform>%1 Plätze frei</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Leerer Aufnahmeplatz</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>unbenanntes Schnellmemo</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 · paused</source>
        <translation>%1 · angehalten</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>wartet auf den Soundserver</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>Die Aufnahme, die lief, als Parlotine zuletzt beendet wurde, ist als Datei „%1“ erhalten geblieben, da alle %2 Plätze belegt sind.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>Die Aufnahme, die lief, als Parlotine zuletzt beendet wurde, ist als Memo %1 gespeichert: „%2“.</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> Die Datei, die den Namen dieses Memos trug, bleibt als „%1“ erhalten.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>Die Memodatei „%1“ fehlte in der Indexdatei; sie steht wieder als Memo %2, „%3“, in der Liste.</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Diese Einträge im Datenordner tragen die Namen von Parlotines eigenen Dateien, wurden aber nicht von Parlotine angelegt; sie bleiben daher unverändert:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>Das Löschprotokoll %1 war beschädigt, daher wurde das Löschen, für das es geschrieben wurde, nicht abgeschlossen; das Protokoll bleibt als „%2“ erhalten.</translation>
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
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>Das Mikrofon „%1“ ist verschwunden; die Aufnahme bis hierher bleibt erhalten.</translation>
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
        <translation>%1 verwendet die Memos in %2. Es kann immer nur ein Parlotine sie verwenden, daher wird dieses beendet, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>Die Indexdatei %1 war beschädigt: Die Memos sind aufgelistet, soweit sie gelesen werden konnte, und das Original bleibt als „%2“ erhalten.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>Der Datenordner %1 kann nicht beschrieben werden (%2). Parlotine zeigt die Memos darin und spielt sie ab, kann aber keine Memos aufnehmen, benennen oder löschen, bis der Ordner beschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Alle %1 Plätze sind belegt, daher bleibt die Aufnahme als Datei „%2“ erhalten</translation>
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
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Stoppen Sie die Aufnahme, bevor Sie ein Memo abspielen</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>Der Name „%1“ konnte nicht in die Indexdatei geschrieben werden: %2. Parlotine behält ihn und schreibt ihn bei der nächsten Änderung der Indexdatei oder beim Beenden</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>die Papierkorb-Bibliothek der Arbeitsumgebung konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>jeder Name für „%1“ ist im Papierkorb schon vergeben</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>„%1“ ist %2, kein Ordner, daher kann der Papierkorb nicht benutzt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>in „%1“ kann nicht geschrieben werden (%2), daher kann der Papierkorb nicht benutzt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>„%1“ liegt auf einem anderen Dateisystem als das Memo, daher kann der Papierkorb es nicht aufnehmen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>„%1“ ist keine Datei im Papierkorb</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>„%1“ ist nicht mehr im Papierkorb</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Das Symbol im Infobereich kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Parlotine anzeigen</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Memo-Ordner öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1: Aufnahme %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Alle Memos</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Löschen rückgängig machen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Nimmt gesprochene Memos in 99 Plätzen auf; eine Funktionstaste oder ein Tastenkürzel der
Arbeitsumgebung für parlotine --toggle-recording startet und stoppt eine Aufnahme von überall.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>Die Optionen anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Eine Aufnahme starten oder stoppen, wie mit der Schnelltaste: ein Schnellmemo, das ohne Frage nach einem Namen gespeichert wird.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Das Fenster zurückholen, wo immer es ist, auch aus dem Infobereich.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>Im Infobereich starten (minimiert in der Taskleiste, wo es keinen Infobereich gibt).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Aufruf: parlotine [Optionen]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>Die Liste aller Memos anzeigen (Strg+L im Fenster).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>Das bereits laufende Parlotine hat den Befehl nicht angenommen: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Zum Ändern der Beschreibung doppelklicken</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>In einen Ordner, eine E-Mail oder einen Chat ziehen, um das Memo weiterzugeben</translation>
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
        <translation>Bisher:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>Neu:</translation>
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
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Nächster Platz</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Vorheriger Platz</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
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
        <translation>Aufgenommen: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Das angezeigte Memo abspielen</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Die Wiedergabe anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Aufnahme oder Wiedergabe stoppen; eine Aufnahme wird zu einem neuen Memo</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Ein neues Memo aufnehmen</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Parlotine beenden</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Das angezeigte Memo löschen; die folgenden Memos rücken einen Platz auf</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Zum nächsten Platz gehen</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Zum vorherigen Platz gehen</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Memos nach einem Wort in ihrer Beschreibung suchen</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>Die Schnelltaste wählen, die von überall aus aufnimmt</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>Die Nummer des angezeigten Platzes, 1 bis 99</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys that do the same</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s tooltip, then the keys that do the same in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 step through them)</source>
        <extracomment>the slot number&apos;s tooltip, then the keys that step through the slots</extracomment>
        <translation>%1 (%2 blättern durch die Plätze)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Alle Memos anzeigen (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Löschen rückgängig machen</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Erster Platz</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Letzter Platz</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Alle Memos</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Memo-Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Memo kopieren</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Parlotine anzeigen</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Aufnahme begonnen: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Parlotine-Memos</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Beim Tippen suchen</translation>
    </message>
    <message>
        <source>Find memos</source>
        <translation>Memos suchen</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Memos</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pause oder weiter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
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
        <translation>Geben Sie eine Beschreibung für dieses Memo ein</translation>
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
    <name>parlotine::PortalKeySource</name>
    <message>
        <source>Start or stop a recording</source>
        <translation>Eine Aufnahme starten oder stoppen</translation>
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
        <translation>Suchen</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Geben Sie einen Suchtext ein</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Parlotine-Optionen</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Optionen</translation>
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
        <translation>und Stoppen der Aufnahme</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Funktionstaste zum Starten und Stoppen der Aufnahme</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Parlotine bei der Anmeldung starten</translation>
    </message>
</context>
</TS>
