<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>No se pudo apartar la nota borrada (%1); se conserva como «%2».</translation>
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
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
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
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>No se puede crear el icono del área de notificación</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>editar descripción</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>cambiar la descripción</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>aceptar</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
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
        <translation>escriba una descripción nueva</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>reproducir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>detener</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>record</source>
        <translation>grabar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>next</source>
        <translation>sig.</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Posición siguiente</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>ant.</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Posición anterior</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>find</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Double-click to change the description</source>
        <translation>Haga doble clic para cambiar la descripción</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Nota borrada</translation>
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
        <translation>Grabada %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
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
        <translation>buscar</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Buscar en las descripciones</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>texto</translation>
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
        <translation>cerrar</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>escriba el texto que buscar</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Detenga la grabación antes de reproducir una nota</translation>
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
        <source>The hotkey %1 cannot start recordings on this desktop: %2</source>
        <translation>La tecla %1 no puede iniciar grabaciones en este escritorio: %2</translation>
    </message>
</context>
</TS>
