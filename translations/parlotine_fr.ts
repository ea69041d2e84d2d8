<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Adoption</name>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory, but all %2 slots hold memos, so it is left where it is.</source>
        <translation>Le fichier de mémo «&#xa0;%1&#xa0;» a été placé dans le dossier de données, mais les %2 emplacements sont tous occupés&#xa0;: il reste où il est.</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was put into the data directory; it is listed as memo %2, &quot;%3&quot;.</source>
        <translation>Le fichier de mémo «&#xa0;%1&#xa0;» a été placé dans le dossier de données&#xa0;; il figure désormais comme mémo %2, «&#xa0;%3&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Memo stored as &quot;%1&quot;</source>
        <translation>Mémo ajouté sous « %1 »</translation>
    </message>
    <message>
        <source>Slot %1, recording</source>
        <translation>Emplacement %1, enregistrement en cours</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Recording started in slot %1</source>
        <translation>Enregistrement démarré dans l’emplacement %1</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Playing memo %1</source>
        <translation>Lecture du mémo %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>La lecture reprend</translation>
    </message>
    <message>
        <source>Playback ended</source>
        <translation>Lecture terminée</translation>
    </message>
    <message>
        <source>Memo %1 erased. Ctrl+Z undoes it.</source>
        <translation>Mémo %1 effacé. Ctrl+Z l’annule.</translation>
    </message>
    <message>
        <source>Memo erased</source>
        <translation>Mémo effacé</translation>
    </message>
    <message>
        <source>Memo %1 is back</source>
        <translation>Le mémo %1 est de retour</translation>
    </message>
</context>
<context>
    <name>Erase</name>
    <message>
        <source>The erased memo could not be put away (%1); it is kept as &quot;%2&quot;.</source>
        <translation>Le mémo effacé n’a pas pu être mis de côté (%1)&#xa0;; il est conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file, so nothing was erased.</source>
        <translation>«&#xa0;%1&#xa0;» est %2, pas un fichier, donc rien n’a été effacé.</translation>
    </message>
    <message>
        <source>The trash did not take the erased memo (%1); it is kept as &quot;%2&quot;.</source>
        <translation>La corbeille n’a pas accepté le mémo effacé (%1)&#xa0;; il est conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The erased memo could not be taken back out of the trash (%1), so the erase was not undone.</source>
        <translation>Le mémo effacé n’a pas pu être repris de la corbeille (%1)&#xa0;; l’effacement n’a donc pas été annulé.</translation>
    </message>
    <message>
        <source>The erase can no longer be undone.</source>
        <translation>L’effacement ne peut plus être annulé.</translation>
    </message>
    <message>
        <source>All %1 slots hold memos, so the erased memo cannot come back.</source>
        <translation>Les %1 emplacements sont tous occupés, le mémo effacé ne peut donc pas revenir.</translation>
    </message>
</context>
<context>
    <name>Exit</name>
    <message>
        <source>Exit now?</source>
        <translation>Quitter maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The index of the memos could not be written: %1</source>
        <translation>L’index des mémos n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source> Every memo file is kept; Parlotine lists them again when it next starts.</source>
        <translation> Tous les fichiers de mémo sont conservés&#xa0;; Parlotine les répertorie de nouveau au prochain lancement.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Cannot open the memo folder %1 in a file manager: the desktop has none for folders</source>
        <translation>Impossible d’ouvrir le dossier des mémos %1 dans un gestionnaire de fichiers&#xa0;: le bureau n’en propose aucun pour les dossiers</translation>
    </message>
    <message>
        <source>Unable to write the autostart entry %1: %2</source>
        <translation>Impossible d’écrire l’entrée de démarrage automatique %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1: %2</source>
        <translation>Impossible de supprimer l’entrée de démarrage automatique %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>une entrée spéciale</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a file: Parlotine cannot use it.</source>
        <translation>«&#xa0;%1&#xa0;» est %2, pas un fichier&#xa0;: Parlotine ne peut pas l’utiliser.</translation>
    </message>
    <message>
        <source>a file of another user</source>
        <translation>un fichier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>The autostart entry %1 is %2, not a file Parlotine wrote, so it is left as it is.</source>
        <translation>L’entrée de démarrage automatique %1 est %2, pas un fichier écrit par Parlotine&#xa0;: elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>The folder for handed-over memos &quot;%1&quot; is %2, so Parlotine puts no copy there: nothing was handed over.</source>
        <translation>Le dossier des mémos transmis «&#xa0;%1&#xa0;» est %2, Parlotine n’y dépose donc aucune copie&#xa0;: rien n’a été transmis.</translation>
    </message>
    <message>
        <source>a folder of another user</source>
        <translation>un dossier d’un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>the desktop has no X11 display (a Wayland session, or none at all).</source>
        <translation>le bureau n’a pas d’affichage X11 (une session Wayland, ou aucun affichage).</translation>
    </message>
    <message>
        <source>the X display has no XInput 2.</source>
        <translation>l’affichage X ne dispose pas de XInput 2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot start recordings on this desktop: %2

To start and stop recordings from anywhere, add a keyboard shortcut in your desktop&apos;s settings that runs this command:

parlotine --toggle-recording</source>
        <translation>La touche de raccourci %1 ne peut pas lancer d’enregistrement sur ce bureau&#xa0;: %2

Pour lancer et arrêter des enregistrements depuis n’importe où, ajoutez dans les réglages de votre bureau un raccourci clavier qui exécute cette commande&#xa0;:

parlotine --toggle-recording</translation>
    </message>
    <message>
        <source>%1, and there is no session bus to reach a global shortcuts portal.</source>
        <translation>%1, et il n’y a pas de bus de session pour joindre un portail de raccourcis globaux.</translation>
    </message>
    <message>
        <source>%1, and it offers no global shortcuts portal (org.freedesktop.portal.GlobalShortcuts).</source>
        <translation>%1, et il n’offre aucun portail de raccourcis globaux (org.freedesktop.portal.GlobalShortcuts).</translation>
    </message>
    <message>
        <source>no session was granted</source>
        <translation>aucune session n’a été accordée</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>le raccourci a été refusé</translation>
    </message>
    <message>
        <source>the shortcut could not be bound</source>
        <translation>le raccourci n’a pas pu être attribué</translation>
    </message>
    <message>
        <source>%1, and its global shortcuts portal did not take the shortcut (%2).</source>
        <translation>%1, et son portail de raccourcis globaux n’a pas accepté le raccourci (%2).</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, where Parlotine sees keys only while one of its own windows has the focus.</source>
        <translation>c’est un bureau Wayland, où Parlotine ne voit les touches que lorsqu’une de ses propres fenêtres a le focus.</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) did not take the shortcut (%1).</source>
        <translation>les raccourcis globaux de KDE (org.kde.kglobalaccel) n’ont pas accepté le raccourci (%1).</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcuts (org.kde.kglobalaccel) gave Parlotine&apos;s shortcut no key: another shortcut holds it, or it was taken off in System Settings.</source>
        <translation>les raccourcis globaux de KDE (org.kde.kglobalaccel) n’ont attribué aucune touche au raccourci de Parlotine&#xa0;: un autre raccourci l’occupe, ou elle a été retirée dans la Configuration du système.</translation>
    </message>
    <message>
        <source>it gave the shortcut no key</source>
        <translation>il n’a attribué aucune touche au raccourci</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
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
        <translation>Mémo %1</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Recording… %1</source>
        <translation>Enregistrement… %1</translation>
    </message>
    <message>
        <source>Recording into slot %1, %2 so far</source>
        <translation>Enregistrement dans l’emplacement %1, %2 jusqu’à présent</translation>
    </message>
    <message>
        <source>Recording, %1 so far</source>
        <translation>Enregistrement, %1 jusqu’à présent</translation>
    </message>
    <message>
        <source>No slot free</source>
        <translation>Aucun emplacement libre</translation>
    </message>
    <message>
        <source>1 slot free</source>
        <translation>1 emplacement libre</translation>
    </message>
    <message numerus="yes">
        <source>%1 slots free</source>
        <translation>
            <numerusform>%1 emplacement libre</numerusform>
            <numerusform>%1 emplacements libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty recording slot</source>
        <translation>Emplacement d’enregistrement vide</translation>
    </message>
    <message>
        <source>untitled quickMemo</source>
        <translation>mémo rapide sans titre</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <translation>
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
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
            <numerusform>%1 secondes</numerusform>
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
        <translation>%1 · en pause</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Durée %1</translation>
    </message>
    <message>
        <source>waiting for the sound server</source>
        <translation>en attente du serveur de son</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recording that was under way when Parlotine last ended has been kept as the file &quot;%1&quot;, since all %2 slots hold memos.</source>
        <translation>L’enregistrement en cours lors de la dernière fermeture de Parlotine a été conservé dans le fichier «&#xa0;%1&#xa0;», car les %2 emplacements sont tous occupés.</translation>
    </message>
    <message>
        <source>The recording that was under way when Parlotine last ended has been stored as memo %1, &quot;%2&quot;.</source>
        <translation>L’enregistrement en cours lors de la dernière fermeture de Parlotine a été ajouté comme mémo %1, «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source> The file that had that memo&apos;s name was kept as &quot;%1&quot;.</source>
        <translation> Le fichier qui portait le nom de ce mémo a été conservé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The memo file &quot;%1&quot; was not in the index; it is listed again as memo %2, &quot;%3&quot;.</source>
        <translation>Le fichier de mémo «&#xa0;%1&#xa0;» ne figurait pas dans l’index&#xa0;; il est de nouveau répertorié comme mémo %2, «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>These entries in the data directory have the names of Parlotine&apos;s own files but are not files Parlotine made, so they are left as they are:</source>
        <translation>Ces entrées du dossier de données portent les noms des fichiers de Parlotine, mais ce ne sont pas des fichiers créés par Parlotine&#xa0;; elles restent donc telles quelles&#xa0;:</translation>
    </message>
    <message>
        <source>The erase journal %1 was damaged, so the erase it was written for was not finished; the journal is kept as &quot;%2&quot;.</source>
        <translation>Le journal d’effacement %1 était endommagé, l’effacement pour lequel il a été écrit n’a donc pas été terminé&#xa0;; le journal est conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d’erreur inconnu</translation>
    </message>
    <message>
        <source>The command was carried out.</source>
        <translation>La commande a été exécutée.</translation>
    </message>
    <message>
        <source>No sound input device was found.</source>
        <translation>Aucun périphérique d’entrée audio n’a été trouvé.</translation>
    </message>
    <message>
        <source>No sound output device was found.</source>
        <translation>Aucun périphérique de sortie audio n’a été trouvé.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Start a PulseAudio server, or PipeWire with pipewire-pulse.</source>
        <translation>Le serveur de son ne répond pas. Démarrez un serveur PulseAudio, ou PipeWire avec pipewire-pulse.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Le fichier n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file is not a wave file this program can play.</source>
        <translation>Le fichier n’est pas un fichier wave que ce programme peut lire.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>L’enregistrement n’a pas pu être sauvegardé.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>L’enregistrement n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The sound could not be played.</source>
        <translation>Le son n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The sound server stopped answering.</source>
        <translation>Le serveur de son ne répond plus.</translation>
    </message>
    <message>
        <source>The recording could not be written to disk.</source>
        <translation>L’enregistrement n’a pas pu être écrit sur le disque.</translation>
    </message>
    <message>
        <source>The sound device cannot handle the file&apos;s format.</source>
        <translation>Le périphérique audio ne prend pas en charge le format du fichier.</translation>
    </message>
    <message>
        <source>. The recording is kept as &quot;%1&quot;, and Parlotine stores it as a memo when it next starts</source>
        <translation>. L’enregistrement est conservé sous «&#xa0;%1&#xa0;», et Parlotine l’ajoutera comme mémo au prochain démarrage</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; went away; the recording up to here is kept.</source>
        <translation>Le microphone «&#xa0;%1&#xa0;» a disparu&#xa0;; ce qui a été enregistré jusque-là est conservé.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another Parlotine (process %1)</source>
        <translation>Un autre Parlotine (processus %1)</translation>
    </message>
    <message>
        <source>Another Parlotine</source>
        <translation>Un autre Parlotine</translation>
    </message>
    <message>
        <source>%1 is using the memos in %2. Only one Parlotine at a time can use them, so this one ends without changing anything.</source>
        <translation>%1 utilise les mémos de %2. Un seul Parlotine à la fois peut les utiliser&#xa0;; celui-ci se ferme donc sans rien modifier.</translation>
    </message>
    <message>
        <source>The index file %1 was damaged: the memos are listed as far as it could be read, and the original is kept as &quot;%2&quot;.</source>
        <translation>Le fichier d’index %1 était endommagé&#xa0;: les mémos sont listés jusqu’à l’endroit où il a pu être lu, et l’original est conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to (%2). Parlotine shows and plays the memos in it, but cannot record, name or erase memos until the folder can be written to.</source>
        <translation>Impossible d’écrire dans le dossier de données %1 (%2). Parlotine affiche et lit les mémos qu’il contient, mais ne peut enregistrer, nommer ni effacer de mémo tant que le dossier n’est pas accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>All %1 slots hold memos, so the recording was kept as the file &quot;%2&quot;</source>
        <translation>Les %1 emplacements sont tous occupés&#xa0;; l’enregistrement a donc été conservé dans le fichier «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Only %1 entries allowed</source>
        <translation>%1 entrées au maximum</translation>
    </message>
    <message>
        <source>Untitled recording</source>
        <translation>Enregistrement sans titre</translation>
    </message>
    <message>
        <source>There is no memo to replay</source>
        <translation>Aucun mémo à lire</translation>
    </message>
    <message>
        <source>Unable to locate audio file</source>
        <translation>Fichier audio introuvable</translation>
    </message>
    <message>
        <source>Stop the recording before playing a memo</source>
        <translation>Arrêtez l’enregistrement avant de lire un mémo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; could not be written to the index: %2. Parlotine keeps it and writes it with the next change of the index, or when it closes</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n’a pas pu être écrit dans l’index&#xa0;: %2. Parlotine le garde et l’écrit avec la prochaine modification de l’index, ou à sa fermeture</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop&apos;s trash library could not be loaded: %1</source>
        <translation>la bibliothèque de corbeille du bureau n’a pas pu être chargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>every name for &quot;%1&quot; is taken in the trash</source>
        <translation>tous les noms pour «&#xa0;%1&#xa0;» sont déjà pris dans la corbeille</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a folder, so the trash cannot be used</source>
        <translation>«&#xa0;%1&#xa0;» est %2, pas un dossier&#xa0;: la corbeille ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2), so the trash cannot be used</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas accessible en écriture (%2)&#xa0;: la corbeille ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system than the memo, so the trash cannot take it</source>
        <translation>«&#xa0;%1&#xa0;» est sur un autre système de fichiers que le mémo&#xa0;: la corbeille ne peut pas l’accepter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file in the trash</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de la corbeille</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash</source>
        <translation>«&#xa0;%1&#xa0;» n’est plus dans la corbeille</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Impossible de créer l’icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Afficher Parlotine</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Ouvrir le dossier des mémos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>%1: recording %2</source>
        <translation>%1&#xa0;: enregistrement %2</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Tous les mémos</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Annuler l’effacement</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l’application</translation>
    </message>
    <message>
        <source>Records spoken memos into 99 slots; a function key or a desktop shortcut to
parlotine --toggle-recording starts and stops a recording from anywhere.</source>
        <translation>Enregistre des mémos vocaux dans 99 emplacements&#xa0;; une touche de fonction ou un raccourci du bureau
vers parlotine --toggle-recording lance et arrête un enregistrement depuis n’importe où.</translation>
    </message>
    <message>
        <source>Show the options and end.</source>
        <translation>Afficher les options et terminer.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Afficher la version et terminer.</translation>
    </message>
    <message>
        <source>Start or stop a recording, as the hotkey does: a quick memo, saved without asking for a name.</source>
        <translation>Lancer ou arrêter un enregistrement, comme la touche de raccourci&#xa0;: un mémo rapide, enregistré sans demander de nom.</translation>
    </message>
    <message>
        <source>Bring the window back from wherever it is, the tray included.</source>
        <translation>Faire revenir la fenêtre où qu’elle soit, zone de notification comprise.</translation>
    </message>
    <message>
        <source>Start in the tray (minimized in the taskbar where there is no tray).</source>
        <translation>Démarrer dans la zone de notification (réduit dans la barre des tâches s’il n’y en a pas).</translation>
    </message>
    <message>
        <source>Usage: parlotine [options]</source>
        <translation>Utilisation&#xa0;: parlotine [options]</translation>
    </message>
    <message>
        <source>Show the list of all memos (Ctrl+L in the window).</source>
        <translation>Afficher la liste de tous les mémos (Ctrl+L dans la fenêtre).</translation>
    </message>
</context>
<context>
    <name>parlotine::DBusApplicationService</name>
    <message>
        <source>The Parlotine that runs already did not take the command: %1</source>
        <translation>Le Parlotine déjà lancé n’a pas accepté la commande&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>parlotine::DescriptionPanel</name>
    <message>
        <source>Double-click to change the description</source>
        <translation>Double-cliquez pour modifier la description</translation>
    </message>
    <message>
        <source>Drag it to a folder, a mail or a chat to hand over the memo</source>
        <translation>Faites-la glisser vers un dossier, un courriel ou une discussion pour transmettre le mémo</translation>
    </message>
</context>
<context>
    <name>parlotine::EditDescriptionDialog</name>
    <message>
        <source>edit description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>change memo description</source>
        <translation>Modifier la description du mémo</translation>
    </message>
    <message>
        <source>from</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Old description</source>
        <translation>Ancienne description</translation>
    </message>
    <message>
        <source>New description</source>
        <translation>Nouvelle description</translation>
    </message>
    <message>
        <source>enter a new description</source>
        <translation>Saisissez une nouvelle description</translation>
    </message>
</context>
<context>
    <name>parlotine::MainWindow</name>
    <message>
        <source>play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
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
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Suiv.</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>Emplacement suivant</translation>
    </message>
    <message>
        <source>prev</source>
        <translation>Préc.</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>Emplacement précédent</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Play the memo shown</source>
        <translation>Lire le mémo affiché</translation>
    </message>
    <message>
        <source>Pause the playback, or go on with it</source>
        <translation>Mettre la lecture en pause, ou la reprendre</translation>
    </message>
    <message>
        <source>Stop recording or playing; a recording becomes a new memo</source>
        <translation>Arrêter l’enregistrement ou la lecture&#xa0;; un enregistrement devient un nouveau mémo</translation>
    </message>
    <message>
        <source>Record a new memo</source>
        <translation>Enregistrer un nouveau mémo</translation>
    </message>
    <message>
        <source>Leave Parlotine</source>
        <translation>Quitter Parlotine</translation>
    </message>
    <message>
        <source>Erase the memo shown; later memos move down one slot</source>
        <translation>Effacer le mémo affiché&#xa0;; les mémos suivants remontent d’un emplacement</translation>
    </message>
    <message>
        <source>Step to the next slot</source>
        <translation>Passer à l’emplacement suivant</translation>
    </message>
    <message>
        <source>Step to the previous slot</source>
        <translation>Passer à l’emplacement précédent</translation>
    </message>
    <message>
        <source>Find memos by a word in their descriptions</source>
        <translation>Rechercher des mémos par un mot de leur description</translation>
    </message>
    <message>
        <source>Choose the hotkey that records from anywhere</source>
        <translation>Choisir la touche de raccourci qui enregistre depuis n’importe où</translation>
    </message>
    <message>
        <source>The number of the slot shown, 1 to 99</source>
        <translation>Le numéro de l’emplacement affiché, de 1 à 99</translation>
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
        <translation>%1 (%2 parcourent les emplacements)</translation>
    </message>
    <message>
        <source>Show all memos (%1)</source>
        <translation>Afficher tous les mémos (%1)</translation>
    </message>
    <message>
        <source>Undo erase</source>
        <translation>Annuler l’effacement</translation>
    </message>
    <message>
        <source>First slot</source>
        <translation>Premier emplacement</translation>
    </message>
    <message>
        <source>Last slot</source>
        <translation>Dernier emplacement</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>All memos</source>
        <translation>Tous les mémos</translation>
    </message>
    <message>
        <source>Open memo folder</source>
        <translation>Ouvrir le dossier des mémos</translation>
    </message>
    <message>
        <source>Copy memo</source>
        <translation>Copier le mémo</translation>
    </message>
    <message>
        <source>Show Parlotine</source>
        <translation>Afficher Parlotine</translation>
    </message>
    <message>
        <source>Recording since %1</source>
        <translation>Enregistrement commencé : %1</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoListWindow</name>
    <message>
        <source>Parlotine memos</source>
        <translation>Mémos de Parlotine</translation>
    </message>
    <message>
        <source>Find as you type</source>
        <translation>Rechercher pendant la saisie</translation>
    </message>
    <message>
        <source>Find memos</source>
        <translation>Rechercher des mémos</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Mémos</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pause ou reprise</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>parlotine::MemoPrompt</name>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Enter a description for this memo</source>
        <translation>Saisissez une description pour ce mémo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>parlotine::PortalKeySource</name>
    <message>
        <source>Start or stop a recording</source>
        <translation>Lancer ou arrêter un enregistrement</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>parlotine::SearchDialog</name>
    <message>
        <source>search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search memo descriptions</source>
        <translation>Rechercher dans les descriptions</translation>
    </message>
    <message>
        <source>find text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Memos found</source>
        <translation>Mémos trouvés</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>enter search text</source>
        <translation>Saisissez le texte à rechercher</translation>
    </message>
</context>
<context>
    <name>parlotine::SetupDialog</name>
    <message>
        <source>Parlotine setup</source>
        <translation>Réglages de Parlotine</translation>
    </message>
    <message>
        <source>Setup options</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Single key recording </source>
        <translation>Enregistrement à une touche </translation>
    </message>
    <message>
        <source>select function key to start</source>
        <translation>touche pour lancer</translation>
    </message>
    <message>
        <source>and stop recording</source>
        <translation>et arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Function key to start and stop recording</source>
        <translation>Touche de fonction pour lancer et arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Start Parlotine when I log in</source>
        <translation>Lancer Parlotine à l’ouverture de session</translation>
    </message>
</context>
</TS>
