<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>Файл заметки «%1» был помещён в папку данных, но все ячейки (%2) заняты, поэтому он остаётся на месте.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>Файл заметки «%1» был помещён в папку данных; теперь он в списке как заметка %2, «%3».</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Заметка сохранена как «%1»</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Ячейка %1, идёт запись</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Запись начата</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Запись начата в ячейке %1</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Воспроизводится заметка %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>Воспроизведение продолжено</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Воспроизведение закончено</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Заметка %1 удалена. Ctrl+Z отменяет удаление.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Заметка удалена</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>Заметка %1 возвращена</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Не удалось отложить удалённую заметку (%1); она сохранена как «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>«%1» — это %2, а не файл, поэтому ничего не удалено.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Корзина не приняла удалённую заметку (%1); она сохранена как «%2».</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>Не удалось вернуть удалённую заметку из корзины (%1), поэтому удаление не отменено.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>Удаление больше нельзя отменить.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>Все ячейки (%1) заняты, поэтому удалённая заметка не может вернуться.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>Выйти сейчас?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>Не удалось сохранить индексный файл заметок: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Все файлы заметок сохранены; при следующем запуске Parlotine снова покажет их в списке.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать данные в %1</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>Не удаётся открыть папку заметок %1 в файловом менеджере: на рабочем столе нет менеджера для папок</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>Не удаётся сохранить элемент автозапуска %1: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>Не удаётся удалить элемент автозапуска %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>особый элемент</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>«%1» — это %2, а не файл: Parlotine не может его использовать.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>файл другого пользователя</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>Элемент автозапуска %1 — это %2, а не файл, созданный Parlotine, поэтому он остаётся без изменений.</translation>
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
        <translation>Папка переданных заметок «%1» — это %2, поэтому Parlotine не кладёт туда копию: ничего не передано.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>папка другого пользователя</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>у рабочего стола нет дисплея X11 (сеанс Wayland или вообще никакого).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>дисплей X не поддерживает XInput 2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>Горячая клавиша %1 не может начинать запись на этом рабочем столе: %2

Чтобы начинать и останавливать запись откуда угодно, добавьте в настройках рабочего стола сочетание клавиш, которое выполняет эту команду:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, и нет сеансовой шины, чтобы обратиться к порталу глобальных сочетаний клавиш.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, и он не предоставляет портал глобальных сочетаний клавиш (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>сеанс не был предоставлен</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>сочетание клавиш отклонено</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>не удалось назначить сочетание клавиш</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, и его портал глобальных сочетаний клавиш не принял сочетание (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>это рабочий стол Wayland, где Parlotine видит нажатия клавиш, только пока одно из его окон в фокусе.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>глобальные сочетания клавиш KDE (org.kde.kglobalaccel) не приняли сочетание (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>глобальные сочетания клавиш KDE (org.kde.kglobalaccel) не назначили сочетанию Parlotine ни одной клавиши: её занимает другое сочетание, или она была удалена в Параметрах системы.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>он не назначил сочетанию ни одной клавиши</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключена</translation>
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
        <translation>Заметка %1</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>записано: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Запись… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Запись в ячейку %1, пока %2</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Запись, пока %1</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Свободных ячеек нет</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 свободная ячейка</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 свободная ячейка</numerusform>
            <numerusform>%1 свободные ячейки</numerusform>
            <numerusform>%1 свободных ячеек</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Пустая ячейка для записи</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>быстрая заметка без названия</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <translation>
            <numerusform>%1 час</numerusform>
            <numerusform>%1 часа</numerusform>
            <numerusform>%1 часов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <translation>
            <numerusform>%1 минута</numerusform>
            <numerusform>%1 минуты</numerusform>
            <numerusform>%1 минут</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 секунда</numerusform>
            <numerusform>%1 секунды</numerusform>
            <numerusform>%1 секунд</numerusform>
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
        <translation>%1 · пауза</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Длительность %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>ожидание звукового сервера</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>Запись, которая шла при последнем закрытии Parlotine, сохранена как файл «%1», так как все ячейки (%2) заняты.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>Запись, которая шла при последнем закрытии Parlotine, сохранена как заметка %1, «%2».</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> Файл, который носил имя этой заметки, сохранён как «%1».</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>Файла заметки «%1» не было в индексном файле; он снова в списке как заметка %2, «%3».</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Эти элементы в папке данных носят имена собственных файлов Parlotine, но созданы не Parlotine, поэтому остаются без изменений:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>Журнал удаления %1 был повреждён, поэтому удаление, для которого он был записан, не завершено; журнал сохранён как «%2».</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>Нет открытого устройства MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Команда выполнена.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>Не найдено устройство ввода звука.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>Не найдено устройство вывода звука.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>Звуковой сервер не отвечает. Запустите сервер PulseAudio или PipeWire с pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>Файл не является файлом wave, который эта программа может воспроизвести.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Не удалось сохранить запись.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Не удалось начать запись.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>Не удалось воспроизвести звук.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>Звуковой сервер перестал отвечать.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>Не удалось сохранить запись на диск.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>Звуковое устройство не поддерживает формат файла.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. Запись сохранена как «%1», и Parlotine сохранит её как заметку при следующем запуске</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>Микрофон «%1» пропал; то, что успели записать, сохранено.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Другой Parlotine (процесс %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Другой Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 использует заметки в %2. Пользоваться ими может только один Parlotine за раз, поэтому этот завершает работу, ничего не меняя.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>Индексный файл %1 был повреждён: заметки показаны в той мере, в какой его удалось прочитать, а оригинал сохранён как «%2».</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>В папке данных %1 нельзя сохранять файлы (%2). Parlotine показывает и воспроизводит заметки из неё, но не может записывать, называть или удалять заметки, пока в этой папке нельзя сохранять файлы.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Все ячейки (%1) заняты, поэтому запись сохранена как файл «%2»</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>Допускается не более %1 заметок</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Запись без названия</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>Нет заметки для воспроизведения</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>Не удаётся найти звуковой файл</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Остановите запись, прежде чем воспроизводить заметку</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>Не удалось сохранить название «%1» в индексном файле: %2. Parlotine запомнит его и сохранит при следующем изменении индексного файла или при закрытии</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>не удалось загрузить библиотеку корзины рабочего стола: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>все имена для «%1» в корзине уже заняты</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>«%1» — это %2, а не папка, поэтому корзину нельзя использовать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>в «%1» нельзя записывать (%2), поэтому корзину нельзя использовать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>«%1» находится в другой файловой системе, чем заметка, поэтому корзина не может её принять</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>«%1» — не файл в корзине</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>«%1» больше нет в корзине</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Не удаётся создать значок в области уведомлений</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Показать Parlotine</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Открыть папку заметок</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1: запись %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Все заметки</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Отменить удаление</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Записывает голосовые заметки в 99 ячеек; функциональная клавиша или сочетание клавиш рабочего стола для
parlotine --toggle-recording начинает и останавливает запись откуда угодно.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>Показать параметры и выйти.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Начать или остановить запись, как горячая клавиша: быстрая заметка, которая сохраняется без запроса названия.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Вернуть окно, где бы оно ни было, в том числе из области уведомлений.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>Запуститься в области уведомлений (свёрнутым на панели задач, если области уведомлений нет).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Использование: parlotine [параметры]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>Показать список всех заметок (Ctrl+L в окне).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>Уже запущенный Parlotine не принял команду: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Дважды щёлкните, чтобы изменить описание</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>Перетащите в папку, письмо или чат, чтобы передать заметку</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Изменение описания</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Изменить описание заметки</translation>
    </message>
    <message>
        <source>from</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>На:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Прежнее описание</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Новое описание</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Введите новое описание</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Следующая ячейка</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Предыдущая ячейка</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Описание: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Не записано</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Воспроизвести показанную заметку</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Приостановить воспроизведение или продолжить его</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Остановить запись или воспроизведение; запись становится новой заметкой</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Записать новую заметку</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Выйти из Parlotine</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Удалить показанную заметку; следующие заметки сдвигаются на одну ячейку вверх</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Перейти к следующей ячейке</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Перейти к предыдущей ячейке</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Найти заметки по слову в описании</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>Выбрать горячую клавишу, которая начинает запись откуда угодно</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>Номер показанной ячейки, от 1 до 99</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys that do the same</comment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s tooltip, then the keys that do the same in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 step through them)</source>
        <extracomment>the slot number&apos;s tooltip, then the keys that step through the slots</extracomment>
        <translation>%1 (%2 — переход по ячейкам)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Показать все заметки (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Отменить удаление</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Первая ячейка</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Последняя ячейка</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Изменение описания</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Все заметки</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Открыть папку заметок</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Копировать заметку</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Показать Parlotine</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Запись начата: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Записано</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Заметки Parlotine</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Искать при вводе</translation>
    </message>
    <message>
        <source>Find memos</source>
        <translation>Найти заметки</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Пауза или продолжить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoPrompt</name>
    <message>
        <source>Memo</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Enter a description for this memo</source>
        <translation>Введите описание этой заметки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>parlotine::PortalKeySource</name>
    <message>
        <source>Start or stop a recording</source>
        <translation>Начать или остановить запись</translation>
    </message>
</context>
<context>
    <name>parlotine::QtMessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>parlotine::SearchDialog</name>
    <message>
        <source>search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Поиск по описаниям заметок</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Текст для поиска</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Найденные заметки</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Введите текст для поиска</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Опции Parlotine</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Запись одной клавишей </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>клавиша для начала</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>и остановки записи</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Функциональная клавиша для начала и остановки записи</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Запускать Parlotine при входе в систему</translation>
    </message>
</context>
</TS>
