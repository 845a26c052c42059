<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>korvane::Library</name>
    <message>
        <source>Too many events.</source>
        <translation>Trop d&apos;événements.</translation>
    </message>
    <message>
        <source>The caption/title text database is full.  Go to Briefing|Edit Strings, and delete some strings.</source>
        <translation>La base des textes de titre et de légende est pleine. Ouvrez Briefing | Modifier les textes et supprimez quelques textes.</translation>
    </message>
    <message>
        <source>The caption/title text database is full.  Go to Briefing|Edit Tags, and delete some strings.</source>
        <translation>La base des textes de titre et de légende est pleine. Ouvrez Briefing | Modifier les marqueurs et supprimez quelques textes.</translation>
    </message>
    <message>
        <source>Type a text first: an empty text names no tag or string.</source>
        <translation>Saisissez d&apos;abord un texte : un texte vide ne désigne aucun marqueur ni texte.</translation>
    </message>
    <message>
        <source>WARNING:  Whatever actions you take in this dialog box directly affect the battles and missions in the copy of TIE Fighter that resides in the directory specified in the File | Preferences dialog box.</source>
        <translation>ATTENTION : tout ce que vous faites dans cette boîte de dialogue agit directement sur les batailles et les missions de la copie de TIE Fighter située dans le dossier indiqué dans Fichier | Préférences.</translation>
    </message>
    <message>
        <source>It is HIGHLY RECOMMENDED that you make a backup copy of TIE Fighter and any battles/missions you want to save before changing anything in this dialog box.</source>
        <translation>Il est VIVEMENT RECOMMANDÉ de faire une copie de sauvegarde de TIE Fighter et des batailles/missions à conserver avant de modifier quoi que ce soit dans cette boîte de dialogue.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is no battle in that slot!</source>
        <translation>Il n&apos;y a aucune bataille à cet emplacement !</translation>
    </message>
    <message>
        <source>There is no battle in the currently selected slot!</source>
        <translation>Il n&apos;y a aucune bataille à l&apos;emplacement choisi !</translation>
    </message>
    <message>
        <source>File creation error!</source>
        <translation>Erreur de création du fichier !</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Error deleting file!</source>
        <translation>Erreur de suppression du fichier !</translation>
    </message>
    <message>
        <source>The battle in that slot cannot be read!</source>
        <translation>La bataille de cet emplacement est illisible !</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s LFD &amp; TIE files from the TIE Fighter directory and replace them with new files?</source>
        <translation>Supprimer tous les fichiers LFD et TIE de la bataille choisie du dossier de TIE Fighter et les remplacer par de nouveaux fichiers ?</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s LFD &amp; TIE files from the TIE Fighter directory?</source>
        <translation>Supprimer tous les fichiers LFD et TIE de la bataille choisie du dossier de TIE Fighter ?</translation>
    </message>
    <message>
        <source>The battle file could not be read, so its missions are unknown; its TIE files were not deleted.</source>
        <translation>Le fichier de la bataille est illisible, ses missions sont donc inconnues ; ses fichiers TIE n&apos;ont pas été supprimés.</translation>
    </message>
</context>
<context>
    <name>korvane::render::Briefing</name>
    <message>
        <source>Stop Point</source>
        <translation>Point d&apos;arrêt</translation>
    </message>
    <message>
        <source>Clr FG Boxes</source>
        <translation>Eff. cadres GV</translation>
    </message>
    <message>
        <source>Clr Strs</source>
        <translation>Eff. textes</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Briefing</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>korvane::ui::BriefingTab</name>
    <message>
        <source>Move Briefing Text</source>
        <translation>Déplacer le texte du briefing</translation>
    </message>
    <message>
        <source>Add Briefing Text</source>
        <translation>Ajouter un texte au briefing</translation>
    </message>
    <message>
        <source>Edit Briefing Text</source>
        <translation>Modifier le texte du briefing</translation>
    </message>
    <message>
        <source>Delete Briefing Text</source>
        <translation>Supprimer le texte du briefing</translation>
    </message>
    <message>
        <source>Delete this flight group tag</source>
        <translation>Supprimer ce marqueur de groupe de vol</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>Propriétés du marqueur</translation>
    </message>
    <message>
        <source>Delete Flight Group Tag</source>
        <translation>Supprimer le marqueur de groupe de vol</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Zoomer la carte</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Déplacer la carte</translation>
    </message>
    <message>
        <source>Add Text On Map</source>
        <translation>Ajouter un texte sur la carte</translation>
    </message>
    <message>
        <source>Change Title Text</source>
        <translation>Changer le titre</translation>
    </message>
    <message>
        <source>Change Caption Text</source>
        <translation>Changer la légende</translation>
    </message>
    <message>
        <source>Add Flight Group Tag</source>
        <translation>Ajouter un marqueur de groupe de vol</translation>
    </message>
    <message>
        <source>Clear Text Tags</source>
        <translation>Effacer les marqueurs de texte</translation>
    </message>
    <message>
        <source>Clear Flight Group Tags</source>
        <translation>Effacer les marqueurs de groupe de vol</translation>
    </message>
    <message>
        <source>Set/Clear Breakpoint</source>
        <translation>Placer/retirer un point d&apos;arrêt</translation>
    </message>
    <message>
        <source>Briefing Options</source>
        <translation>Options du briefing</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retour au début</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Pas en arrière</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Pas en avant</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Zoom Briefing Map</source>
        <translation>Zoomer la carte du briefing</translation>
    </message>
    <message>
        <source>Move Briefing Map</source>
        <translation>Déplacer la carte du briefing</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Set Caption Text</source>
        <translation>Définir la légende</translation>
    </message>
    <message>
        <source>Set Title Text</source>
        <translation>Définir le titre</translation>
    </message>
    <message>
        <source>Tag Flight Group</source>
        <translation>Marquer un groupe de vol</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer l&apos;événement « %1 »</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Insérer l&apos;événement « %1 »</translation>
    </message>
    <message>
        <source>Clear ALL text tags from this point on?</source>
        <translation>Effacer TOUS les marqueurs de texte à partir de ce point ?</translation>
    </message>
    <message>
        <source>Delete &quot;clear all text tags event&quot; in this frame?</source>
        <translation>Supprimer l&apos;événement « effacer tous les marqueurs de texte » de cette image ?</translation>
    </message>
    <message>
        <source>Clear Ship Tags</source>
        <translation>Effacement des marqueurs de vaisseau</translation>
    </message>
    <message>
        <source>Clear ALL ship tags from this point on?</source>
        <translation>Effacer TOUS les marqueurs de vaisseau à partir de ce point ?</translation>
    </message>
    <message>
        <source>Delete &quot;clear fg tags&quot; event in current frame?</source>
        <translation>Supprimer l&apos;événement « effacer les marqueurs GV » de cette image ?</translation>
    </message>
    <message>
        <source>Break Point</source>
        <translation>Point d&apos;arrêt</translation>
    </message>
    <message>
        <source>Insert a break point here?</source>
        <translation>Insérer un point d&apos;arrêt ici ?</translation>
    </message>
    <message>
        <source>Delete break point in current frame?</source>
        <translation>Supprimer le point d&apos;arrêt de cette image ?</translation>
    </message>
    <message>
        <source>Clear entire briefing?</source>
        <translation>Effacer tout le briefing ?</translation>
    </message>
    <message>
        <source>Clear Briefing</source>
        <translation>Effacer le briefing</translation>
    </message>
    <message>
        <source>Edit Briefing Options</source>
        <translation>Modifier les options du briefing</translation>
    </message>
    <message>
        <source>Edit Briefing Questions</source>
        <translation>Modifier les questions du briefing</translation>
    </message>
    <message>
        <source>Edit Tags</source>
        <translation>Modifier les marqueurs</translation>
    </message>
    <message>
        <source>Edit Strings</source>
        <translation>Modifier les textes</translation>
    </message>
    <message>
        <source>Edit Briefing Events</source>
        <translation>Modifier les événements du briefing</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Commandes des fichiers</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Enregistrer le fichier actuel</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Enregistrer le fichier actuel sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Fermer le fichier actuel</translation>
    </message>
    <message>
        <source>&amp;Battle Manager...</source>
        <translation>&amp;Gestionnaire de batailles...</translation>
    </message>
    <message>
        <source>Manage the battles in the game&apos;s twenty battle slots</source>
        <translation>Gérer les batailles des vingt emplacements du jeu</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Set the game&apos;s folders and the editor&apos;s options</source>
        <translation>Définir les dossiers du jeu et les options de l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Open one of the files opened or saved last</source>
        <translation>Ouvrir un des derniers fichiers ouverts ou enregistrés</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the last change undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Couper vers le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Commandes des fenêtres, comme Mosaïque et Cascade</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Disposer les fenêtres sans chevauchement</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Réorganiser les icônes des fenêtres au bas de la fenêtre principale</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Tout ré&amp;duire</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Réduire toutes les fenêtres</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <translation>Fenêtre &amp;suivante</translation>
    </message>
    <message>
        <source>Activate the next window</source>
        <translation>Activer la fenêtre suivante</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <translation>Fenêtre &amp;précédente</translation>
    </message>
    <message>
        <source>Activate the previous window</source>
        <translation>Activer la fenêtre précédente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>&amp;Sommaire de l&apos;aide...</translation>
    </message>
    <message>
        <source>Open the manual</source>
        <translation>Ouvrir le manuel</translation>
    </message>
    <message>
        <source>&amp;License Information...</source>
        <translation>Informations de &amp;licence...</translation>
    </message>
    <message>
        <source>Show the terms under which Korvane may be used and shared</source>
        <translation>Afficher les conditions d&apos;utilisation et de partage de Korvane</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Show Korvane&apos;s version</source>
        <translation>Afficher la version de Korvane</translation>
    </message>
    <message>
        <source>M&amp;ission</source>
        <translation>&amp;Mission</translation>
    </message>
    <message>
        <source>Commands relating to the mission.</source>
        <translation>Commandes de la mission.</translation>
    </message>
    <message>
        <source>&amp;End of Mission Messages...</source>
        <translation>Messages de &amp;fin de mission...</translation>
    </message>
    <message>
        <source>Edits the messages displayed at the end of a mission.</source>
        <translation>Modifie les messages affichés à la fin d&apos;une mission.</translation>
    </message>
    <message>
        <source>&amp;IFF Codes...</source>
        <translation>Codes &amp;IFF...</translation>
    </message>
    <message>
        <source>Edits the IFF codes used for pirate/neutral groups in the mission.</source>
        <translation>Modifie les codes IFF des groupes pirates/neutres de la mission.</translation>
    </message>
    <message>
        <source>&amp;Global Goals...</source>
        <translation>Objectifs &amp;globaux...</translation>
    </message>
    <message>
        <source>Edits global goals (50% of X-Wings destroyed) for the mission.</source>
        <translation>Modifie les objectifs globaux de la mission (50 % des X-Wing détruits).</translation>
    </message>
    <message>
        <source>&amp;Player&apos;s Flight Group...</source>
        <translation>Groupe de vol du &amp;joueur...</translation>
    </message>
    <message>
        <source>Changes which flight group the player flies with.</source>
        <translation>Change le groupe de vol avec lequel vole le joueur.</translation>
    </message>
    <message>
        <source>&amp;View Mission Goals...</source>
        <translation>&amp;Voir les objectifs de la mission...</translation>
    </message>
    <message>
        <source>Displays a listing of mission goals.</source>
        <translation>Affiche la liste des objectifs de la mission.</translation>
    </message>
    <message>
        <source>Mission &amp;Map...</source>
        <translation>&amp;Carte de la mission...</translation>
    </message>
    <message>
        <source>Displays the map of all flight groups.</source>
        <translation>Affiche la carte de tous les groupes de vol.</translation>
    </message>
    <message>
        <source>&amp;Logic Map...</source>
        <translation>Carte &amp;logique...</translation>
    </message>
    <message>
        <source>Shows who arrives when and why: every condition, mothership and target.</source>
        <translation>Montre qui arrive, quand et pourquoi : chaque condition, vaisseau-mère et cible.</translation>
    </message>
    <message>
        <source>Ve&amp;rify Mission...</source>
        <translation>Vé&amp;rifier la mission...</translation>
    </message>
    <message>
        <source>Checks the mission, and lists every reference that names nothing.</source>
        <translation>Vérifie la mission et liste chaque référence qui ne désigne rien.</translation>
    </message>
    <message>
        <source>&amp;Test in Game...</source>
        <translation>&amp;Tester dans le jeu...</translation>
    </message>
    <message>
        <source>Tries the mission in the game in place of one of its own missions, which is put back when the game ends.</source>
        <translation>Essaie la mission dans le jeu à la place d&apos;une de ses propres missions, qui est restaurée à la fin du jeu.</translation>
    </message>
    <message>
        <source>&amp;Ships</source>
        <translation>&amp;Vaisseaux</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s flight groups.</source>
        <translation>Commandes des groupes de vol de la mission.</translation>
    </message>
    <message>
        <source>&amp;New Ship</source>
        <translation>&amp;Nouveau vaisseau</translation>
    </message>
    <message>
        <source>Adds a flight group to the mission.</source>
        <translation>Ajoute un groupe de vol à la mission.</translation>
    </message>
    <message>
        <source>&amp;Edit Ship...</source>
        <translation>&amp;Modifier le vaisseau...</translation>
    </message>
    <message>
        <source>Edits the selected flight groups in the Ship Editor.</source>
        <translation>Modifie les groupes de vol sélectionnés dans l&apos;éditeur de vaisseaux.</translation>
    </message>
    <message>
        <source>&amp;Delete Ship</source>
        <translation>&amp;Supprimer le vaisseau</translation>
    </message>
    <message>
        <source>Deletes the selected flight groups.</source>
        <translation>Supprime les groupes de vol sélectionnés.</translation>
    </message>
    <message>
        <source>&amp;Find References...</source>
        <translation>&amp;Rechercher les références...</translation>
    </message>
    <message>
        <source>Lists every place that names the selected flight group.</source>
        <translation>Liste chaque endroit qui désigne le groupe de vol sélectionné.</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>M&amp;essages</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s messages.</source>
        <translation>Commandes des messages de la mission.</translation>
    </message>
    <message>
        <source>&amp;New Message</source>
        <translation>&amp;Nouveau message</translation>
    </message>
    <message>
        <source>Adds an in-flight message to the mission.</source>
        <translation>Ajoute un message en vol à la mission.</translation>
    </message>
    <message>
        <source>&amp;Edit Message...</source>
        <translation>&amp;Modifier le message...</translation>
    </message>
    <message>
        <source>Edits the selected messages in the Message Editor.</source>
        <translation>Modifie les messages sélectionnés dans l&apos;éditeur de messages.</translation>
    </message>
    <message>
        <source>&amp;Delete Message</source>
        <translation>&amp;Supprimer le message</translation>
    </message>
    <message>
        <source>Deletes the selected messages.</source>
        <translation>Supprime les messages sélectionnés.</translation>
    </message>
    <message>
        <source>&amp;Briefing</source>
        <translation>&amp;Briefing</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s briefing.</source>
        <translation>Commandes du briefing de la mission.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s length and the player&apos;s view of it.</source>
        <translation>Modifie la durée du briefing et ce que le joueur en voit.</translation>
    </message>
    <message>
        <source>Briefing &amp;Questions...</source>
        <translation>&amp;Questions du briefing...</translation>
    </message>
    <message>
        <source>Edits the questions the player may ask before and after the mission.</source>
        <translation>Modifie les questions que le joueur peut poser avant et après la mission.</translation>
    </message>
    <message>
        <source>Edit &amp;Tags...</source>
        <translation>Modifier les &amp;marqueurs...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s tags.</source>
        <translation>Modifie les marqueurs du briefing.</translation>
    </message>
    <message>
        <source>Edit &amp;Strings...</source>
        <translation>Modifier les &amp;textes...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s strings.</source>
        <translation>Modifie les textes du briefing.</translation>
    </message>
    <message>
        <source>Briefing &amp;Map...</source>
        <translation>&amp;Carte du briefing...</translation>
    </message>
    <message>
        <source>Places the flight groups on the briefing&apos;s map.</source>
        <translation>Place les groupes de vol sur la carte du briefing.</translation>
    </message>
    <message>
        <source>&amp;Event Editor...</source>
        <translation>Éditeur d&apos;é&amp;vénements...</translation>
    </message>
    <message>
        <source>Lists the briefing&apos;s events and edits them.</source>
        <translation>Liste les événements du briefing et les modifie.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Moves the selected mission up the list.</source>
        <translation>Monte la mission sélectionnée dans la liste.</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Moves the selected mission down the list.</source>
        <translation>Descend la mission sélectionnée dans la liste.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Adds a mission file to the battle.</source>
        <translation>Ajoute un fichier de mission à la bataille.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Takes the selected mission out of the battle.</source>
        <translation>Retire la mission sélectionnée de la bataille.</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Loads the battle&apos;s picture from a bitmap.</source>
        <translation>Importe l&apos;image de la bataille depuis un fichier image.</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Saves the battle&apos;s picture as a bitmap.</source>
        <translation>Exporte l&apos;image de la bataille dans un fichier image.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clears the battle&apos;s picture.</source>
        <translation>Efface l&apos;image de la bataille.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::ConditionRowControls</name>
    <message>
        <source>Depends On</source>
        <translation>Dépend de</translation>
    </message>
    <message>
        <source>must</source>
        <translation>doit</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Counted</name>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <translation>
            <numerusform>%n référence</numerusform>
            <numerusform>%n références</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n référence désigne maintenant le groupe de vol du même nom de cette mission</numerusform>
            <numerusform>%n références désignent maintenant le groupe de vol du même nom de cette mission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n cible</numerusform>
            <numerusform>%n cibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n cible désigne maintenant le groupe de vol du même nom de cette mission</numerusform>
            <numerusform>%n cibles désignent maintenant le groupe de vol du même nom de cette mission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <translation>
            <numerusform>%n groupe de vol</numerusform>
            <numerusform>%n groupes de vol</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n ne désigne aucun groupe de vol</numerusform>
            <numerusform>%n ne désignent aucun groupe de vol</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The two halves of what a paste did with the numbers it carried.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>korvane::ui::FormControls</name>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Help</name>
    <message>
        <source>The manual is in English for now.</source>
        <translation>Le manuel n&apos;existe pour l&apos;instant qu&apos;en anglais.</translation>
    </message>
    <message>
        <source>Korvane Help</source>
        <translation>Aide de Korvane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Language</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Maps</name>
    <message>
        <source>Show Rebel</source>
        <translation>Afficher les rebelles</translation>
    </message>
    <message>
        <source>Show Imperial</source>
        <translation>Afficher les impériaux</translation>
    </message>
    <message>
        <source>Show IFF 3</source>
        <translation>Afficher IFF 3</translation>
    </message>
    <message>
        <source>Show IFF 4</source>
        <translation>Afficher IFF 4</translation>
    </message>
    <message>
        <source>Show IFF 5</source>
        <translation>Afficher IFF 5</translation>
    </message>
    <message>
        <source>Show IFF 6</source>
        <translation>Afficher IFF 6</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::MissionDocument</name>
    <message>
        <source>Edit Ship</source>
        <translation>Modifier le vaisseau</translation>
    </message>
    <message>
        <source>Edit Ship &apos;%1&apos;</source>
        <translation>Modifier le vaisseau « %1 »</translation>
    </message>
    <message>
        <source>Edit Message %1</source>
        <translation>Modifier le message %1</translation>
    </message>
    <message>
        <source>Delete Ship</source>
        <translation>Supprimer le vaisseau</translation>
    </message>
    <message>
        <source>Delete Ship &apos;%1&apos;</source>
        <translation>Supprimer le vaisseau « %1 »</translation>
    </message>
    <message>
        <source>Delete Message %1</source>
        <translation>Supprimer le message %1</translation>
    </message>
    <message>
        <source>Duplicate Ship</source>
        <translation>Dupliquer le vaisseau</translation>
    </message>
    <message>
        <source>Duplicate Ship &apos;%1&apos;</source>
        <translation>Dupliquer le vaisseau « %1 »</translation>
    </message>
    <message>
        <source>Duplicate Message %1</source>
        <translation>Dupliquer le message %1</translation>
    </message>
    <message>
        <source>Cut Ship</source>
        <translation>Couper le vaisseau</translation>
    </message>
    <message>
        <source>Cut Ship &apos;%1&apos;</source>
        <translation>Couper le vaisseau « %1 »</translation>
    </message>
    <message>
        <source>Cut Message %1</source>
        <translation>Couper le message %1</translation>
    </message>
    <message>
        <source>New Ship</source>
        <translation>Nouveau vaisseau</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>Nouveau message</translation>
    </message>
</context>
<context>
    <name>korvane::ui::NavigationGrid</name>
    <message>
        <source>Use This Point</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>X Coordinate</source>
        <translation>Coordonnée X</translation>
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation>Coordonnée Y</translation>
    </message>
    <message>
        <source>Z Coordinate</source>
        <translation>Coordonnée Z</translation>
    </message>
</context>
<context>
    <name>korvane::ui::OrdersEditor</name>
    <message>
        <source>Order Selector</source>
        <translation>Choix de l&apos;ordre</translation>
    </message>
    <message>
        <source>Order 1</source>
        <translation>Ordre 1</translation>
    </message>
    <message>
        <source>Order 2</source>
        <translation>Ordre 2</translation>
    </message>
    <message>
        <source>Order 3</source>
        <translation>Ordre 3</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Numéro d&apos;ordre</translation>
    </message>
    <message>
        <source>Copy Order</source>
        <translation>Copier l&apos;ordre</translation>
    </message>
    <message>
        <source>Paste Order</source>
        <translation>Coller l&apos;ordre</translation>
    </message>
    <message>
        <source>Order Editor</source>
        <translation>Éditeur d&apos;ordre</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Percent of Full Speed</source>
        <translation>Pourcentage de la vitesse maximale</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Cibles</translation>
    </message>
    <message>
        <source>Depends On</source>
        <translation>Dépend de</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>The flight groups differ in this order, so there is no one order to copy. Copy it from one flight group.</source>
        <translation>Les groupes de vol diffèrent pour cet ordre : il n&apos;y a pas un seul ordre à copier. Copiez-le depuis un seul groupe de vol.</translation>
    </message>
    <message>
        <source>The pasted order has %1 naming %2 of the mission it was copied from.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>L&apos;ordre collé a %1 désignant %2 de la mission d&apos;où il a été copié.

Oui : chacune désigne le groupe de vol de cette mission de même nom, appareil et IFF s&apos;il y en a exactement un, et aucun groupe de vol sinon.
Non : elles gardent leurs numéros, qui peuvent désigner ici d&apos;autres groupes de vol.
Annuler : rien n&apos;est collé.</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n cible</numerusform>
            <numerusform>%n cibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other flight group(s)</source>
        <translation>
            <numerusform>%n autre groupe de vol</numerusform>
            <numerusform>%n autres groupes de vol</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no order to paste. Copy one with Copy Order.</source>
        <translation>Le presse-papiers ne contient aucun ordre à coller. Copiez-en un avec « Copier l&apos;ordre ».</translation>
    </message>
    <message>
        <source>Targets that named the flight group the order was copied from now name this flight group.</source>
        <translation>Les cibles qui désignaient le groupe de vol d&apos;où l&apos;ordre a été copié désignent maintenant ce groupe de vol.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Preferences</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to create key Software\Korvane</source>
        <translation>Impossible de créer la clé Software\Korvane</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;écrire les données de « %1 »</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Prompt</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Ce fichier n&apos;existe pas.
Créer le fichier ?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::RecoveryStore</name>
    <message>
        <source>the note cannot be read</source>
        <translation>la note est illisible</translation>
    </message>
    <message>
        <source>its note is damaged</source>
        <translation>sa note est endommagée</translation>
    </message>
    <message>
        <source>the copy itself is missing</source>
        <translation>la copie elle-même manque</translation>
    </message>
    <message>
        <source>its note is missing</source>
        <translation>sa note manque</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAddTextDlg</name>
    <message>
        <source>Add Text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>You must select a &quot;position&quot; for this text to be in.  If you select a position already in use by another string, that string will disappear and this one will use that &quot;position&quot; instead.</source>
        <translation>Choisissez une « position » pour ce texte. Si elle est déjà prise par un autre texte, celui-ci disparaît et ce texte prend sa « position ».</translation>
    </message>
    <message>
        <source>Text Attributes</source>
        <translation>Attributs du texte</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBattleDlg</name>
    <message>
        <source>TIE Battles (*.lfd)</source>
        <translation>Batailles TIE (*.lfd)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Import Battle</source>
        <translation>Importer une bataille</translation>
    </message>
    <message>
        <source>Export Battle</source>
        <translation>Exporter la bataille</translation>
    </message>
    <message>
        <source>Battle Manager</source>
        <translation>Gestionnaire de batailles</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Batailles</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Delete Battle</source>
        <translation>Supprimer la bataille</translation>
    </message>
    <message>
        <source>Replace currently selected battle with a new battle.</source>
        <translation>Remplacer la bataille choisie par une nouvelle bataille.</translation>
    </message>
    <message>
        <source>Copy the currently selected battle&apos;s files to another directory.</source>
        <translation>Copier les fichiers de la bataille choisie dans un autre dossier.</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s TIE and LFD files.</source>
        <translation>Supprimer tous les fichiers TIE et LFD de la bataille choisie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBattleWindow</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Missions</translation>
    </message>
    <message>
        <source>Battle Bitmap</source>
        <translation>Image de la bataille</translation>
    </message>
    <message>
        <source>Galaxy Bitmap</source>
        <translation>Image de la galaxie</translation>
    </message>
    <message>
        <source>Edit Battle Name</source>
        <translation>Modifier le nom de la bataille</translation>
    </message>
    <message>
        <source>Edit Cutscene Name</source>
        <translation>Modifier le nom de la cinématique</translation>
    </message>
    <message>
        <source>Edit Battle Title</source>
        <translation>Modifier le titre de la bataille</translation>
    </message>
    <message>
        <source>Edit Cutscene Title</source>
        <translation>Modifier le titre de la cinématique</translation>
    </message>
    <message>
        <source>Edit System Name</source>
        <translation>Modifier le nom du système</translation>
    </message>
    <message>
        <source>Move Galaxy Square</source>
        <translation>Déplacer le carré de la galaxie</translation>
    </message>
    <message>
        <source>Edit Mission Description</source>
        <translation>Modifier la description de la mission</translation>
    </message>
    <message>
        <source>There is no battle in this window to save.</source>
        <translation>Cette fenêtre ne contient aucune bataille à enregistrer.</translation>
    </message>
    <message>
        <source>Edit Battle Texts</source>
        <translation>Modifier les textes de la bataille</translation>
    </message>
    <message>
        <source>Battle Name</source>
        <translation>Nom de la bataille</translation>
    </message>
    <message>
        <source>Cutscene Name</source>
        <translation>Nom de la cinématique</translation>
    </message>
    <message>
        <source>Battle Titles</source>
        <translation>Titres de la bataille</translation>
    </message>
    <message>
        <source>Cutscene Titles</source>
        <translation>Titres de la cinématique</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nom du système</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Decoding bitmap...</source>
        <translation>Décodage de l&apos;image...</translation>
    </message>
    <message>
        <source>This bitmap is shown when this tour is selected in the &quot;Tour of Duty Desk&quot; room.  To modify it, first click save to save it, then modify it, then reload it.  The bitmap must be 91x75x256 and use the palette that will be exported with it.</source>
        <translation>Cette image s&apos;affiche quand cette campagne est choisie dans la salle « Tour of Duty Desk ». Pour la modifier, exportez-la d&apos;abord, modifiez-la, puis réimportez-la. L&apos;image doit faire 91x75x256 et utiliser la palette exportée avec elle.</translation>
    </message>
    <message>
        <source>This bitmap is on the Tour of Duty Desk screen when you enter the room.  The square that is selected grows into the &quot;Battle Bitmap&quot; when this tour is selected.  The square can be moved and resized.</source>
        <translation>Cette image s&apos;affiche sur l&apos;écran « Tour of Duty Desk » quand on entre dans la salle. Le carré sélectionné s&apos;agrandit en « Image de la bataille » quand cette campagne est choisie. Le carré peut être déplacé et redimensionné.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBreifingMapDlg</name>
    <message>
        <source>Briefing Map</source>
        <translation>Carte du briefing</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Choisi</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Current Ship</source>
        <translation>Vaisseau actuel</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Afficher l&apos;actuel</translation>
    </message>
    <message>
        <source>Inherit Start Points...</source>
        <translation>Reprendre les points de départ...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the current briefing map with a copy of the start points for each flight group?</source>
        <translation>Voulez-vous vraiment remplacer la carte du briefing par une copie des points de départ de chaque groupe de vol ?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBreifingOptionsDialog</name>
    <message>
        <source>Briefing Options</source>
        <translation>Options du briefing</translation>
    </message>
    <message>
        <source>Briefing Questions</source>
        <translation>Questions du briefing</translation>
    </message>
    <message>
        <source>Officers Present at Briefing</source>
        <translation>Officiers présents au briefing</translation>
    </message>
    <message>
        <source>Briefing Timing Options</source>
        <translation>Options de durée du briefing</translation>
    </message>
    <message>
        <source>Briefing Reset Time</source>
        <translation>Durée avant redémarrage</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>.01 seconds</source>
        <translation>centièmes</translation>
    </message>
    <message>
        <source>Unknown Parameters</source>
        <translation>Paramètres inconnus</translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>It is presently unknown what these values do to the briefing.  They all affect the briefing in some manner, but leaving them set to zero allows the briefing to run just fine for now.</source>
        <translation>On ignore encore ce que ces valeurs font au briefing. Elles l&apos;influencent toutes d&apos;une manière ou d&apos;une autre, mais laissées à zéro, le briefing se déroule très bien.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfChangeZoomDialog</name>
    <message>
        <source>Change Briefing Zoom</source>
        <translation>Changer le zoom du briefing</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Zoomer la carte</translation>
    </message>
    <message>
        <source>X-Zoom</source>
        <translation>Zoom X</translation>
    </message>
    <message>
        <source>Y-Zoom</source>
        <translation>Zoom Y</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Déplacer la carte</translation>
    </message>
    <message>
        <source>X-Position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y-Position</source>
        <translation>Position Y</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfEventDlg</name>
    <message>
        <source>Briefing Event Editor</source>
        <translation>Éditeur des événements du briefing</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfStringPropsDlg</name>
    <message>
        <source>Briefing String Properties</source>
        <translation>Propriétés du texte du briefing</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Delete This String</source>
        <translation>Supprimer ce texte</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCaptionTitleDlg</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text enclosed in brackets ( &quot;[&quot; and &quot;]&quot; ) will be highlighted.</source>
        <translation>Le texte entre crochets ( « [ » et « ] » ) est mis en évidence.</translation>
    </message>
    <message>
        <source>Putting a &quot;&gt;&quot; before the text will cause the line to be centered and highlighted.</source>
        <translation>Un « &gt; » devant le texte centre la ligne et la met en évidence.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCopyPointsDlg</name>
    <message>
        <source>Copy Points</source>
        <translation>Copier des points</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Groupe de vol</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Overwrite Used Points</source>
        <translation>Écraser les points utilisés</translation>
    </message>
    <message>
        <source>Flight Group(s)</source>
        <translation>Groupe(s) de vol</translation>
    </message>
    <message>
        <source>All Flight Groups</source>
        <translation>Tous les groupes de vol</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEditPointSetDialog</name>
    <message>
        <source>Edit Point Set</source>
        <translation>Modifier le jeu de points</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Show Points</source>
        <translation>Afficher les points</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEndofMissionDlg</name>
    <message>
        <source>Primary Mission Success</source>
        <translation>Succès de la mission principale</translation>
    </message>
    <message>
        <source>Primary Mission Failure</source>
        <translation>Échec de la mission principale</translation>
    </message>
    <message>
        <source>Secondary Mission Success</source>
        <translation>Succès de la mission secondaire</translation>
    </message>
    <message>
        <source>End of Mission Messages</source>
        <translation>Messages de fin de mission</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Message 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Message 2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventEditDlg</name>
    <message>
        <source>Event Properties</source>
        <translation>Propriétés de l&apos;événement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Tag/FG</source>
        <translation>Marqueur/GV</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TGlobalGoalsDlg</name>
    <message>
        <source>Global Mission Goals</source>
        <translation>Objectifs globaux de la mission</translation>
    </message>
    <message>
        <source>Goal Selector</source>
        <translation>Choix de l&apos;objectif</translation>
    </message>
    <message>
        <source>Primary Goals</source>
        <translation>Objectifs principaux</translation>
    </message>
    <message>
        <source>Secondary Goals</source>
        <translation>Objectifs secondaires</translation>
    </message>
    <message>
        <source>Bonus Goals</source>
        <translation>Objectifs bonus</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>Goal Depends On</source>
        <translation>L&apos;objectif dépend de</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TIFFCodesDlg</name>
    <message>
        <source>IFF Code 3 - Blue</source>
        <translation>Code IFF 3 – Bleu</translation>
    </message>
    <message>
        <source>IFF Code 4 - Purple</source>
        <translation>Code IFF 4 – Violet</translation>
    </message>
    <message>
        <source>IFF Code 5 - Red</source>
        <translation>Code IFF 5 – Rouge</translation>
    </message>
    <message>
        <source>IFF Code 6 - Purple</source>
        <translation>Code IFF 6 – Violet</translation>
    </message>
    <message>
        <source>IFF Codes</source>
        <translation>Codes IFF</translation>
    </message>
    <message>
        <source>Enemy/Hostile IFF</source>
        <translation>IFF ennemie/hostile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMapDialog</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Current Ship</source>
        <translation>Vaisseau actuel</translation>
    </message>
    <message>
        <source>Show Only Current</source>
        <translation>N&apos;afficher que l&apos;actuel</translation>
    </message>
    <message>
        <source>Show All for Current</source>
        <translation>Tout afficher pour l&apos;actuel</translation>
    </message>
    <message>
        <source>Points to &amp;Use...</source>
        <translation>Points à &amp;utiliser...</translation>
    </message>
    <message>
        <source>Relative Dot Sizing</source>
        <translation>Taille relative des points</translation>
    </message>
    <message>
        <source>Point Set %1</source>
        <translation>Jeu de points %1</translation>
    </message>
    <message>
        <source>&amp;Copy Points...</source>
        <translation>&amp;Copier des points...</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Choisi</translation>
    </message>
    <message>
        <source>Points to Use</source>
        <translation>Points à utiliser</translation>
    </message>
    <message>
        <source>There are no ships to copy points from.</source>
        <translation>Il n&apos;y a aucun vaisseau dont copier les points.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMissionGoalsDlg</name>
    <message>
        <source>Mission Goals</source>
        <translation>Objectifs de la mission</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlayerFGDialog</name>
    <message>
        <source>Player&apos;s Flight Group</source>
        <translation>Groupe de vol du joueur</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Groupe de vol</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>There are no ships.</source>
        <translation>Il n&apos;y a aucun vaisseau.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPrefDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TProgressWin</name>
    <message>
        <source>Encoding DELT Resource...</source>
        <translation>Encodage de la ressource DELT...</translation>
    </message>
    <message>
        <source>Decoding DELT Resource...</source>
        <translation>Décodage de la ressource DELT...</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TQuestionDlg</name>
    <message>
        <source>Briefing Questions</source>
        <translation>Questions du briefing</translation>
    </message>
    <message>
        <source>Question Category</source>
        <translation>Catégorie de question</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Numéro de question :</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Displays When:</source>
        <translation>Affichée quand :</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sont</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTagShipDlg</name>
    <message>
        <source>Tag Ship</source>
        <translation>Marquer un vaisseau</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Groupe de vol</translation>
    </message>
    <message>
        <source>Flight Group to Tag</source>
        <translation>Groupe de vol à marquer</translation>
    </message>
    <message>
        <source>Tag Position</source>
        <translation>Position du marqueur</translation>
    </message>
    <message>
        <source>You must select a &quot;position&quot; for this tag to occupy.  If you select a position that is already in use, the flight group that is currently in that position will be un-tagged and this flight group will be tagged in its place.</source>
        <translation>Choisissez une « position » pour ce marqueur. Si elle est déjà prise, le groupe de vol qui l&apos;occupe perd son marqueur et ce groupe de vol est marqué à sa place.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTagStrEditDialog</name>
    <message>
        <source>Tag/Str Editor</source>
        <translation>Éditeur de marqueurs/textes</translation>
    </message>
    <message>
        <source>Tag Editor</source>
        <translation>Éditeur de marqueurs</translation>
    </message>
    <message>
        <source>String Editor</source>
        <translation>Éditeur de textes</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TVisiblePointsDialog</name>
    <message>
        <source>Visible Points</source>
        <translation>Points visibles</translation>
    </message>
</context>
</TS>
