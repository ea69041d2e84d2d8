<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>O arquivo de nota “%1” foi colocado na pasta de dados, mas as %2 posições estão todas ocupadas, então ele fica onde está.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>O arquivo de nota “%1” foi colocado na pasta de dados; agora ele aparece como nota %2, “%3”.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Nota salva como “%1”</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Posição %1, gravando</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Gravação iniciada na posição %1</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Reproduzindo a nota %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>Reprodução retomada</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Reprodução terminada</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Nota %1 apagada. Ctrl+Z desfaz a exclusão.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Nota apagada</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>A nota %1 voltou</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Não foi possível guardar à parte a nota apagada (%1); ela foi mantida como “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>“%1” é %2, não um arquivo, então nada foi apagado.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>A lixeira não aceitou a nota apagada (%1); ela foi mantida como “%2”.</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>Não foi possível tirar a nota apagada da lixeira (%1), então a exclusão não foi desfeita.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>A exclusão não pode mais ser desfeita.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>As %1 posições estão todas ocupadas, então a nota apagada não pode voltar.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>Sair agora?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>Não foi possível salvar o arquivo de índice das notas: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Todos os arquivos de nota foram mantidos; o Parlotine vai listá-los de novo na próxima vez que for iniciado.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível escrever em %1</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>Não é possível abrir a pasta de notas %1 em um gerenciador de arquivos: a área de trabalho não tem nenhum para pastas</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>Não é possível salvar a entrada de início automático %1: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>Não é possível remover a entrada de início automático %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um soquete</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>uma entrada especial</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>“%1” é %2, não um arquivo: o Parlotine não pode usá-lo.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>um arquivo de outro usuário</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>A entrada de início automático %1 é %2, não um arquivo criado pelo Parlotine, então ela fica como está.</translation>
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
        <translation>A pasta de notas entregues “%1” é %2, então o Parlotine não coloca nenhuma cópia nela: nada foi entregue.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>uma pasta de outro usuário</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>a área de trabalho não tem tela X11 (uma sessão Wayland, ou nenhuma tela).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>a tela X não tem XInput 2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>A tecla de atalho %1 não pode iniciar gravações nesta área de trabalho: %2

Para iniciar e parar gravações de qualquer lugar, adicione nas configurações da sua área de trabalho um atalho de teclado que execute este comando:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, e não há barramento de sessão para chegar a um portal de atalhos globais.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, e ela não oferece nenhum portal de atalhos globais (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>nenhuma sessão foi concedida</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>o atalho foi recusado</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>não foi possível associar o atalho</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, e o portal de atalhos globais dela não aceitou o atalho (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>esta é uma área de trabalho Wayland, onde o Parlotine só recebe as teclas enquanto uma das suas próprias janelas tem o foco.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>os atalhos globais do KDE (org.kde.kglobalaccel) não aceitaram o atalho (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>os atalhos globais do KDE (org.kde.kglobalaccel) não deram nenhuma tecla ao atalho do Parlotine: outro atalho já usa a tecla, ou ela foi removida nas Configurações do Sistema.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>ele não deu nenhuma tecla ao atalho</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativada</translation>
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
        <translation>gravada: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posição %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Gravando… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Gravando na posição %1, %2 até agora</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Gravando, %1 até agora</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Nenhuma posição livre</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 posição livre</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 posição livre</numerusform>
            <numerusform>%1 posições livres</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Posição de gravação vazia</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>nota rápida sem título</translation>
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
        <translation>%1 · em pausa</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Duração %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>aguardando o servidor de som</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>A gravação que estava em andamento quando o Parlotine foi fechado pela última vez foi mantida como o arquivo “%1”, pois as %2 posições estão todas ocupadas.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>A gravação que estava em andamento quando o Parlotine foi fechado pela última vez foi salva como nota %1, “%2”.</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> O arquivo que tinha o nome dessa nota foi mantido como “%1”.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>O arquivo de nota “%1” não estava no arquivo de índice; ele aparece de novo como nota %2, “%3”.</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Estas entradas da pasta de dados têm os nomes dos arquivos do próprio Parlotine, mas não são arquivos criados pelo Parlotine, então ficam como estão:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>O registro de exclusão %1 estava danificado, então a exclusão para a qual ele foi escrito não foi concluída; o registro foi mantido como “%2”.</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo MCI aberto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>O comando foi executado.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>Nenhum dispositivo de entrada de som foi encontrado.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>Nenhum dispositivo de saída de som foi encontrado.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>O servidor de som não responde. Inicie um servidor PulseAudio, ou o PipeWire com o pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>O arquivo não é um arquivo wave que este programa consiga reproduzir.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Não foi possível salvar a gravação.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Não foi possível iniciar a gravação.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>Não foi possível reproduzir o som.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>O servidor de som parou de responder.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>Não foi possível escrever a gravação no disco.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>O dispositivo de som não aceita o formato do arquivo.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. A gravação foi mantida como “%1”, e o Parlotine vai salvá-la como nota na próxima vez que for iniciado</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>O microfone “%1” sumiu; o que foi gravado até aqui foi mantido.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Outro Parlotine (processo %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Outro Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 está usando as notas em %2. Só um Parlotine por vez pode usá-las, então este é fechado sem alterar nada.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>O arquivo de índice %1 estava danificado: as notas foram listadas até onde foi possível lê-lo, e o original foi mantido como “%2”.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>Não é possível escrever na pasta de dados %1 (%2). O Parlotine mostra e reproduz as notas que ela contém, mas não pode gravar, nomear nem apagar notas até que seja possível escrever na pasta.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>As %1 posições estão todas ocupadas, então a gravação foi mantida como o arquivo “%2”</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>Só são permitidas %1 entradas</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Gravação sem título</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>Não há nenhuma nota para reproduzir</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>Não foi possível encontrar o arquivo de áudio</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Pare a gravação antes de reproduzir uma nota</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>Não foi possível salvar o nome “%1” no arquivo de índice: %2. O Parlotine guarda o nome e o salva na próxima alteração do arquivo de índice, ou ao ser fechado</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>não foi possível carregar a biblioteca da lixeira da área de trabalho: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>todos os nomes para “%1” já estão ocupados na lixeira</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>um arquivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>“%1” é %2, não uma pasta, então a lixeira não pode ser usada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>não é possível escrever em “%1” (%2), então a lixeira não pode ser usada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>“%1” está em outro sistema de arquivos que não o da nota, então a lixeira não pode aceitá-la</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>“%1” não é um arquivo da lixeira</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>“%1” não está mais na lixeira</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Não é possível criar o ícone na área de notificação</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Mostrar o Parlotine</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Abrir a pasta de notas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>gravando %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1: gravando %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Todas as notas</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Desfazer a exclusão</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Grava notas faladas em 99 posições; uma tecla de função ou um atalho da área de trabalho para
parlotine --toggle-recording inicia e para uma gravação de qualquer lugar.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>Mostra as opções e termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Inicia ou para uma gravação, como a tecla de atalho: uma nota rápida, salva sem pedir um nome.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Traz a janela de volta de onde ela estiver, inclusive da área de notificação.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>Inicia na área de notificação (minimizado na barra de tarefas onde não houver área de notificação).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Uso: parlotine [opções]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>Mostra a lista de todas as notas (Ctrl+L na janela).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>O Parlotine que já está em execução não aceitou o comando: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Clique duas vezes para mudar a descrição</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>Arraste para uma pasta, um e-mail ou um chat para entregar a nota</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Editar a descrição</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Mudar a descrição da nota</translation>
    </message>
    <message>
        <source>from</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Descrição anterior</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Nova descrição</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Digite uma nova descrição</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Próx.</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Próxima posição</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Posição anterior</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opções</translation>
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
        <translation>Descrição: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Não gravada</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Gravada: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posição %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Reproduzir a nota mostrada</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Pausar a reprodução, ou continuá-la</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Parar a gravação ou a reprodução; uma gravação vira uma nova nota</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Gravar uma nova nota</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Sair do Parlotine</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Apagar a nota mostrada; as notas seguintes sobem uma posição</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Ir para a próxima posição</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Ir para a posição anterior</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Buscar notas por uma palavra da descrição</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>Escolher a tecla de atalho que grava de qualquer lugar</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>O número da posição mostrada, de 1 a 99</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys that do the same</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s tooltip, then the keys that do the same in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 step through them)</source>
        <extracomment>the slot number&apos;s tooltip, then the keys that step through the slots</extracomment>
        <translation>%1 (%2 percorrem as posições)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Mostrar todas as notas (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Desfazer a exclusão</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Primeira posição</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Última posição</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Editar a descrição</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Todas as notas</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Abrir a pasta de notas</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Copiar a nota</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Mostrar o Parlotine</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Gravação iniciada: %1</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Gravada</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Notas do Parlotine</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Buscar enquanto digita</translation>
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
        <translation>Pausar ou continuar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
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
        <translation>Digite uma descrição para esta nota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Iniciar ou parar uma gravação</translation>
    </message>
</context>
<context>
    <name>parlotine::QtMessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>Buscar nas descrições das notas</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Notas encontradas</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Digite o texto a buscar</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Opções do Parlotine</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Gravação com uma tecla </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>tecla de função para iniciar</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>e parar a gravação</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Tecla de função para iniciar e parar a gravação</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Iniciar o Parlotine ao entrar na sessão</translation>
    </message>
</context>
</TS>
