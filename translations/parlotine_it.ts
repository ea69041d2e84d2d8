<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>Il file di memo «%1» è stato messo nella cartella dei dati, ma tutte le %2 posizioni sono occupate, quindi resta dov’è.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>Il file di memo «%1» è stato messo nella cartella dei dati; ora compare come memo %2, «%3».</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Memo salvato come «%1»</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Posizione %1, in registrazione</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Registrazione avviata nella posizione %1</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registrazione fermata</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Riproduzione del memo %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>Riproduzione ripresa</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Riproduzione terminata</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Memo %1 eliminato. Ctrl+Z annulla l’eliminazione.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Memo eliminato</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>Memo %1 ripristinato</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Non è stato possibile mettere da parte il memo eliminato (%1); viene conservato come «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>«%1» è %2, non un file, quindi non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Il cestino non ha accettato il memo eliminato (%1); viene conservato come «%2».</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>Non è stato possibile recuperare il memo eliminato dal cestino (%1), quindi l’eliminazione non è stata annullata.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>L’eliminazione non può più essere annullata.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>Tutte le %1 posizioni sono occupate, quindi il memo eliminato non può tornare.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>Uscire ora?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>Non è stato possibile scrivere il file indice dei memo: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Tutti i file dei memo vengono conservati; Parlotine li elencherà di nuovo al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>Impossibile aprire la cartella dei memo %1 in un gestore di file: il desktop non ne ha nessuno per le cartelle</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>Impossibile scrivere la voce di avvio automatico %1: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>Impossibile rimuovere la voce di avvio automatico %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>un elemento speciale</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>«%1» è %2, non un file: Parlotine non può usarlo.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>un file di un altro utente</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>La voce di avvio automatico %1 è %2, non un file scritto da Parlotine, quindi viene lasciata com’è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>The folder for handed-over memos &quot;%1&quot; is %2, so Parlotine puts no copy there: nothing was handed over.</source>
        <translation>La cartella dei memo consegnati «%1» è %2, quindi Parlotine non vi mette alcuna copia: non è stato consegnato nulla.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>una cartella di un altro utente</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>il desktop non ha un display X11 (una sessione Wayland, o nessun display).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>il display X non dispone di XInput 2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>Il tasto rapido %1 non può avviare registrazioni su questo desktop: %2

Per avviare e fermare le registrazioni da qualsiasi punto, aggiungi nelle impostazioni del desktop una scorciatoia da tastiera che esegua questo comando:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, e non c’è un bus di sessione per raggiungere un portale delle scorciatoie globali.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, e non offre alcun portale delle scorciatoie globali (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>non è stata concessa alcuna sessione</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>la scorciatoia è stata rifiutata</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>non è stato possibile assegnare la scorciatoia</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, e il suo portale delle scorciatoie globali non ha accettato la scorciatoia (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>questo è un desktop Wayland, dove Parlotine riceve i tasti solo mentre una delle sue finestre ha il focus.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>le scorciatoie globali di KDE (org.kde.kglobalaccel) non hanno accettato la scorciatoia (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>le scorciatoie globali di KDE (org.kde.kglobalaccel) non hanno assegnato alcun tasto alla scorciatoia di Parlotine: un’altra scorciatoia lo usa già, oppure è stato tolto nelle Impostazioni di sistema.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>non ha assegnato alcun tasto alla scorciatoia</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivato</translation>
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
        <translation>registrato: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Registrazione… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Registrazione nella posizione %1, finora %2</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Registrazione, finora %1</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Nessuna posizione libera</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 posizione libera</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 posizione libera</numerusform>
            <numerusform>%1 posizioni libere</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Posizione di registrazione vuota</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>memo rapido senza titolo</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <translation>
            <numerusform>%1 ora</numerusform>
            <numerusform>%1 ore</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 secondo</numerusform>
            <numerusform>%1 secondi</numerusform>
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
        <translation>%1 · in pausa</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Durata %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>in attesa del server audio</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>La registrazione in corso alla chiusura precedente di Parlotine è stata conservata come file «%1», perché tutte le %2 posizioni sono occupate.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>La registrazione in corso alla chiusura precedente di Parlotine è stata salvata come memo %1, «%2».</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> Il file che aveva il nome di quel memo è stato conservato come «%1».</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>Il file di memo «%1» non era nel file indice; ora compare di nuovo come memo %2, «%3».</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Questi elementi della cartella dei dati hanno i nomi dei file di Parlotine, ma non sono file creati da Parlotine, quindi vengono lasciati come sono:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>Il registro di eliminazione %1 era danneggiato, quindi l’eliminazione per cui era stato scritto non è stata completata; il registro viene conservato come «%2».</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Il comando è stato eseguito.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>Non è stato trovato alcun dispositivo di ingresso audio.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>Non è stato trovato alcun dispositivo di uscita audio.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>Il server audio non risponde. Avvia un server PulseAudio, oppure PipeWire con pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Non è stato possibile aprire il file.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>Il file non è un file wave che questo programma può riprodurre.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Non è stato possibile salvare la registrazione.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Non è stato possibile avviare la registrazione.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>Non è stato possibile riprodurre il suono.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>Il server audio ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>Non è stato possibile scrivere la registrazione sul disco.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>Il dispositivo audio non supporta il formato del file.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. La registrazione viene conservata come «%1» e Parlotine la salverà come memo al prossimo avvio</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>Il microfono «%1» è scomparso; la registrazione fatta fin qui viene conservata.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Un altro Parlotine (processo %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Un altro Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 sta usando i memo in %2. Un solo Parlotine alla volta può usarli, quindi questo si chiude senza modificare nulla.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>Il file indice %1 era danneggiato: i memo sono elencati fin dove è stato possibile leggerlo e l’originale viene conservato come «%2».</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>Nella cartella dei dati %1 non si può scrivere (%2). Parlotine mostra e riproduce i memo che contiene, ma non può registrare, denominare o eliminare memo finché nella cartella non si potrà scrivere.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Tutte le %1 posizioni sono occupate, quindi la registrazione è stata conservata come file «%2»</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>Sono ammesse solo %1 voci</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Registrazione senza titolo</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>Non c’è alcun memo da riprodurre</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>Impossibile trovare il file audio</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Ferma la registrazione prima di riprodurre un memo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>Non è stato possibile scrivere il nome «%1» nel file indice: %2. Parlotine lo conserva e lo scrive alla prossima modifica del file indice, o alla chiusura</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>non è stato possibile caricare la libreria del cestino del desktop: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>nel cestino ogni nome per «%1» è già occupato</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>«%1» è %2, non una cartella, quindi il cestino non può essere usato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>non è possibile scrivere in «%1» (%2), quindi il cestino non può essere usato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>«%1» si trova su un file system diverso da quello del memo, quindi il cestino non può accettarlo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>«%1» non è un file del cestino</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>«%1» non è più nel cestino</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Impossibile creare l’icona nell’area di notifica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Mostra Parlotine</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Apri la cartella dei memo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>registrazione %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1: registrazione %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Tutti i memo</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Annulla eliminazione</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Errore dell’applicazione</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Registra memo vocali in 99 posizioni; un tasto funzione o una scorciatoia del desktop per
parlotine --toggle-recording avvia e ferma una registrazione da qualsiasi punto.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>Mostra le opzioni ed esce.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Avvia o ferma una registrazione, come il tasto rapido: un memo rapido, salvato senza chiedere un nome.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Riporta in vista la finestra ovunque si trovi, anche dall’area di notifica.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>Avvia il programma nell’area di notifica (ridotto a icona nella barra delle applicazioni, dove l’area manca).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Uso: parlotine [opzioni]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>Mostra l’elenco di tutti i memo (Ctrl+L nella finestra).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>Il Parlotine già in esecuzione non ha accettato il comando: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Fai doppio clic per modificare la descrizione</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>Trascina in una cartella, in un’email o in una chat per consegnare il memo</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Modifica la descrizione</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Modifica la descrizione del memo</translation>
    </message>
    <message>
        <source>from</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Descrizione precedente</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Nuova descrizione</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Inserisci una nuova descrizione</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Succ.</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Posizione successiva</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Prec.</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Posizione precedente</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrizione: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Non registrato</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Registrato: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Riproduci il memo mostrato</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Metti in pausa la riproduzione, o riprendila</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Ferma la registrazione o la riproduzione; una registrazione diventa un nuovo memo</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Registra un nuovo memo</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Esci da Parlotine</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Elimina il memo mostrato; i memo successivi salgono di una posizione</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Vai alla posizione successiva</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Vai alla posizione precedente</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Cerca i memo in base a una parola della descrizione</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>Scegli il tasto rapido che registra da qualsiasi punto</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>Il numero della posizione mostrata, da 1 a 99</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys that do the same</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s tooltip, then the keys that do the same in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 step through them)</source>
        <extracomment>the slot number&apos;s tooltip, then the keys that step through the slots</extracomment>
        <translation>%1 (%2 scorrono le posizioni)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Mostra tutti i memo (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Annulla eliminazione</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Prima posizione</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Ultima posizione</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Modifica la descrizione</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Tutti i memo</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Apri la cartella dei memo</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Copia il memo</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Mostra Parlotine</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Registrazione iniziata: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Memo di Parlotine</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Cerca durante la digitazione</translation>
    </message>
    <message>
        <source>Find memos</source>
        <translation>Cerca memo</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pausa o riprendi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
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
        <translation>Inserisci una descrizione per questo memo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>parlotine::PortalKeySource</name>
    <message>
        <source>Start or stop a recording</source>
        <translation>Avvia o ferma una registrazione</translation>
    </message>
</context>
<context>
    <name>parlotine::QtMessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>parlotine::SearchDialog</name>
    <message>
        <source>search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Cerca nelle descrizioni dei memo</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Testo da cercare</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Memo trovati</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Inserisci il testo da cercare</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Opzioni di Parlotine</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Registrazione con un tasto </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>tasto funzione per avviare</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>e fermare la registrazione</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Tasto funzione per avviare e fermare la registrazione</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Avvia Parlotine all’accesso</translation>
    </message>
</context>
</TS>
