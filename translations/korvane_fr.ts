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
    <name>korvane::render::LogicMap</name>
    <message>
        <source>arrival condition</source>
        <translation>condition d&apos;arrivée</translation>
    </message>
    <message>
        <source>message condition</source>
        <translation>condition de message</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>condition de départ</translation>
    </message>
    <message>
        <source>mothership</source>
        <translation>vaisseau-mère</translation>
    </message>
    <message>
        <source>order target</source>
        <translation>cible d&apos;ordre</translation>
    </message>
    <message>
        <source>global goal condition</source>
        <translation>condition d&apos;objectif global</translation>
    </message>
    <message>
        <source>flight group&apos;s own goal</source>
        <translation>objectif propre du groupe de vol</translation>
    </message>
    <message>
        <source>Legend (cause → effect)</source>
        <translation>Légende (cause → effet)</translation>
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
    <name>korvane::ui::Help</name>
    <message>
        <source>The manual is in English for now.</source>
        <translation>Le manuel n&apos;existe pour l&apos;instant qu&apos;en anglais.</translation>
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
    <name>korvane::ui::LogicMapView</name>
    <message>
        <source>%1 → %2
%3: %4</source>
        <translation>%1 → %2
%3 : %4</translation>
    </message>
    <message>
        <source> (AND the other condition)</source>
        <translation> (ET l&apos;autre condition)</translation>
    </message>
    <message>
        <source> (OR the other condition)</source>
        <translation> (OU l&apos;autre condition)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::LogicWords</name>
    <message>
        <source>Mission start</source>
        <translation>Début de mission</translation>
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
        <source>Secret Goals</source>
        <translation>Objectifs secrets</translation>
    </message>
    <message>
        <source>Flight group %1: names no flight group</source>
        <translation>Groupe de vol %1 : inexistant</translation>
    </message>
    <message>
        <source>flight group %1 (names no flight group)</source>
        <translation>groupe de vol %1 (inexistant)</translation>
    </message>
    <message>
        <source>%1 after start</source>
        <translation>%1 après le début</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>après : %1</translation>
    </message>
    <message>
        <source>%1 after %2</source>
        <translation>%1 après : %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, or at %2 after start</source>
        <translation>%1, ou à %2 après le début</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>arrives from</source>
        <translation>arrive de</translation>
    </message>
    <message>
        <source>departs to</source>
        <translation>part vers</translation>
    </message>
    <message>
        <source>alt. arrives from</source>
        <translation>autre arrivée de</translation>
    </message>
    <message>
        <source>alt. departs to</source>
        <translation>autre départ vers</translation>
    </message>
    <message>
        <source>order %1 target %2</source>
        <translation>ordre %1 cible %2</translation>
    </message>
    <message>
        <source>goal: %1</source>
        <translation>objectif : %1</translation>
    </message>
    <message>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>created</source>
        <translation>créé</translation>
    </message>
    <message>
        <source>destroyed</source>
        <translation>détruit</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>attaqué</translation>
    </message>
    <message>
        <source>captured</source>
        <translation>capturé</translation>
    </message>
    <message>
        <source>identified</source>
        <translation>identifié</translation>
    </message>
    <message>
        <source>boarded</source>
        <translation>abordé</translation>
    </message>
    <message>
        <source>docked with</source>
        <translation>arrimé</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>neutralisé</translation>
    </message>
    <message>
        <source>survived</source>
        <translation>survécu</translation>
    </message>
    <message>
        <source>none</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>completed its mission</source>
        <translation>mission accomplie</translation>
    </message>
    <message>
        <source>completed its primary mission</source>
        <translation>mission principale accomplie</translation>
    </message>
    <message>
        <source>failed its primary mission</source>
        <translation>mission principale échouée</translation>
    </message>
    <message>
        <source>completed its secondary mission</source>
        <translation>mission secondaire accomplie</translation>
    </message>
    <message>
        <source>failed its secondary mission</source>
        <translation>mission secondaire échouée</translation>
    </message>
    <message>
        <source>completed its bonus mission</source>
        <translation>mission bonus accomplie</translation>
    </message>
    <message>
        <source>failed its bonus mission</source>
        <translation>mission bonus échouée</translation>
    </message>
    <message>
        <source>dropped off</source>
        <translation>déposé</translation>
    </message>
    <message>
        <source>reinforced</source>
        <translation>renforcé</translation>
    </message>
    <message>
        <source>started to be captured</source>
        <translation>en cours de capture</translation>
    </message>
    <message>
        <source>blasted to 50% hull strength</source>
        <translation>coque réduite à 50%</translation>
    </message>
    <message>
        <source>run out of missiles</source>
        <translation>à court de missiles</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>arrive</source>
        <translation>arriver</translation>
    </message>
    <message>
        <source>completed its Primary Mission</source>
        <translation>Mission principale accomplie</translation>
    </message>
    <message>
        <source>failed its Primary Mission</source>
        <translation>Mission principale échouée</translation>
    </message>
    <message>
        <source>completed its Secondary Mission</source>
        <translation>Mission secondaire accomplie</translation>
    </message>
    <message>
        <source>failed its Secondary Mission</source>
        <translation>Mission secondaire échouée</translation>
    </message>
    <message>
        <source>completed its Bonus Mission</source>
        <translation>Mission bonus accomplie</translation>
    </message>
    <message>
        <source>failed its Bonus Mission</source>
        <translation>Mission bonus échouée</translation>
    </message>
    <message>
        <source>blasted to 50% hull</source>
        <translation>coque réduite à 50%</translation>
    </message>
    <message>
        <source>arrival condition %1</source>
        <translation>condition d&apos;arrivée %1</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>condition de départ</translation>
    </message>
    <message>
        <source>arrival mothership</source>
        <translation>vaisseau-mère d&apos;arrivée</translation>
    </message>
    <message>
        <source>departure mothership</source>
        <translation>vaisseau-mère de départ</translation>
    </message>
    <message>
        <source>alternate arrival mothership</source>
        <translation>autre vaisseau-mère d&apos;arrivée</translation>
    </message>
    <message>
        <source>alternate departure mothership</source>
        <translation>autre vaisseau-mère de départ</translation>
    </message>
    <message>
        <source>order %1, target %2</source>
        <translation>ordre %1, cible %2</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>condition %1</translation>
    </message>
    <message>
        <source>primary condition %1</source>
        <translation>condition principale %1</translation>
    </message>
    <message>
        <source>secondary condition %1</source>
        <translation>condition secondaire %1</translation>
    </message>
    <message>
        <source>bonus condition %1</source>
        <translation>condition bonus %1</translation>
    </message>
    <message>
        <source>flight group tag</source>
        <translation>marqueur de groupe de vol</translation>
    </message>
    <message>
        <source>primary goal</source>
        <translation>objectif principal</translation>
    </message>
    <message>
        <source>secondary goal</source>
        <translation>objectif secondaire</translation>
    </message>
    <message>
        <source>secret goal</source>
        <translation>objectif secret</translation>
    </message>
    <message>
        <source>bonus goal</source>
        <translation>objectif bonus</translation>
    </message>
    <message>
        <source>%1 %2 must %3</source>
        <translation>%1 %2 doivent %3</translation>
    </message>
    <message>
        <source>%1 of this flight group must %2</source>
        <translation>%1 de ce groupe de vol doivent %2</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot; (%3)</source>
        <translation>Groupe de vol %1 « %2 » (%3)</translation>
    </message>
    <message>
        <source>Message %1 &quot;%2&quot;</source>
        <translation>Message %1 « %2 »</translation>
    </message>
    <message>
        <source>Global goals</source>
        <translation>Objectifs globaux</translation>
    </message>
    <message>
        <source>Briefing event %1 at time %2</source>
        <translation>Événement de briefing %1 au temps %2</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>Modes arr./dép.</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ordres</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>No flight group, message, goal or briefing tag names %1.</source>
        <translation>Aucun groupe de vol, message, objectif ni marqueur de briefing ne nomme %1.</translation>
    </message>
    <message>
        <source>flight group %1</source>
        <translation>groupe de vol %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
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
    <message>
        <source>%1; %2.</source>
        <translation>%1 ; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n cible désigne maintenant le groupe de vol du même nom de cette mission</numerusform>
            <numerusform>%n cibles désignent maintenant le groupe de vol du même nom de cette mission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n ne désigne aucun groupe de vol</numerusform>
            <numerusform>%n ne désignent aucun groupe de vol</numerusform>
        </translation>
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
    <message>
        <source>InfoBox</source>
        <translation>Informations</translation>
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
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Images BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Add Mission</source>
        <translation>Ajouter une mission</translation>
    </message>
    <message>
        <source>TIE missions (*.tie)</source>
        <translation>Missions TIE (*.tie)</translation>
    </message>
    <message>
        <source>Add Mission &apos;%1&apos;</source>
        <translation>Ajouter la mission « %1 »</translation>
    </message>
    <message>
        <source>Delete Mission %1</source>
        <translation>Supprimer la mission %1</translation>
    </message>
    <message>
        <source>Move Mission Up</source>
        <translation>Monter la mission</translation>
    </message>
    <message>
        <source>Move Mission Down</source>
        <translation>Descendre la mission</translation>
    </message>
    <message>
        <source>Open Bitmap File...</source>
        <translation>Ouvrir un fichier image...</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Importer l&apos;image</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) of the picture had no colour near the game&apos;s palette and became white.</source>
        <translation>
            <numerusform>%n pixel de l&apos;image n&apos;avait aucune couleur proche de la palette du jeu et est devenu blanc.</numerusform>
            <numerusform>%n pixels de l&apos;image n&apos;avaient aucune couleur proche de la palette du jeu et sont devenus blancs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Save Bitmap As...</source>
        <translation>Exporter l&apos;image sous...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the bitmap?</source>
        <translation>Voulez-vous vraiment effacer l&apos;image ?</translation>
    </message>
    <message>
        <source>Clear Picture</source>
        <translation>Effacer l&apos;image</translation>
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
    <name>korvane::ui::TFindReferencesDlg</name>
    <message>
        <source>Select a flight group first.</source>
        <translation>Sélectionnez d&apos;abord un groupe de vol.</translation>
    </message>
    <message>
        <source>Find References</source>
        <translation>Rechercher les références</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Places that name %1:</source>
        <translation>&amp;Endroits qui désignent %1 :</translation>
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
    <name>korvane::ui::TLogicMapWindow</name>
    <message>
        <source>&amp;Show:</source>
        <translation>A&amp;fficher :</translation>
    </message>
    <message>
        <source>Arrivals only</source>
        <translation>Arrivées seulement</translation>
    </message>
    <message>
        <source>All references</source>
        <translation>Toutes les références</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>&amp;Export as PNG...</source>
        <translation>&amp;Exporter en PNG...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Show &amp;legend</source>
        <translation>Afficher la &amp;légende</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Logic Map</source>
        <translation>Carte logique</translation>
    </message>
    <message>
        <source>Logic Map - %1</source>
        <translation>Carte logique - %1</translation>
    </message>
    <message>
        <source>Export Logic Map</source>
        <translation>Exporter la carte logique</translation>
    </message>
    <message>
        <source>PNG images (*.png);;PDF documents (*.pdf)</source>
        <translation>Images PNG (*.png);;Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The Logic Map could not be written to %1.</source>
        <translation>La carte logique n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>The map is too large for one image at full size; %1 shows it at %2%. Export as PDF to keep it whole at full size.</source>
        <translation>La carte est trop grande pour une seule image en taille réelle ; %1 la montre à %2 %. Exportez en PDF pour la garder entière en taille réelle.</translation>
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
    <name>korvane::ui::TMessageEditDlg</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Message Editor</source>
        <translation>Éditeur de messages</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Short Message</source>
        <translation>Message court</translation>
    </message>
    <message>
        <source>Message Color</source>
        <translation>Couleur du message</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Time Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Message appears </source>
        <translation>Le message apparaît </translation>
    </message>
    <message>
        <source>seconds after conditions are met.</source>
        <translation>secondes après que les conditions sont remplies.</translation>
    </message>
    <message numerus="yes">
        <source>Message Editor - %n message(s)</source>
        <translation>
            <numerusform>Éditeur de messages - %n message</numerusform>
            <numerusform>Éditeur de messages - %n messages</numerusform>
        </translation>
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
    <name>korvane::ui::TShipDlg</name>
    <message>
        <source>Ship Editor</source>
        <translation>Éditeur de vaisseaux</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>Modes arr./dép.</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ordres</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Ship Editor - %1</source>
        <translation>Éditeur de vaisseaux - %1</translation>
    </message>
    <message numerus="yes">
        <source>Ship Editor - %n flight group(s)</source>
        <translation>
            <numerusform>Éditeur de vaisseaux - %n groupe de vol</numerusform>
            <numerusform>Éditeur de vaisseaux - %n groupes de vol</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Niveau de difficulté</translation>
    </message>
    <message>
        <source>Flight Group Arrives Only in This Difficulty Level:</source>
        <translation>Le groupe de vol n&apos;arrive qu&apos;à ce niveau de difficulté :</translation>
    </message>
    <message>
        <source>Arrival Conditions</source>
        <translation>Conditions d&apos;arrivée</translation>
    </message>
    <message>
        <source>Arrival Delay</source>
        <translation>Délai d&apos;arrivée</translation>
    </message>
    <message>
        <source>Flight group will arrive</source>
        <translation>Le groupe de vol arrivera</translation>
    </message>
    <message>
        <source>minutes,</source>
        <translation>minutes et</translation>
    </message>
    <message>
        <source>seconds after the condition is met.</source>
        <translation>secondes après que la condition est remplie.</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condition d&apos;abandon</translation>
    </message>
    <message>
        <source>Flight Group will stop its mission when</source>
        <translation>Le groupe de vol abandonne sa mission quand</translation>
    </message>
    <message>
        <source>Departure Condition</source>
        <translation>Condition de départ</translation>
    </message>
    <message>
        <source>The flight group will leave the area when this condition is met.</source>
        <translation>Le groupe de vol quitte la zone quand cette condition est remplie.</translation>
    </message>
    <message>
        <source>Arrival Method</source>
        <translation>Mode d&apos;arrivée</translation>
    </message>
    <message>
        <source>Alternate Arrival Method</source>
        <translation>Autre mode d&apos;arrivée</translation>
    </message>
    <message>
        <source>Departure Method</source>
        <translation>Mode de départ</translation>
    </message>
    <message>
        <source>Alternate Departure Method</source>
        <translation>Autre mode de départ</translation>
    </message>
    <message>
        <source>Hyperspace</source>
        <translation>Hyperespace</translation>
    </message>
    <message>
        <source>Mothership</source>
        <translation>Vaisseau-mère</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Inconnu %1</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Noms</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Groupe de vol</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Cargaison</translation>
    </message>
    <message>
        <source>&amp;Special Cargo</source>
        <translation>Cargaison &amp;spéciale</translation>
    </message>
    <message>
        <source>Cargo Name</source>
        <translation>Nom de la cargaison</translation>
    </message>
    <message>
        <source>Special Ship&apos;s Position</source>
        <translation>Position du vaisseau spécial</translation>
    </message>
    <message>
        <source>Random Special Ship Position</source>
        <translation>Position aléatoire du vaisseau spécial</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>No&amp;mbres</translation>
    </message>
    <message>
        <source>Number of Ships in FG</source>
        <translation>Nombre de vaisseaux du GV</translation>
    </message>
    <message>
        <source>Number of Waves</source>
        <translation>Nombre de vagues</translation>
    </message>
    <message>
        <source>&amp;Flight Group Attributes</source>
        <translation>Attributs du &amp;groupe de vol</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Type de vaisseau</translation>
    </message>
    <message>
        <source>Side/IFF</source>
        <translation>Camp/IFF</translation>
    </message>
    <message>
        <source>Pilot Skill</source>
        <translation>Niveau du pilote</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Markings</source>
        <translation>Marquages</translation>
    </message>
    <message>
        <source>Group Obeys Player&apos;s Radio Orders</source>
        <translation>Le groupe obéit aux ordres radio du joueur</translation>
    </message>
    <message>
        <source>Ship S&amp;tatus</source>
        <translation>É&amp;tat du vaisseau</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Missiles</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Primary Goal</source>
        <translation>Objectif principal</translation>
    </message>
    <message>
        <source>Secondary Goal</source>
        <translation>Objectif secondaire</translation>
    </message>
    <message>
        <source>Secret Goal</source>
        <translation>Objectif secret</translation>
    </message>
    <message>
        <source>Bonus Goal</source>
        <translation>Objectif bonus</translation>
    </message>
    <message>
        <source>of this flight group must</source>
        <translation>de ce groupe de vol doit</translation>
    </message>
    <message>
        <source>Points for Completing Bonus Goal</source>
        <translation>Points pour l&apos;objectif bonus atteint</translation>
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
