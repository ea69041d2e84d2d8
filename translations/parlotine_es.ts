<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>El archivo de nota «%1» se ha puesto en la carpeta de datos, pero las %2 posiciones están ocupadas, así que se queda donde estaba.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>El archivo de nota «%1» se ha puesto en la carpeta de datos; ahora figura como nota %2, «%3».</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Nota guardada como «%1»</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Posición %1, grabando</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Grabación iniciada en la posición %1</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Reproduciendo la nota %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>La reproducción continúa</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Reproducción terminada</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Nota %1 borrada. Ctrl+Z lo deshace.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Nota borrada</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>La nota %1 ha vuelto</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>No se pudo apartar la nota borrada (%1); se conserva como «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>«%1» es %2, no un archivo, así que no se ha borrado nada.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>La papelera no ha aceptado la nota borrada (%1); se conserva como «%2».</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>No se pudo sacar la nota borrada de la papelera (%1), así que el borrado no se ha deshecho.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>El borrado ya no se puede deshacer.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>Las %1 posiciones están todas ocupadas, así que la nota borrada no puede volver.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>¿Salir ahora?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>No se pudo escribir el índice de las notas: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Se conservan todos los archivos de notas; Parlotine los volverá a mostrar la próxima vez que se inicie.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>No se puede abrir la carpeta de notas %1 en un gestor de archivos: el escritorio no tiene ninguno para carpetas</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>No se pudo escribir la entrada de inicio automático %1: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>No se pudo quitar la entrada de inicio automático %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>una entrada especial</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>«%1» es %2, no un archivo: Parlotine no puede usarlo.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>un archivo de otro usuario</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>La entrada de inicio automático %1 es %2, no un archivo escrito por Parlotine, así que se deja como está.</translation>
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
        <translation>La carpeta de notas entregadas «%1» es %2, así que Parlotine no deja ninguna copia allí: no se entregó nada.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>una carpeta de otro usuario</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>el escritorio no tiene pantalla X11 (una sesión Wayland, o ninguna).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>la pantalla X no dispone de XInput 2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>La tecla rápida %1 no puede iniciar grabaciones en este escritorio: %2

Para iniciar y detener grabaciones desde cualquier lugar, añada en los ajustes de su escritorio un atajo de teclado que ejecute esta orden:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, y no hay bus de sesión para acceder a un portal de atajos globales.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, y no ofrece ningún portal de atajos globales (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>no se concedió ninguna sesión</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>el atajo fue rechazado</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>no se pudo asignar el atajo</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, y su portal de atajos globales no aceptó el atajo (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>este es un escritorio Wayland, donde Parlotine solo ve las teclas mientras una de sus propias ventanas tiene el foco.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>los atajos globales de KDE (org.kde.kglobalaccel) no aceptaron el atajo (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>los atajos globales de KDE (org.kde.kglobalaccel) no asignaron ninguna tecla al atajo de Parlotine: otro atajo la ocupa, o se quitó en las Preferencias del sistema.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>no asignó ninguna tecla al atajo</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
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
        <translation>Nota %1</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>grabada: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Grabando… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Grabando en la posición %1, %2 hasta ahora</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Grabando, %1 hasta ahora</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Ninguna posición libre</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 posición libre</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 posición libre</numerusform>
            <numerusform>%1 posiciones libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Posición de grabación vacía</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>nota rápida sin título</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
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
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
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
        <translation>%1 · en pausa</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Duración %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>esperando al servidor de sonido</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>La grabación que estaba en curso cuando Parlotine se cerró por última vez se ha conservado como el archivo «%1», ya que las %2 posiciones están ocupadas.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>La grabación que estaba en curso cuando Parlotine se cerró por última vez se ha guardado como nota %1, «%2».</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> El archivo que tenía el nombre de esa nota se ha conservado como «%1».</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>El archivo de nota «%1» no estaba en el índice; vuelve a figurar como nota %2, «%3».</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Estas entradas de la carpeta de datos tienen los nombres de los archivos propios de Parlotine, pero no son archivos creados por Parlotine, así que se dejan como están:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>El registro de borrado %1 estaba dañado, así que el borrado para el que se escribió no se terminó; el registro se guarda como «%2».</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo MCI abierto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>Se ha ejecutado la orden.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>No se encontró ningún dispositivo de entrada de sonido.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>No se encontró ningún dispositivo de salida de sonido.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>El servidor de sonido no responde. Inicie un servidor PulseAudio, o PipeWire con pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>El archivo no es un archivo wave que este programa pueda reproducir.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>No se pudo guardar la grabación.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>No se pudo iniciar la grabación.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>No se pudo reproducir el sonido.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>El servidor de sonido dejó de responder.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>No se pudo escribir la grabación en el disco.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>El dispositivo de sonido no admite el formato del archivo.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. La grabación se conserva como «%1», y Parlotine la guardará como nota la próxima vez que se inicie</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>El micrófono «%1» ha desaparecido; se conserva la grabación hasta aquí.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Otro Parlotine (proceso %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Otro Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 está usando las notas de %2. Solo un Parlotine a la vez puede usarlas, así que este se cierra sin cambiar nada.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>El archivo de índice %1 estaba dañado: las notas se muestran hasta donde se pudo leer, y el original se guarda como «%2».</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>No se puede escribir en la carpeta de datos %1 (%2). Parlotine muestra y reproduce las notas que contiene, pero no puede grabar, nombrar ni borrar notas hasta que se pueda escribir en la carpeta.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Las %1 posiciones están ocupadas, así que la grabación se ha conservado como el archivo «%2»</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>Solo se permiten %1 entradas</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Grabación sin título</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>No hay ninguna nota que reproducir</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>No se encuentra el archivo de audio</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Detenga la grabación antes de reproducir una nota</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>El nombre «%1» no se pudo escribir en el índice: %2. Parlotine lo conserva y lo escribe con el próximo cambio del índice, o al cerrarse</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>no se ha podido cargar la biblioteca de la papelera del escritorio: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>todos los nombres para «%1» ya están ocupados en la papelera</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>«%1» es %2, no una carpeta, así que no se puede usar la papelera</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>no se puede escribir en «%1» (%2), así que no se puede usar la papelera</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>«%1» está en un sistema de archivos distinto del de la nota, así que la papelera no puede aceptarla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>«%1» no es un archivo de la papelera</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>«%1» ya no está en la papelera</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>No se puede crear el icono en el área de notificación</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Mostrar Parlotine</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Abrir la carpeta de notas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>grabando %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1: grabando %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Todas las notas</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Deshacer el borrado</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Graba notas de voz en 99 posiciones; una tecla de función o un atajo del escritorio para
parlotine --toggle-recording inicia y detiene una grabación desde cualquier lugar.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>Mostrar las opciones y terminar.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostrar la versión y terminar.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Iniciar o detener una grabación, como la tecla rápida: una nota rápida, guardada sin pedir un nombre.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Traer de vuelta la ventana desde donde esté, también desde el área de notificación.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>Iniciar en el área de notificación (minimizado en la barra de tareas donde no la hay).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Uso: parlotine [opciones]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>Mostrar la lista de todas las notas (Ctrl+L en la ventana).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>El Parlotine que ya se está ejecutando no aceptó la orden: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Haga doble clic para cambiar la descripción</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>Arrástrela a una carpeta, un correo o un chat para entregar la nota</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Editar la descripción</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Cambiar la descripción de la nota</translation>
    </message>
    <message>
        <source>from</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Descripción anterior</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Descripción nueva</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Escriba una descripción nueva</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Posición siguiente</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Posición anterior</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Sin grabar</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Grabada: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Reproducir la nota mostrada</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Pausar la reproducción, o continuarla</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Detener la grabación o la reproducción; una grabación se convierte en una nota nueva</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Grabar una nota nueva</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Salir de Parlotine</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Borrar la nota mostrada; las notas posteriores suben una posición</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Ir a la posición siguiente</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Ir a la posición anterior</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Buscar notas por una palabra de su descripción</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>Elegir la tecla rápida que graba desde cualquier lugar</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>El número de la posición mostrada, de 1 a 99</translation>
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
        <translation>%1 (%2 recorren las posiciones)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Mostrar todas las notas (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Deshacer el borrado</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Primera posición</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Última posición</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Editar descripción</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Todas las notas</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Abrir la carpeta de notas</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Copiar la nota</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Mostrar Parlotine</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Grabación iniciada: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Grabada</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Notas de Parlotine</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Buscar al escribir</translation>
    </message>
    <message>
        <source>Find memos</source>
        <translation>Buscar notas</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pausar o continuar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoPrompt</name>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Enter a description for this memo</source>
        <translation>Escriba una descripción para esta nota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>parlotine::PortalKeySource</name>
    <message>
        <source>Start or stop a recording</source>
        <translation>Iniciar o detener una grabación</translation>
    </message>
</context>
<context>
    <name>parlotine::QtMessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>parlotine::SearchDialog</name>
    <message>
        <source>search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Buscar en las descripciones</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Notas encontradas</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Escriba el texto que buscar</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Ajustes de Parlotine</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Grabación con una tecla </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>tecla de función para iniciar</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>y detener la grabación</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Tecla de función para iniciar y detener la grabación</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Abrir Parlotine al iniciar sesión</translation>
    </message>
</context>
</TS>
