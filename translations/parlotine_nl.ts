<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>Het memobestand “%1” is in de gegevensmap gezet, maar alle %2 plaatsen zijn bezet, dus het blijft waar het is.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>Het memobestand “%1” is in de gegevensmap gezet; het staat nu in de lijst als memo %2, “%3”.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Memo opgeslagen als “%1”</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Plaats %1, opname bezig</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Opname gestart</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Opname gestart in plaats %1</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Memo %1 wordt afgespeeld</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>Afspelen hervat</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Afspelen beëindigd</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Memo %1 gewist. Ctrl+Z maakt het wissen ongedaan.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Memo gewist</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>Memo %1 is terug</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Het gewiste memo kon niet opzij worden gezet (%1); het is bewaard als “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>“%1” is %2, geen bestand, dus er is niets gewist.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>De prullenbak heeft het gewiste memo niet aangenomen (%1); het is bewaard als “%2”.</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>Het gewiste memo kon niet uit de prullenbak worden teruggehaald (%1), dus het wissen is niet ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>Het wissen kan niet meer ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>Alle %1 plaatsen zijn bezet, dus het gewiste memo kan niet terugkomen.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>Nu afsluiten?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>Het indexbestand van de memo’s kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Alle memobestanden blijven bewaard; Parlotine zet ze bij de volgende start weer in de lijst.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot het bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet naar %1 schrijven</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>Kan de memomap %1 niet in een bestandsbeheerder openen: het bureaublad heeft er geen voor mappen</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>Kan het autostartitem %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>Kan het autostartitem %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een named pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>een symbolische koppeling</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>een bijzonder item</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>“%1” is %2, geen bestand: Parlotine kan het niet gebruiken.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>een bestand van een andere gebruiker</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>Het autostartitem %1 is %2, geen bestand dat Parlotine heeft geschreven, dus het blijft zoals het is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>The folder for handed-over memos &quot;%1&quot; is %2, so Parlotine puts no copy there: nothing was handed over.</source>
        <translation>De map voor doorgegeven memo’s “%1” is %2, dus Parlotine zet daar geen kopie neer: er is niets doorgegeven.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>een map van een andere gebruiker</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>het bureaublad heeft geen X11-beeldscherm (een Wayland-sessie, of helemaal geen).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>het X-beeldscherm heeft geen XInput 2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>De sneltoets %1 kan op dit bureaublad geen opnamen starten: %2

Om overal opnamen te starten en te stoppen, voegt u in de instellingen van uw bureaublad een toetscombinatie toe die deze opdracht uitvoert:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, en er is geen sessiebus om een portaal voor globale toetscombinaties te bereiken.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, en het biedt geen portaal voor globale toetscombinaties (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>er is geen sessie toegekend</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>de toetscombinatie is geweigerd</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>de toetscombinatie kon niet worden toegewezen</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, en het portaal voor globale toetscombinaties heeft de toetscombinatie niet aangenomen (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>dit is een Wayland-bureaublad, waar Parlotine toetsen alleen ziet zolang een van zijn eigen vensters de focus heeft.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>de globale toetscombinaties van KDE (org.kde.kglobalaccel) hebben de toetscombinatie niet aangenomen (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>de globale toetscombinaties van KDE (org.kde.kglobalaccel) hebben de toetscombinatie van Parlotine geen toets gegeven: een andere toetscombinatie gebruikt die al, of hij is in Systeeminstellingen verwijderd.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>het heeft de toetscombinatie geen toets gegeven</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>uitgeschakeld</translation>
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
        <translation>opgenomen: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Opname… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Opname op plaats %1, tot nu toe %2</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Opname, tot nu toe %1</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Geen plaats vrij</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 plaats vrij</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 plaats vrij</numerusform>
            <numerusform>%1 plaatsen vrij</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Lege opnameplaats</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>naamloos snelmemo</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <translation>
            <numerusform>%1 uur</numerusform>
            <numerusform>%1 uur</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <translation>
            <numerusform>%1 minuut</numerusform>
            <numerusform>%1 minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 seconden</numerusform>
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
        <translation>%1 · gepauzeerd</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Lengte %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>wacht op de geluidsserver</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>De opname die bezig was toen Parlotine de vorige keer werd afgesloten, is bewaard als het bestand “%1”, omdat alle %2 plaatsen bezet zijn.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>De opname die bezig was toen Parlotine de vorige keer werd afgesloten, is opgeslagen als memo %1, “%2”.</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> Het bestand dat de naam van dat memo had, is bewaard als “%1”.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>Het memobestand “%1” stond niet in het indexbestand; het staat weer in de lijst als memo %2, “%3”.</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Deze items in de gegevensmap hebben de namen van Parlotines eigen bestanden, maar het zijn geen bestanden die Parlotine heeft gemaakt, dus ze blijven zoals ze zijn:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>Het wislogboek %1 was beschadigd, dus het wissen waarvoor het geschreven was, is niet afgemaakt; het logboek is bewaard als “%2”.</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>Geen MCI-apparaat geopend</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Onbekende foutcode</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>De opdracht is uitgevoerd.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>Er is geen geluidsinvoerapparaat gevonden.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>Er is geen geluidsuitvoerapparaat gevonden.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>De geluidsserver antwoordt niet. Start een PulseAudio-server, of PipeWire met pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Het bestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>Het bestand is geen wave-bestand dat dit programma kan afspelen.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>De opname kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>De opname kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>Het geluid kon niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>De geluidsserver antwoordt niet meer.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>De opname kon niet naar de schijf worden geschreven.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>Het geluidsapparaat kan de indeling van het bestand niet verwerken.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. De opname is bewaard als “%1”, en Parlotine slaat die bij de volgende start op als memo</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>De microfoon “%1” is verdwenen; de opname tot hier is bewaard.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Een andere Parlotine (proces %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Een andere Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 gebruikt de memo’s in %2. Er kan maar één Parlotine tegelijk mee werken, dus deze sluit af zonder iets te veranderen.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>Het indexbestand %1 was beschadigd: de memo’s staan in de lijst voor zover het kon worden gelezen, en het origineel is bewaard als “%2”.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>In de gegevensmap %1 kan niet worden geschreven (%2). Parlotine toont de memo’s erin en speelt ze af, maar kan geen memo’s opnemen, benoemen of wissen tot er weer in de map kan worden geschreven.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Alle %1 plaatsen zijn bezet, dus de opname is bewaard als het bestand “%2”</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>Maximaal %1 items toegestaan</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Naamloze opname</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>Er is geen memo om af te spelen</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>Kan het audiobestand niet vinden</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Stop de opname voordat u een memo afspeelt</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>De naam “%1” kon niet in het indexbestand worden geschreven: %2. Parlotine houdt hem vast en schrijft hem bij de volgende wijziging van het indexbestand, of bij het afsluiten</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>de prullenbakbibliotheek van het bureaublad kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>elke naam voor “%1” is in de prullenbak al in gebruik</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>een bestand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>“%1” is %2, geen map, dus de prullenbak kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>er kan niet in “%1” worden geschreven (%2), dus de prullenbak kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>“%1” staat op een ander bestandssysteem dan het memo, dus de prullenbak kan het niet aannemen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>“%1” is geen bestand in de prullenbak</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>“%1” staat niet meer in de prullenbak</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Kan het pictogram in het systeemvak niet maken</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Parlotine tonen</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Memomap openen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>opname %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1: opname %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Alle memo’s</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Wissen ongedaan maken</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Toepassingsfout</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Neemt gesproken memo’s op in 99 plaatsen; een functietoets of een toetscombinatie van het bureaublad voor
parlotine --toggle-recording start en stopt overal een opname.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>De opties tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Een opname starten of stoppen, zoals de sneltoets dat doet: een snelmemo, opgeslagen zonder naar een naam te vragen.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Het venster terughalen, waar het ook is, ook uit het systeemvak.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>In het systeemvak starten (geminimaliseerd in de taakbalk als er geen systeemvak is).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Gebruik: parlotine [opties]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>De lijst van alle memo’s tonen (Ctrl+L in het venster).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>De Parlotine die al draait, heeft de opdracht niet aangenomen: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Dubbelklik om de beschrijving te wijzigen</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>Sleep het naar een map, een e-mail of een chat om het memo door te geven</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Beschrijving bewerken</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Beschrijving van het memo wijzigen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>In:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Oude beschrijving</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Nieuwe beschrijving</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Voer een nieuwe beschrijving in</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Volgende plaats</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Vorige plaats</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschrijving: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Niet opgenomen</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Opgenomen: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Het getoonde memo afspelen</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Het afspelen pauzeren of hervatten</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Opnemen of afspelen stoppen; een opname wordt een nieuw memo</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Een nieuw memo opnemen</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Parlotine afsluiten</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Het getoonde memo wissen; de volgende memo’s schuiven een plaats op</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Naar de volgende plaats gaan</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Naar de vorige plaats gaan</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Memo’s zoeken op een woord in hun beschrijving</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>De sneltoets kiezen die overal opneemt</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>Het nummer van de getoonde plaats, 1 tot 99</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys that do the same</comment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s tooltip, then the keys that do the same in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 step through them)</source>
        <extracomment>the slot number&apos;s tooltip, then the keys that step through the slots</extracomment>
        <translation>%1 (%2 bladeren door de plaatsen)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Alle memo’s tonen (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Wissen ongedaan maken</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Eerste plaats</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Laatste plaats</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschrijving bewerken</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Alle memo’s</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Memomap openen</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Memo kopiëren</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Parlotine tonen</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Opname gestart: %1</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Opgenomen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Parlotine-memo’s</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Zoeken tijdens het typen</translation>
    </message>
    <message>
        <source>Find memos</source>
        <translation>Memo’s zoeken</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Memo’s</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pauzeren of hervatten</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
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
        <translation>Voer een beschrijving voor dit memo in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>parlotine::PortalKeySource</name>
    <message>
        <source>Start or stop a recording</source>
        <translation>Een opname starten of stoppen</translation>
    </message>
</context>
<context>
    <name>parlotine::QtMessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>parlotine::SearchDialog</name>
    <message>
        <source>search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Memobeschrijvingen doorzoeken</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Zoektekst</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Gevonden memo’s</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Voer een zoektekst in</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Parlotine-opties</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Opnemen met één toets </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>toets om de opname</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>te starten en te stoppen</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Functietoets om het opnemen te starten en te stoppen</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Parlotine starten als ik me aanmeld</translation>
    </message>
</context>
</TS>
