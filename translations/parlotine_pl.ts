<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>Plik notatki „%1” trafił do katalogu danych, ale wszystkie miejsca (%2) są zajęte, więc pozostaje tam, gdzie jest.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>Plik notatki „%1” trafił do katalogu danych; jest teraz na liście jako notatka %2, „%3”.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Notatka zapisana jako „%1”</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Miejsce %1, nagrywanie</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Nagrywanie rozpoczęte</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Nagrywanie rozpoczęte w miejscu %1</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Odtwarzanie notatki %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>Wznowiono odtwarzanie</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Odtwarzanie zakończone</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Notatka %1 usunięta. Ctrl+Z cofa usunięcie.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Notatka usunięta</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>Notatka %1 przywrócona</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Nie udało się odłożyć usuniętej notatki (%1); została zachowana jako „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>„%1” to %2, a nie plik, więc nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Kosz nie przyjął usuniętej notatki (%1); została zachowana jako „%2”.</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>Nie udało się wyjąć usuniętej notatki z kosza (%1), więc usunięcie nie zostało cofnięte.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>Usunięcia nie można już cofnąć.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>Wszystkie miejsca (%1) są zajęte, więc usunięta notatka nie może wrócić.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>Zakończyć teraz?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>Nie udało się zapisać pliku indeksu notatek: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Wszystkie pliki notatek zostają zachowane; Parlotine znów umieści je na liście przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisywać w %1</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>Nie można otworzyć katalogu notatek %1 w menedżerze plików: pulpit nie ma żadnego dla katalogów</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>Nie można zapisać wpisu autostartu %1: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>Nie można usunąć wpisu autostartu %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>nietypowy wpis</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>„%1” to %2, a nie plik: Parlotine nie może go użyć.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>plik innego użytkownika</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>Wpis autostartu %1 to %2, a nie plik zapisany przez Parlotine, więc pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1”: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>The folder for handed-over memos &quot;%1&quot; is %2, so Parlotine puts no copy there: nothing was handed over.</source>
        <translation>Katalog przekazanych notatek „%1” to %2, więc Parlotine nie umieszcza w nim kopii: nic nie zostało przekazane.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>katalog innego użytkownika</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>pulpit nie ma ekranu X11 (sesja Wayland albo brak ekranu).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>ekran X nie obsługuje XInput 2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>Klawisz skrótu %1 nie może rozpoczynać nagrań na tym pulpicie: %2

Aby rozpoczynać i zatrzymywać nagrania w dowolnej chwili, dodaj w ustawieniach pulpitu skrót klawiszowy, który wykonuje to polecenie:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, a nie ma magistrali sesji, przez którą można by dotrzeć do portalu skrótów globalnych.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, a pulpit nie udostępnia portalu skrótów globalnych (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>nie przyznano sesji</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>skrót został odrzucony</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>nie udało się przypisać skrótu</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, a jego portal skrótów globalnych nie przyjął skrótu (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>to pulpit Wayland, na którym Parlotine widzi naciśnięcia klawiszy tylko wtedy, gdy jedno z jego okien jest aktywne.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>skróty globalne KDE (org.kde.kglobalaccel) nie przyjęły skrótu (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>skróty globalne KDE (org.kde.kglobalaccel) nie przypisały skrótowi Parlotine żadnego klawisza: zajmuje go inny skrót albo został usunięty w Ustawieniach systemowych.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>nie przypisał skrótowi żadnego klawisza</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>wyłączony</translation>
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
        <translation>Notatka %1</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>nagrano: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Nagrywanie… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Nagrywanie na miejsce %1, dotąd %2</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Nagrywanie, dotąd %1</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Brak wolnych miejsc</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 wolne miejsce</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 wolne miejsce</numerusform>
            <numerusform>%1 wolne miejsca</numerusform>
            <numerusform>%1 wolnych miejsc</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Puste miejsce na nagranie</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>szybka notatka bez tytułu</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <translation>
            <numerusform>%1 godzina</numerusform>
            <numerusform>%1 godziny</numerusform>
            <numerusform>%1 godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <translation>
            <numerusform>%1 minuta</numerusform>
            <numerusform>%1 minuty</numerusform>
            <numerusform>%1 minut</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 sekunda</numerusform>
            <numerusform>%1 sekundy</numerusform>
            <numerusform>%1 sekund</numerusform>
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
        <translation>%1 · wstrzymane</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Długość %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>oczekiwanie na serwer dźwięku</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>Nagranie trwające w chwili ostatniego zamknięcia Parlotine zostało zachowane jako plik „%1”, ponieważ wszystkie miejsca (%2) są zajęte.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>Nagranie trwające w chwili ostatniego zamknięcia Parlotine zostało zapisane jako notatka %1, „%2”.</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> Plik, który miał nazwę tej notatki, został zachowany jako „%1”.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>Pliku notatki „%1” nie było w pliku indeksu; jest znowu na liście jako notatka %2, „%3”.</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Te wpisy w katalogu danych mają nazwy plików Parlotine, ale nie są plikami utworzonymi przez Parlotine, więc pozostają bez zmian:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>Dziennik usuwania %1 był uszkodzony, więc usunięcie, dla którego go zapisano, nie zostało dokończone; dziennik został zachowany jako „%2”.</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>Brak otwartego urządzenia MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Polecenie zostało wykonane.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>Nie znaleziono urządzenia wejściowego dźwięku.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>Nie znaleziono urządzenia wyjściowego dźwięku.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>Serwer dźwięku nie odpowiada. Uruchom serwer PulseAudio albo PipeWire z pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Nie udało się otworzyć pliku.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>Plik nie jest plikiem wave, który ten program potrafi odtworzyć.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Nie udało się zapisać nagrania.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Nie udało się rozpocząć nagrania.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>Nie udało się odtworzyć dźwięku.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>Serwer dźwięku przestał odpowiadać.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>Nie udało się zapisać nagrania na dysku.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>Urządzenie dźwiękowe nie obsługuje formatu pliku.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. Nagranie zostało zachowane jako „%1”, a Parlotine zapisze je jako notatkę przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>Mikrofon „%1” zniknął; dotychczasowe nagranie zostało zachowane.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Inny Parlotine (proces %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Inny Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 używa notatek w %2. Tylko jeden Parlotine naraz może z nich korzystać, więc ten kończy działanie, niczego nie zmieniając.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>Plik indeksu %1 był uszkodzony: notatki są na liście w takim zakresie, w jakim dało się go odczytać, a oryginał został zachowany jako „%2”.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>Nie można zapisywać w katalogu danych %1 (%2). Parlotine pokazuje i odtwarza znajdujące się w nim notatki, ale nie może nagrywać, nazywać ani usuwać notatek, dopóki zapis w katalogu nie będzie możliwy.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Wszystkie miejsca (%1) są zajęte, więc nagranie zostało zachowane jako plik „%2”</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>Dozwolona liczba wpisów: %1</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Nagranie bez tytułu</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>Brak notatki do odtworzenia</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>Nie można odnaleźć pliku dźwiękowego</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Zatrzymaj nagrywanie przed odtworzeniem notatki</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>Nie udało się zapisać nazwy „%1” w pliku indeksu: %2. Parlotine ją zachowuje i zapisze przy następnej zmianie pliku indeksu albo przy zamknięciu</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>nie udało się wczytać biblioteki kosza pulpitu: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>w koszu wszystkie nazwy dla „%1” są już zajęte</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>„%1” to %2, a nie katalog, więc nie można użyć kosza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>nie można zapisywać w „%1” (%2), więc nie można użyć kosza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>„%1” leży w innym systemie plików niż notatka, więc kosz nie może go przyjąć</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>„%1” nie jest plikiem w koszu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>„%1” nie ma już w koszu</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Nie można utworzyć ikony w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Pokaż Parlotine</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Otwórz katalog notatek</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>nagrywanie %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1: nagrywanie %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Wszystkie notatki</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Cofnij usunięcie</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Nagrywa mówione notatki na 99 miejscach; klawisz funkcyjny albo skrót pulpitu do
parlotine --toggle-recording rozpoczyna i zatrzymuje nagranie w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>Pokazuje opcje i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Pokazuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Rozpoczyna lub zatrzymuje nagranie, tak jak klawisz skrótu: szybka notatka, zapisywana bez pytania o nazwę.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Przywraca okno, gdziekolwiek jest, także z obszaru powiadomień.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>Uruchamia program w obszarze powiadomień (zminimalizowany na pasku zadań, jeśli nie ma obszaru powiadomień).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Użycie: parlotine [opcje]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>Pokazuje listę wszystkich notatek (Ctrl+L w oknie).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>Działający już Parlotine nie przyjął polecenia: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Kliknij dwukrotnie, aby zmienić opis</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>Przeciągnij do katalogu, wiadomości e-mail lub czatu, aby przekazać notatkę</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Edycja opisu</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Zmień opis notatki</translation>
    </message>
    <message>
        <source>from</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>Na:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Dotychczasowy opis</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Nowy opis</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Wpisz nowy opis</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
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
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Następne miejsce</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Poprzednie miejsce</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Opis: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Nie nagrano</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Nagrano: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Odtwórz pokazaną notatkę</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Wstrzymaj odtwarzanie albo je wznów</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Zatrzymaj nagrywanie lub odtwarzanie; nagranie staje się nową notatką</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Nagraj nową notatkę</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Zakończ Parlotine</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Usuń pokazaną notatkę; następne notatki przesuwają się o jedno miejsce w górę</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Przejdź do następnego miejsca</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Przejdź do poprzedniego miejsca</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Szukaj notatek według słowa w opisie</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>Wybierz klawisz skrótu, który nagrywa w dowolnej chwili</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>Numer pokazanego miejsca, od 1 do 99</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys that do the same</comment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s tooltip, then the keys that do the same in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 step through them)</source>
        <extracomment>the slot number&apos;s tooltip, then the keys that step through the slots</extracomment>
        <translation>%1 (%2 przechodzą między miejscami)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Pokaż wszystkie notatki (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Cofnij usunięcie</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Pierwsze miejsce</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Ostatnie miejsce</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Edycja opisu</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Wszystkie notatki</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Otwórz katalog notatek</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Kopiuj notatkę</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Pokaż Parlotine</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Nagrywanie rozpoczęte: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListModel</name>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Nagrano</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Notatki Parlotine</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Szukaj podczas pisania</translation>
    </message>
    <message>
        <source>Find memos</source>
        <translation>Szukaj notatek</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pauza lub wznowienie</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoPrompt</name>
    <message>
        <source>Memo</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Enter a description for this memo</source>
        <translation>Wpisz opis tej notatki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>parlotine::PortalKeySource</name>
    <message>
        <source>Start or stop a recording</source>
        <translation>Rozpocznij lub zatrzymaj nagrywanie</translation>
    </message>
</context>
<context>
    <name>parlotine::QtMessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>parlotine::SearchDialog</name>
    <message>
        <source>search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Szukaj w opisach notatek</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Szukany tekst</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Znalezione notatki</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Wpisz szukany tekst</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Opcje Parlotine</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Nagrywanie jednym klawiszem </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>klawisz, który włącza</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>i wyłącza nagrywanie</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Klawisz funkcyjny, który włącza i wyłącza nagrywanie</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Uruchamiaj Parlotine po zalogowaniu</translation>
    </message>
</context>
</TS>
