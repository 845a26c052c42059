<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>korvane::Codes</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>2X Missiles</source>
        <translation>Missiles x2</translation>
    </message>
    <message>
        <source>1/2 Missiles</source>
        <translation>1/2 missiles</translation>
    </message>
    <message>
        <source>Shields Down</source>
        <translation>Boucliers baissés</translation>
    </message>
    <message>
        <source>1/2 Shields</source>
        <translation>1/2 boucliers</translation>
    </message>
    <message>
        <source>Lasers Out</source>
        <translation>Lasers hors service</translation>
    </message>
    <message>
        <source>Hyperdrive Off</source>
        <translation>Hyperpropulsion coupée</translation>
    </message>
    <message>
        <source>Shields Off, Recharging</source>
        <translation>Boucliers coupés, en recharge</translation>
    </message>
    <message>
        <source>Shields Added</source>
        <translation>Boucliers renforcés</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Heavy Bomb</source>
        <translation>Bombe lourde</translation>
    </message>
    <message>
        <source>Heavy Rocket</source>
        <translation>Roquette lourde</translation>
    </message>
    <message>
        <source>Concussion Missile</source>
        <translation>Missile à concussion</translation>
    </message>
    <message>
        <source>Torpedo</source>
        <translation>Torpille</translation>
    </message>
    <message>
        <source>Adv. Concussion Missile</source>
        <translation>Missile à concussion amél.</translation>
    </message>
    <message>
        <source>Adv. Torpedo</source>
        <translation>Torpille amél.</translation>
    </message>
    <message>
        <source>Mag Pulse Torp</source>
        <translation>Torpille à impulsion magn.</translation>
    </message>
    <message>
        <source>Tractor Beam</source>
        <translation>Rayon tracteur</translation>
    </message>
    <message>
        <source>Jammer Beam</source>
        <translation>Rayon brouilleur</translation>
    </message>
    <message>
        <source>Decoy Beam</source>
        <translation>Rayon leurre</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Recrue</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Vétéran</translation>
    </message>
    <message>
        <source>Officer</source>
        <translation>Officier</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Top Ace (Invincible)</source>
        <translation>As d&apos;élite (invincible)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Vic</source>
        <translation>En V</translation>
    </message>
    <message>
        <source>Finger Four</source>
        <translation>Quatre doigts</translation>
    </message>
    <message>
        <source>Line Astern</source>
        <translation>En file</translation>
    </message>
    <message>
        <source>Line Abreast</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Echelon Right</source>
        <translation>Échelon droite</translation>
    </message>
    <message>
        <source>Echelon Left</source>
        <translation>Échelon gauche</translation>
    </message>
    <message>
        <source>Double Astern</source>
        <translation>Double file</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Étagée</translation>
    </message>
    <message>
        <source>High X</source>
        <translation>X haut</translation>
    </message>
    <message>
        <source>Vic Abreast</source>
        <translation>V en ligne</translation>
    </message>
    <message>
        <source>High Vic</source>
        <translation>V haut</translation>
    </message>
    <message>
        <source>Reverse High Vic</source>
        <translation>V haut inversé</translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation>Tous niveaux</translation>
    </message>
    <message>
        <source>Easy Only</source>
        <translation>Facile seulement</translation>
    </message>
    <message>
        <source>Medium Only</source>
        <translation>Moyen seulement</translation>
    </message>
    <message>
        <source>Hard Only</source>
        <translation>Difficile seulement</translation>
    </message>
    <message>
        <source>Better Than Easy</source>
        <translation>Plus que facile</translation>
    </message>
    <message>
        <source>Less Than Hard</source>
        <translation>Moins que difficile</translation>
    </message>
    <message>
        <source>none</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>its shields are down</source>
        <translation>ses boucliers sont baissés</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>it is out of missiles</source>
        <translation>il n&apos;a plus de missiles</translation>
    </message>
    <message>
        <source>it&apos;s hull is at 50% strength</source>
        <translation>sa coque est à 50%</translation>
    </message>
    <message>
        <source>it is attacked</source>
        <translation>il est attaqué</translation>
    </message>
    <message>
        <source>100 percent</source>
        <translation>100 pour cent</translation>
    </message>
    <message>
        <source>50 percent</source>
        <translation>50 pour cent</translation>
    </message>
    <message>
        <source>At least one</source>
        <translation>Au moins un</translation>
    </message>
    <message>
        <source>All but one</source>
        <translation>Tous sauf un</translation>
    </message>
    <message>
        <source>The special craft in</source>
        <translation>L&apos;appareil spécial de</translation>
    </message>
    <message>
        <source>Start Point 1</source>
        <translation>Point de départ 1</translation>
    </message>
    <message>
        <source>Start Point 2</source>
        <translation>Point de départ 2</translation>
    </message>
    <message>
        <source>Start Point 3</source>
        <translation>Point de départ 3</translation>
    </message>
    <message>
        <source>Start Point 4</source>
        <translation>Point de départ 4</translation>
    </message>
    <message>
        <source>Waypoint 1</source>
        <translation>Point 1</translation>
    </message>
    <message>
        <source>Waypoint 2</source>
        <translation>Point 2</translation>
    </message>
    <message>
        <source>Waypoint 3</source>
        <translation>Point 3</translation>
    </message>
    <message>
        <source>Waypoint 4</source>
        <translation>Point 4</translation>
    </message>
    <message>
        <source>Waypoint 5</source>
        <translation>Point 5</translation>
    </message>
    <message>
        <source>Waypoint 6</source>
        <translation>Point 6</translation>
    </message>
    <message>
        <source>Waypoint 7</source>
        <translation>Point 7</translation>
    </message>
    <message>
        <source>Waypoint 8</source>
        <translation>Point 8</translation>
    </message>
    <message>
        <source>Rendezvous Point</source>
        <translation>Point de rendez-vous</translation>
    </message>
    <message>
        <source>Hyperspace Point</source>
        <translation>Point d&apos;hyperespace</translation>
    </message>
    <message>
        <source>Briefing Point</source>
        <translation>Point de briefing</translation>
    </message>
    <message>
        <source>Both Officers</source>
        <translation>Les deux officiers</translation>
    </message>
    <message>
        <source>Flight Officer</source>
        <translation>Officier de vol</translation>
    </message>
    <message>
        <source>Secret Order Officer</source>
        <translation>Officier de l&apos;Ordre secret</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Groupe de vol</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Type de vaisseau</translation>
    </message>
    <message>
        <source>Ship Category</source>
        <translation>Catégorie de vaisseau</translation>
    </message>
    <message>
        <source>Object Category</source>
        <translation>Catégorie d&apos;objet</translation>
    </message>
    <message>
        <source>IFF Code</source>
        <translation>Code IFF</translation>
    </message>
    <message>
        <source>Ship Orders</source>
        <translation>Ordres de vaisseau</translation>
    </message>
    <message>
        <source>??-7-??</source>
        <translation>??-7-??</translation>
    </message>
    <message>
        <source>??-8-??</source>
        <translation>??-8-??</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Next Order</source>
        <translation>Ordre suivant</translation>
    </message>
    <message>
        <source>Next Ship</source>
        <translation>Vaisseau suivant</translation>
    </message>
    <message>
        <source>Starfighters</source>
        <translation>Chasseurs stellaires</translation>
    </message>
    <message>
        <source>Transport Craft</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Freighter Craft</source>
        <translation>Cargos</translation>
    </message>
    <message>
        <source>Starships</source>
        <translation>Vaisseaux stellaires</translation>
    </message>
    <message>
        <source>Utility Craft</source>
        <translation>Appareils utilitaires</translation>
    </message>
    <message>
        <source>Platforms</source>
        <translation>Plates-formes</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Mines</translation>
    </message>
    <message>
        <source>Space Craft</source>
        <translation>Engins spatiaux</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Stationary Craft</source>
        <translation>Appareils immobiles</translation>
    </message>
    <message>
        <source>Craft Returning to Base</source>
        <translation>Appareils rentrant à la base</translation>
    </message>
    <message>
        <source>Non-evading Craft</source>
        <translation>Appareils sans esquive</translation>
    </message>
    <message>
        <source>Craft Flying in Formation</source>
        <translation>Appareils en formation</translation>
    </message>
    <message>
        <source>Rendezvousing Craft</source>
        <translation>Appareils en rendez-vous</translation>
    </message>
    <message>
        <source>Disabled Craft</source>
        <translation>Appareils neutralisés</translation>
    </message>
    <message>
        <source>Craft Awaiting Boarding</source>
        <translation>Appareils attendant l&apos;abordage</translation>
    </message>
    <message>
        <source>Craft on Free Patrol</source>
        <translation>Appareils en patrouille libre</translation>
    </message>
    <message>
        <source>Craft Attacking Escorts</source>
        <translation>Appareils attaquant les escortes</translation>
    </message>
    <message>
        <source>Craft Attacking in Response</source>
        <translation>Appareils en riposte</translation>
    </message>
    <message>
        <source>Escorting Fighters</source>
        <translation>Chasseurs d&apos;escorte</translation>
    </message>
    <message>
        <source>Craft Attempting to Disable</source>
        <translation>Appareils tentant de neutraliser</translation>
    </message>
    <message>
        <source>Craft Delivering Cargo</source>
        <translation>Appareils livrant une cargaison</translation>
    </message>
    <message>
        <source>Craft Seizing Cargo</source>
        <translation>Appareils saisissant une cargaison</translation>
    </message>
    <message>
        <source>Craft Exchanging Cargo</source>
        <translation>Appareils échangeant une cargaison</translation>
    </message>
    <message>
        <source>Capturing Craft</source>
        <translation>Appareils de capture</translation>
    </message>
    <message>
        <source>Craft Destroying Cargo</source>
        <translation>Appareils détruisant une cargaison</translation>
    </message>
    <message>
        <source>Craft Picking Up Cargo</source>
        <translation>Appareils ramassant une cargaison</translation>
    </message>
    <message>
        <source>Waiting Fighters</source>
        <translation>Chasseurs en attente</translation>
    </message>
    <message>
        <source>Waiting Starships</source>
        <translation>Vaisseaux stellaires en attente</translation>
    </message>
    <message>
        <source>Patrolling Starships</source>
        <translation>Vaisseaux stellaires en patrouille</translation>
    </message>
    <message>
        <source>Starships Waiting for Returning Craft</source>
        <translation>Vaisseaux attendant le retour d&apos;appareils</translation>
    </message>
    <message>
        <source>Starships Waiting to Dispatch Craft</source>
        <translation>Vaisseaux attendant de lancer des appareils</translation>
    </message>
    <message>
        <source>Starships Waiting for Boarding Craft</source>
        <translation>Vaisseaux attendant des appareils d&apos;abordage</translation>
    </message>
    <message>
        <source>Starships Waiting for Boarding Craft to Appear</source>
        <translation>Vaisseaux attendant l&apos;arrivée d&apos;abordeurs</translation>
    </message>
    <message>
        <source>Starships Returning to Base</source>
        <translation>Vaisseaux stellaires rentrant à la base</translation>
    </message>
    <message>
        <source>Rookie Flown Craft</source>
        <translation>Appareils pilotés par des recrues</translation>
    </message>
    <message>
        <source>Novice Flown Craft</source>
        <translation>Appareils pilotés par des novices</translation>
    </message>
    <message>
        <source>Veteran Flown Craft</source>
        <translation>Appareils pilotés par des vétérans</translation>
    </message>
    <message>
        <source>Officer Flown Craft</source>
        <translation>Appareils pilotés par des officiers</translation>
    </message>
    <message>
        <source>Ace Flown Craft</source>
        <translation>Appareils pilotés par des as</translation>
    </message>
    <message>
        <source>Top Ace Flown Craft</source>
        <translation>Appareils pilotés par des as d&apos;élite</translation>
    </message>
    <message>
        <source>Rebel Craft</source>
        <translation>Appareils rebelles</translation>
    </message>
    <message>
        <source>Imperial Craft</source>
        <translation>Appareils impériaux</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>,---</source>
        <translation>,---</translation>
    </message>
    <message>
        <source>100% of all</source>
        <translation>100% de tous</translation>
    </message>
    <message>
        <source>75% of all</source>
        <translation>75% de tous</translation>
    </message>
    <message>
        <source>50% of all</source>
        <translation>50% de tous</translation>
    </message>
    <message>
        <source>25% of all</source>
        <translation>25% de tous</translation>
    </message>
    <message>
        <source>At least one of all</source>
        <translation>Au moins un de tous</translation>
    </message>
    <message>
        <source>All but one of all</source>
        <translation>Tous sauf un de tous</translation>
    </message>
    <message>
        <source>All non-special craft in</source>
        <translation>Tous les appareils non spéciaux de</translation>
    </message>
    <message>
        <source>All non-player craft in</source>
        <translation>Tous les appareils non joueurs de</translation>
    </message>
    <message>
        <source>The player&apos;s craft in</source>
        <translation>L&apos;appareil du joueur de</translation>
    </message>
    <message>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>be created</source>
        <translation>être créé</translation>
    </message>
    <message>
        <source>arrive</source>
        <translation>arriver</translation>
    </message>
    <message>
        <source>be destroyed</source>
        <translation>être détruit</translation>
    </message>
    <message>
        <source>be attacked</source>
        <translation>être attaqué</translation>
    </message>
    <message>
        <source>be captured</source>
        <translation>être capturé</translation>
    </message>
    <message>
        <source>be identified</source>
        <translation>être identifié</translation>
    </message>
    <message>
        <source>be boarded</source>
        <translation>être abordé</translation>
    </message>
    <message>
        <source>be docked with</source>
        <translation>recevoir un arrimage</translation>
    </message>
    <message>
        <source>be disabled</source>
        <translation>être neutralisé</translation>
    </message>
    <message>
        <source>have survived</source>
        <translation>avoir survécu</translation>
    </message>
    <message>
        <source>have completed its mission</source>
        <translation>avoir accompli sa mission</translation>
    </message>
    <message>
        <source>have completed its primary mission</source>
        <translation>avoir accompli sa mission principale</translation>
    </message>
    <message>
        <source>have failed its primary mission</source>
        <translation>avoir échoué sa mission principale</translation>
    </message>
    <message>
        <source>have completed its secondary mission</source>
        <translation>avoir accompli sa mission secondaire</translation>
    </message>
    <message>
        <source>have failed its secondary mission</source>
        <translation>avoir échoué sa mission secondaire</translation>
    </message>
    <message>
        <source>have completed its bonus mission</source>
        <translation>avoir accompli sa mission bonus</translation>
    </message>
    <message>
        <source>have failed its bonus mission</source>
        <translation>avoir échoué sa mission bonus</translation>
    </message>
    <message>
        <source>have completed its Primary Mission</source>
        <translation>avoir accompli sa mission principale</translation>
    </message>
    <message>
        <source>have failed its Primary Mission</source>
        <translation>avoir échoué sa mission principale</translation>
    </message>
    <message>
        <source>have completed its Secondary Mission</source>
        <translation>avoir accompli sa mission secondaire</translation>
    </message>
    <message>
        <source>have failed its Secondary Mission</source>
        <translation>avoir échoué sa mission secondaire</translation>
    </message>
    <message>
        <source>have completed its Bonus Mission</source>
        <translation>avoir accompli sa mission bonus</translation>
    </message>
    <message>
        <source>have failed its Bonus Mission</source>
        <translation>avoir échoué sa mission bonus</translation>
    </message>
    <message>
        <source>be dropped off</source>
        <translation>être déposé</translation>
    </message>
    <message>
        <source>be reinforced</source>
        <translation>être renforcé</translation>
    </message>
    <message>
        <source>have started to be captured</source>
        <translation>être en cours de capture</translation>
    </message>
    <message>
        <source>be blasted to 50% hull strength</source>
        <translation>voir sa coque réduite à 50%</translation>
    </message>
    <message>
        <source>be blasted to 50% hull</source>
        <translation>voir sa coque à 50%</translation>
    </message>
    <message>
        <source>run out of missiles</source>
        <translation>être à court de missiles</translation>
    </message>
    <message>
        <source>Hold Station</source>
        <translation>Tenir la position</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Rentrer</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Circle and Evade</source>
        <translation>Tourner et esquiver</translation>
    </message>
    <message>
        <source>Rendezvous</source>
        <translation>Rendez-vous</translation>
    </message>
    <message>
        <source>Await Boarding (Disabled)</source>
        <translation>Attendre l&apos;abordage (neutralisé)</translation>
    </message>
    <message>
        <source>Await Boarding (Disabled) 2</source>
        <translation>Attendre l&apos;abordage (neutralisé) 2</translation>
    </message>
    <message>
        <source>Attack Target</source>
        <translation>Attaquer la cible</translation>
    </message>
    <message>
        <source>Attack Escorters</source>
        <translation>Attaquer les escortes</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation>Inconnu ???</translation>
    </message>
    <message>
        <source>Escort</source>
        <translation>Escorter</translation>
    </message>
    <message>
        <source>Disable Target</source>
        <translation>Neutraliser la cible</translation>
    </message>
    <message>
        <source>Board and Give Cargo</source>
        <translation>Aborder et livrer la cargaison</translation>
    </message>
    <message>
        <source>Board and Take Cargo</source>
        <translation>Aborder et prendre la cargaison</translation>
    </message>
    <message>
        <source>Board and Exchange Cargo</source>
        <translation>Aborder et échanger la cargaison</translation>
    </message>
    <message>
        <source>Board and Capture</source>
        <translation>Aborder et capturer</translation>
    </message>
    <message>
        <source>Board and Contact</source>
        <translation>Aborder et contacter</translation>
    </message>
    <message>
        <source>Pick Up Craft</source>
        <translation>Récupérer un appareil</translation>
    </message>
    <message>
        <source>Drop Off Craft</source>
        <translation>Déposer un appareil</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Wait 2</source>
        <translation>Attendre 2</translation>
    </message>
    <message>
        <source>Starship Circle</source>
        <translation>Vaisseau : tourner</translation>
    </message>
    <message>
        <source>Starship Wait Return</source>
        <translation>Vaisseau : attendre le retour</translation>
    </message>
    <message>
        <source>Starship Wait Create</source>
        <translation>Vaisseau : attendre l&apos;arrivée</translation>
    </message>
    <message>
        <source>Starship Protect</source>
        <translation>Vaisseau : protéger</translation>
    </message>
    <message>
        <source>Starship Protect II</source>
        <translation>Vaisseau : protéger II</translation>
    </message>
    <message>
        <source>Starship Attack</source>
        <translation>Vaisseau : attaquer</translation>
    </message>
    <message>
        <source>Starship Disable</source>
        <translation>Vaisseau : neutraliser</translation>
    </message>
    <message>
        <source>Starship Wait</source>
        <translation>Vaisseau : attendre</translation>
    </message>
    <message>
        <source>Starship Go Home</source>
        <translation>Vaisseau : rentrer</translation>
    </message>
    <message>
        <source>Starship Wait 2</source>
        <translation>Vaisseau : attendre 2</translation>
    </message>
    <message>
        <source>Starship Board</source>
        <translation>Vaisseau : aborder</translation>
    </message>
    <message>
        <source>Starship Board and Repair</source>
        <translation>Vaisseau : aborder et réparer</translation>
    </message>
    <message>
        <source>Starship Hold Station</source>
        <translation>Vaisseau : tenir la position</translation>
    </message>
    <message>
        <source>Starship Hold Station 2</source>
        <translation>Vaisseau : tenir la position 2</translation>
    </message>
    <message>
        <source>Starship Fly Home</source>
        <translation>Vaisseau : rentrer à la base</translation>
    </message>
    <message>
        <source>Starship Evade Waypoint</source>
        <translation>Vaisseau : esquiver au point</translation>
    </message>
    <message>
        <source>Starship Evade Waypoint II</source>
        <translation>Vaisseau : esquiver au point II</translation>
    </message>
    <message>
        <source>Starship Rendezvous</source>
        <translation>Vaisseau : rendez-vous</translation>
    </message>
    <message>
        <source>Starship Disabled</source>
        <translation>Vaisseau : neutralisé</translation>
    </message>
    <message>
        <source>Meaningless</source>
        <translation>Sans effet</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Nombre de tours</translation>
    </message>
    <message>
        <source>Number of dockings to wait for</source>
        <translation>Arrimages à attendre</translation>
    </message>
    <message>
        <source>Docking Time - (x5 seconds)</source>
        <translation>Durée d&apos;arrimage - (x5 s)</translation>
    </message>
    <message>
        <source>Number of docking ops to do</source>
        <translation>Arrimages à effectuer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Flight Group to Drop Off</source>
        <translation>Groupe de vol à déposer</translation>
    </message>
    <message>
        <source>Time to Wait - (x5 seconds)</source>
        <translation>Temps d&apos;attente - (x5 s)</translation>
    </message>
    <message>
        <source>Num 1 Repeats - Unkown Function</source>
        <translation>Répétitions 1 - fonction inconnue</translation>
    </message>
    <message>
        <source>Num 2 Repeats - Unkown Function</source>
        <translation>Répétitions 2 - fonction inconnue</translation>
    </message>
    <message>
        <source>the special ship in</source>
        <translation>le vaisseau spécial de</translation>
    </message>
    <message>
        <source>The flight group is stationary, but not disabled.</source>
        <translation>Le groupe de vol est immobile, mais pas neutralisé.</translation>
    </message>
    <message>
        <source>The flight group returns to its mothership or enters hyperspace.</source>
        <translation>Le groupe de vol regagne son vaisseau-mère ou passe en hyperespace.</translation>
    </message>
    <message>
        <source>The flight group circles through its waypoints and fires at its targets.</source>
        <translation>Le groupe de vol parcourt ses points en boucle et tire sur ses cibles.</translation>
    </message>
    <message>
        <source>The flight group circles through its waypoints, fires at targets, and evades enemy fire.</source>
        <translation>Le groupe de vol parcourt ses points en boucle, tire sur les cibles et esquive le feu ennemi.</translation>
    </message>
    <message>
        <source>The flight group flies to its rendezvous point and waits for X number of dockings.</source>
        <translation>Le groupe de vol rejoint son point de rendez-vous et attend X arrimages.</translation>
    </message>
    <message>
        <source>The flight group is disabled.</source>
        <translation>Le groupe de vol est neutralisé.</translation>
    </message>
    <message>
        <source>The flight group attacks its targets.</source>
        <translation>Le groupe de vol attaque ses cibles.</translation>
    </message>
    <message>
        <source>The flight group attacks flight groups with orders to escort.</source>
        <translation>Le groupe de vol attaque les groupes de vol ayant l&apos;ordre d&apos;escorter.</translation>
    </message>
    <message>
        <source>Unknown.</source>
        <translation>Inconnu.</translation>
    </message>
    <message>
        <source>The flight group escorts its targets.</source>
        <translation>Le groupe de vol escorte ses cibles.</translation>
    </message>
    <message>
        <source>The flight group disables its targets.</source>
        <translation>Le groupe de vol neutralise ses cibles.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and gives its cargo.  Targets must be stationary.</source>
        <translation>Le groupe de vol aborde ses cibles et leur livre sa cargaison.  Les cibles doivent être immobiles.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and takes their cargo.  Targets must be stationary.</source>
        <translation>Le groupe de vol aborde ses cibles et prend leur cargaison.  Les cibles doivent être immobiles.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and exchanges cargo.  Targets must be stationary.</source>
        <translation>Le groupe de vol aborde ses cibles et échange des cargaisons.  Les cibles doivent être immobiles.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and captures them.  Targets must be disabled.</source>
        <translation>Le groupe de vol aborde ses cibles et les capture.  Les cibles doivent être neutralisées.</translation>
    </message>
    <message>
        <source>The flight group boards its target and contacts it.  Targets must be disabled.</source>
        <translation>Le groupe de vol aborde sa cible et la contacte.  Les cibles doivent être neutralisées.</translation>
    </message>
    <message>
        <source>The flight group picks up its target.  Targets must be stationary.</source>
        <translation>Le groupe de vol récupère sa cible.  Les cibles doivent être immobiles.</translation>
    </message>
    <message>
        <source>The flight group drops off the indicated flight group.  See help file for more info.</source>
        <translation>Le groupe de vol dépose le groupe de vol indiqué.  Voir l&apos;aide pour en savoir plus.</translation>
    </message>
    <message>
        <source>The flight group waits for the specified amount of time.</source>
        <translation>Le groupe de vol attend le temps indiqué.</translation>
    </message>
    <message>
        <source>The starship circles through its waypoints and fires at its targets.</source>
        <translation>Le vaisseau stellaire parcourt ses points en boucle et tire sur ses cibles.</translation>
    </message>
    <message>
        <source>The starship waits for all flight groups with it specified as mothership to reboard itself.</source>
        <translation>Le vaisseau stellaire attend que tous les groupes de vol dont il est le vaisseau-mère soient revenus à bord.</translation>
    </message>
    <message>
        <source>The starship waits until all flight groups with it designated mothership arrive.</source>
        <translation>Le vaisseau stellaire attend l&apos;arrivée de tous les groupes de vol dont il est le vaisseau-mère.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and fires at craft that have attacked its targets.</source>
        <translation>Le vaisseau stellaire parcourt ses points et tire sur les appareils qui ont attaqué ses cibles.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and attacks its targets.</source>
        <translation>Le vaisseau stellaire parcourt ses points et attaque ses cibles.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and disables its targets.</source>
        <translation>Le vaisseau stellaire parcourt ses points et neutralise ses cibles.</translation>
    </message>
    <message>
        <source>The starship waits the specified amount of time.</source>
        <translation>Le vaisseau stellaire attend le temps indiqué.</translation>
    </message>
    <message>
        <source>The starship enters hyperspace.</source>
        <translation>Le vaisseau stellaire passe en hyperespace.</translation>
    </message>
    <message>
        <source>The starship boards its targets.  Targets must be stopped.</source>
        <translation>Le vaisseau stellaire aborde ses cibles.  Les cibles doivent être arrêtées.</translation>
    </message>
    <message>
        <source>The starship boards its targets and repairs their systems.  Targets must be stopped.</source>
        <translation>Le vaisseau stellaire aborde ses cibles et répare leurs systèmes.  Les cibles doivent être arrêtées.</translation>
    </message>
    <message>
        <source>The starship sits still and shoots at its targets.</source>
        <translation>Le vaisseau stellaire reste immobile et tire sur ses cibles.</translation>
    </message>
    <message>
        <source>The starship circles waypoint one.</source>
        <translation>Le vaisseau stellaire tourne autour du point 1.</translation>
    </message>
    <message>
        <source>The starship flies to waypoint one and rendezvouses with other craft.</source>
        <translation>Le vaisseau stellaire rejoint le point 1 et y retrouve d&apos;autres appareils.</translation>
    </message>
    <message>
        <source>The starship is disabled.</source>
        <translation>Le vaisseau stellaire est neutralisé.</translation>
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
        <source>(various)</source>
        <translation>(divers)</translation>
    </message>
    <message>
        <source>Stop Point</source>
        <translation>Point d&apos;arrêt</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Déplacer la carte</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Zoomer la carte</translation>
    </message>
    <message>
        <source>Clear Boxes</source>
        <translation>Effacer les cadres</translation>
    </message>
    <message>
        <source>Flight Group Tag 1</source>
        <translation>Marqueur de groupe de vol 1</translation>
    </message>
    <message>
        <source>Flight Group Tag 2</source>
        <translation>Marqueur de groupe de vol 2</translation>
    </message>
    <message>
        <source>Flight Group Tag 3</source>
        <translation>Marqueur de groupe de vol 3</translation>
    </message>
    <message>
        <source>Flight Group Tag 4</source>
        <translation>Marqueur de groupe de vol 4</translation>
    </message>
    <message>
        <source>Flight Group Tag 5</source>
        <translation>Marqueur de groupe de vol 5</translation>
    </message>
    <message>
        <source>Flight Group Tag 6</source>
        <translation>Marqueur de groupe de vol 6</translation>
    </message>
    <message>
        <source>Flight Group Tag 7</source>
        <translation>Marqueur de groupe de vol 7</translation>
    </message>
    <message>
        <source>Flight Group Tag 8</source>
        <translation>Marqueur de groupe de vol 8</translation>
    </message>
    <message>
        <source>Text Tag 1</source>
        <translation>Marqueur de texte 1</translation>
    </message>
    <message>
        <source>Text Tag 2</source>
        <translation>Marqueur de texte 2</translation>
    </message>
    <message>
        <source>Text Tag 3</source>
        <translation>Marqueur de texte 3</translation>
    </message>
    <message>
        <source>Text Tag 4</source>
        <translation>Marqueur de texte 4</translation>
    </message>
    <message>
        <source>Text Tag 5</source>
        <translation>Marqueur de texte 5</translation>
    </message>
    <message>
        <source>Text Tag 6</source>
        <translation>Marqueur de texte 6</translation>
    </message>
    <message>
        <source>Text Tag 7</source>
        <translation>Marqueur de texte 7</translation>
    </message>
    <message>
        <source>Text Tag 8</source>
        <translation>Marqueur de texte 8</translation>
    </message>
    <message>
        <source>Clear Text Tags</source>
        <translation>Effacer les marqueurs de texte</translation>
    </message>
    <message>
        <source>Pre-Mission Officer Questions</source>
        <translation>Questions à l&apos;officier avant la mission</translation>
    </message>
    <message>
        <source>Pre-Mission Secret Order Questions</source>
        <translation>Questions à l&apos;Ordre secret avant la mission</translation>
    </message>
    <message>
        <source>Post-Mission Officer Questions</source>
        <translation>Questions à l&apos;officier après la mission</translation>
    </message>
    <message>
        <source>Post-Mission Secret Order Questions</source>
        <translation>Questions à l&apos;Ordre secret après la mission</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>réussis</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoués</translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation>Élément 1</translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation>Élément 2</translation>
    </message>
    <message>
        <source>Item 3</source>
        <translation>Élément 3</translation>
    </message>
    <message>
        <source>Item 4</source>
        <translation>Élément 4</translation>
    </message>
    <message>
        <source>Item 5</source>
        <translation>Élément 5</translation>
    </message>
    <message>
        <source>Item 6</source>
        <translation>Élément 6</translation>
    </message>
    <message>
        <source>Item 7</source>
        <translation>Élément 7</translation>
    </message>
    <message>
        <source>Item 8</source>
        <translation>Élément 8</translation>
    </message>
    <message>
        <source>Item 8 </source>
        <translation>Élément 8 </translation>
    </message>
    <message>
        <source>Item 9</source>
        <translation>Élément 9</translation>
    </message>
    <message>
        <source>Item 10</source>
        <translation>Élément 10</translation>
    </message>
</context>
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
    <message>
        <source>Range check error</source>
        <translation>Valeur hors limites</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Dépassement d&apos;entier</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>The file is in use by another program; close it there and try again</source>
        <translation>Le fichier est utilisé par un autre programme ; fermez-le dans celui-ci et réessayez</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>An empty file name names no file</source>
        <translation>Un nom de fichier vide ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier inexistant</translation>
    </message>
    <message>
        <source>A post-mission question entry has the length 1; at least the two bytes before its text must follow. The file is damaged.</source>
        <translation>Une entrée de question d&apos;après-mission a la longueur 1 ; au moins les deux octets qui précèdent son texte doivent suivre. Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>A post-mission question entry has the length 1 and cannot be written.</source>
        <translation>Une entrée de question d&apos;après-mission a la longueur 1 et ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>Error reading LFD file!</source>
        <translation>Erreur de lecture du fichier LFD !</translation>
    </message>
    <message>
        <source>A battle text holds a zero byte, which would split it in two.</source>
        <translation>Un texte de la bataille contient un octet nul, qui le couperait en deux.</translation>
    </message>
    <message>
        <source>A battle section&apos;s tail holds a zero byte, which would make it a text.</source>
        <translation>La fin d&apos;une section de la bataille contient un octet nul, qui en ferait un texte.</translation>
    </message>
    <message>
        <source>The battle has no picture name (section 2 is empty).</source>
        <translation>La bataille n&apos;a pas de nom d&apos;image (la section 2 est vide).</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image n&apos;est pas valide</translation>
    </message>
    <message>
        <source>A picture without pixels cannot be saved as a bitmap.</source>
        <translation>Une image sans pixels ne peut pas être exportée en BMP.</translation>
    </message>
    <message>
        <source>The TIE mission directory is not set. Set it in File &gt; Preferences.</source>
        <translation>Le dossier des missions TIE n&apos;est pas défini. Définissez-le dans Fichier &gt; Préférences.</translation>
    </message>
    <message>
        <source>The TIE resource directory is not set. Set it in File &gt; Preferences.</source>
        <translation>Le dossier des ressources TIE n&apos;est pas défini. Définissez-le dans Fichier &gt; Préférences.</translation>
    </message>
    <message>
        <source>the event runs past the end of the briefing section</source>
        <translation>l&apos;événement dépasse la fin de la section du briefing</translation>
    </message>
    <message>
        <source>the table holds at most 200 events</source>
        <translation>la table contient au plus 200 événements</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it was. Save under another name, or make the file writable first.</source>
        <translation>%1 est en lecture seule : il est donc resté tel quel. Enregistrez sous un autre nom, ou rendez d&apos;abord le fichier accessible en écriture.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>%1 is not a regular file: the system makes its contents as it is read</source>
        <translation>%1 n&apos;est pas un fichier ordinaire : le système en produit le contenu à la lecture</translation>
    </message>
    <message>
        <source>%1: not a folder, so it holds no %2</source>
        <translation>%1 : pas un dossier, il ne contient donc pas %2</translation>
    </message>
    <message>
        <source>%1: a folder is not a file</source>
        <translation>%1 : un dossier n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1: a named pipe is not a file</source>
        <translation>%1 : un tube nommé n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1: a device is not a file</source>
        <translation>%1 : un périphérique n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1: a socket is not a file</source>
        <translation>%1 : un socket n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1: this is not a file</source>
        <translation>%1 : ceci n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any mission can be</source>
        <translation>plus de %1 octets, plus qu&apos;une mission ne peut en avoir</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any battle can be</source>
        <translation>plus de %1 octets, plus qu&apos;une bataille ne peut en avoir</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any battle picture can be</source>
        <translation>plus de %1 octets, plus qu&apos;une image de bataille ne peut en avoir</translation>
    </message>
    <message>
        <source>The briefing was cut at event %1 (word %2): %3. The events before it are shown; the section is saved as it was read until the briefing&apos;s events are edited.</source>
        <translation>Le briefing a été coupé à l&apos;événement %1 (mot %2) : %3. Les événements qui le précèdent sont affichés ; la section est enregistrée telle qu&apos;elle a été lue tant que les événements du briefing ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>event code %1 is not a valid event</source>
        <translation>le code d&apos;événement %1 n&apos;est pas un événement valide</translation>
    </message>
    <message>
        <source>Unsupported bitmap format: %1</source>
        <translation>Format d&apos;image non pris en charge : %1</translation>
    </message>
    <message>
        <source>header of %1 bytes</source>
        <translation>en-tête de %1 octets</translation>
    </message>
    <message>
        <source>%1 bits per pixel</source>
        <translation>%1 bits par pixel</translation>
    </message>
    <message>
        <source>compression %1</source>
        <translation>compression %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other name(s) (hard links), which saving would part from it; save it under another name</source>
        <translation>
            <numerusform>le fichier a %n autre nom (lien physique), dont l&apos;enregistrement le séparerait ; enregistrez-le sous un autre nom</numerusform>
            <numerusform>le fichier a %n autres noms (liens physiques), dont l&apos;enregistrement le séparerait ; enregistrez-le sous un autre nom</numerusform>
        </translation>
    </message>
    <message>
        <source>it holds no resource at all</source>
        <translation>il ne contient aucune ressource</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Ce fichier</translation>
    </message>
    <message>
        <source>The mission name &quot;%1&quot; cannot name a mission file: a mission name holds 1 to 8 characters and no &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or &quot;..&quot;.</source>
        <translation>Le nom de mission « %1 » ne peut pas nommer un fichier de mission : un nom de mission compte de 1 à 8 caractères, sans « / », « \ », « : » ni « .. ».</translation>
    </message>
    <message>
        <source>The resource name &quot;%1&quot; is longer than 8 characters.</source>
        <translation>Le nom de ressource « %1 » dépasse 8 caractères.</translation>
    </message>
    <message>
        <source>The battle file name &quot;%1&quot; is longer than 8 characters without &quot;.lfd&quot;; the game could not read the battle back.</source>
        <translation>Le nom de fichier de la bataille « %1 » dépasse 8 caractères sans « .lfd » ; le jeu ne pourrait pas relire la bataille.</translation>
    </message>
    <message>
        <source>The picture name &quot;%1&quot; is longer than 8 characters; the game could not find it.</source>
        <translation>Le nom d&apos;image « %1 » dépasse 8 caractères ; le jeu ne la trouverait pas.</translation>
    </message>
    <message>
        <source>The battle&apos;s picture has %1 bytes, more than the %2 a battle holds.</source>
        <translation>L&apos;image de la bataille fait %1 octets, plus que les %2 qu&apos;une bataille contient.</translation>
    </message>
    <message>
        <source>The battle would be %1 bytes with the resources it keeps, more than the %2 a battle file is read at.</source>
        <translation>La bataille ferait %1 octets avec les ressources qu&apos;elle garde, plus que les %2 jusqu&apos;auxquels un fichier de bataille est lu.</translation>
    </message>
    <message>
        <source>%1 is not a battle: %2.</source>
        <translation>%1 n&apos;est pas une bataille : %2.</translation>
    </message>
    <message>
        <source>Not a battle: %1.</source>
        <translation>Pas une bataille : %1.</translation>
    </message>
    <message>
        <source>it holds no TEXT resource (%1)</source>
        <translation>il ne contient aucune ressource TEXT (%1)</translation>
    </message>
    <message>
        <source>it holds no TEXT resource named &quot;%1&quot; after the file, and its TEXT resource %2 holds no battle that reads (%3)</source>
        <translation>il ne contient aucune ressource TEXT nommée « %1 » d&apos;après le fichier, et sa ressource TEXT %2 ne contient aucune bataille lisible (%3)</translation>
    </message>
    <message>
        <source>it holds no TEXT resource named &quot;%1&quot; after the file, and its TEXT resources %2 hold no battle that reads (%3)</source>
        <translation>il ne contient aucune ressource TEXT nommée « %1 » d&apos;après le fichier, et ses ressources TEXT %2 ne contiennent aucune bataille lisible (%3)</translation>
    </message>
    <message>
        <source>%1 holds a battle made as %2: its text is named &quot;%3&quot;, and the game finds a battle&apos;s text only under its file&apos;s own name (&quot;%4&quot;).</source>
        <translation>%1 contient une bataille créée sous le nom %2 : son texte s&apos;appelle « %3 », et le jeu ne trouve le texte d&apos;une bataille que sous le nom de son propre fichier (« %4 »).</translation>
    </message>
    <message>
        <source>%1 holds a battle made as %2: its text is named &quot;%3&quot;, and the game finds a battle&apos;s text only under its file&apos;s own name (&quot;%4&quot;, longer than the 8 letters a name holds).</source>
        <translation>%1 contient une bataille créée sous le nom %2 : son texte s&apos;appelle « %3 », et le jeu ne trouve le texte d&apos;une bataille que sous le nom de son propre fichier (« %4 », plus long que les 8 lettres d&apos;un nom).</translation>
    </message>
    <message>
        <source>%1 Named %2 again it opens; the Battle Manager&apos;s Import puts it in a slot under the slot&apos;s own name.</source>
        <translation>%1 Renommée %2, elle s&apos;ouvre ; l&apos;importation du Gestionnaire de batailles la place dans un emplacement sous le nom propre de l&apos;emplacement.</translation>
    </message>
    <message>
        <source>%1

Import it anyway? The slot&apos;s file %2 is written with its text named &quot;%3&quot;, as the game looks for it, so nothing depends on the old name.</source>
        <translation>%1

L&apos;importer quand même ? Le fichier %2 de l&apos;emplacement est écrit avec son texte nommé « %3 », comme le jeu le cherche ; rien ne dépend donc de l&apos;ancien nom.</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>no RESOURCE or MISSION folder in %1</source>
        <translation>aucun dossier RESOURCE ou MISSION dans %1</translation>
    </message>
    <message>
        <source>no RESOURCE folder in %1</source>
        <translation>aucun dossier RESOURCE dans %1</translation>
    </message>
    <message>
        <source>no MISSION folder in %1</source>
        <translation>aucun dossier MISSION dans %1</translation>
    </message>
    <message>
        <source>no TIE Fighter program (%1) in %2</source>
        <translation>aucun programme de TIE Fighter (%1) dans %2</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n resource(s): %1</source>
        <translation>
            <numerusform>il contient %n ressource : %1</numerusform>
            <numerusform>il contient %n ressources : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>File %1 already exists.  Overwrite?</source>
        <translation>Le fichier %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a mission (%2).</source>
        <translation>%1 n&apos;est pas une mission (%2).</translation>
    </message>
    <message>
        <source>%1 The battle was not imported.</source>
        <translation>%1 La bataille n&apos;a pas été importée.</translation>
    </message>
    <message>
        <source>%1 The battle was not exported.</source>
        <translation>%1 La bataille n&apos;a pas été exportée.</translation>
    </message>
    <message>
        <source>Mission file %1 not found!</source>
        <translation>Fichier de mission %1 introuvable !</translation>
    </message>
    <message>
        <source>%1 It was not copied.</source>
        <translation>%1 Le fichier de mission n&apos;a pas été copié.</translation>
    </message>
    <message>
        <source>%1 It was not deleted.</source>
        <translation>%1 Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Error copying %1 to %2: %3</source>
        <translation>Erreur lors de la copie de %1 vers %2 : %3</translation>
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
    <name>korvane::ui::BriefingMessages</name>
    <message>
        <source>%1 Editing them drops the events from the cut on when the mission is saved. Edit the briefing?</source>
        <translation>%1 Si vous les modifiez, les événements à partir de la coupure sont supprimés à l&apos;enregistrement de la mission. Modifier le briefing ?</translation>
    </message>
    <message>
        <source>The briefing section holds words its events do not account for (after the last event, or a word count of %1); it is saved as it was read until the briefing&apos;s events are edited. Editing them drops those words when the mission is saved. Edit the briefing?</source>
        <translation>La section du briefing contient des mots que ses événements n&apos;expliquent pas (après le dernier événement, ou un nombre de mots de %1) ; elle est enregistrée telle qu&apos;elle a été lue tant que les événements du briefing ne sont pas modifiés. Si vous les modifiez, ces mots sont supprimés à l&apos;enregistrement de la mission. Modifier le briefing ?</translation>
    </message>
    <message>
        <source>%1 : Flight Group Tag  FG: %2 Pos: %3</source>
        <translation>%1 : Marqueur de groupe de vol  GV : %2 Pos. : %3</translation>
    </message>
    <message>
        <source>%1 : Text Tag  Str: %2 Pos: %3 Color: %4 X: %5 Y: %6</source>
        <translation>%1 : Marqueur de texte  Texte : %2 Pos. : %3 Couleur : %4 X : %5 Y : %6</translation>
    </message>
    <message>
        <source>%1 : Stop Point</source>
        <translation>%1 : Point d&apos;arrêt</translation>
    </message>
    <message>
        <source>%1 : Title Text  Str: %2</source>
        <translation>%1 : Titre  Texte : %2</translation>
    </message>
    <message>
        <source>%1 : Caption Text  Str: %2</source>
        <translation>%1 : Légende  Texte : %2</translation>
    </message>
    <message>
        <source>%1 : Move Map  X: %2 Y: %3</source>
        <translation>%1 : Déplacer la carte  X : %2 Y : %3</translation>
    </message>
    <message>
        <source>%1 : Zoom Map  X: %2 Y: %3</source>
        <translation>%1 : Zoomer la carte  X : %2 Y : %3</translation>
    </message>
    <message>
        <source>%1 : Clear Boxes</source>
        <translation>%1 : Effacer les cadres</translation>
    </message>
    <message>
        <source>%1 : Clear Text Tags</source>
        <translation>%1 : Effacer les marqueurs de texte</translation>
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
    <message>
        <source>%1; %2</source>
        <extracomment>The two halves of what a paste did with the numbers it carried.</extracomment>
        <translation>%1 ; %2</translation>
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
    <name>korvane::ui::DialogRegistry</name>
    <message>
        <source>Export To</source>
        <translation>Exporter vers</translation>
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
    <name>korvane::ui::GameTestMessages</name>
    <message>
        <source>%1 (battle %2, mission %3)</source>
        <translation>%1 (bataille %2, mission %3)</translation>
    </message>
    <message>
        <source>The game&apos;s own %1 is back in %2.</source>
        <translation>Le fichier d&apos;origine du jeu %1 est de retour dans %2.</translation>
    </message>
    <message>
        <source>The game&apos;s own %1 is back in %2. The game had changed that file during the test; it is kept, beside a copy of the original, in %3.</source>
        <translation>Le fichier d&apos;origine du jeu %1 est de retour dans %2. Le jeu avait modifié ce fichier pendant le test ; il est conservé, à côté d&apos;une copie de l&apos;original, dans %3.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2 on %3); left as it is.</source>
        <translation>%1 est remplacé pour un test toujours en cours (processus %2 sur %3) ; laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2); left as it is.</source>
        <translation>%1 est remplacé pour un test toujours en cours (processus %2) ; laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2 on %3); it was not put back.</source>
        <translation>%1 est remplacé pour un test toujours en cours (processus %2 sur %3) ; il n&apos;a pas été restauré.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2); it was not put back.</source>
        <translation>%1 est remplacé pour un test toujours en cours (processus %2) ; il n&apos;a pas été restauré.</translation>
    </message>
    <message>
        <source>%1 is not in the mission folder %2; nothing in the game was changed.</source>
        <translation>%1 n&apos;est pas dans le dossier des missions %2 ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>The mission folder %1 cannot be written (%2); nothing in the game was changed.</source>
        <translation>Le dossier des missions %1 n&apos;est pas accessible en écriture (%2) ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be written (%3); nothing in the game was changed.</source>
        <translation>%1 dans %2 n&apos;est pas accessible en écriture (%3) ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>A test that was stopped left %1 in the game; put the original back first; nothing in the game was changed.</source>
        <translation>Un test arrêté a laissé %1 dans le jeu ; restaurez d&apos;abord l&apos;original ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>%1 stands in for a test of Korvane&apos;s (process %2) already; stop that test first; nothing in the game was changed.</source>
        <translation>%1 est déjà remplacé pour un test de Korvane (processus %2) ; arrêtez d&apos;abord ce test ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>%1 stands in for another test (its journal %2 cannot be read) already; stop that test first; nothing in the game was changed.</source>
        <translation>%1 est déjà remplacé pour un autre test (son journal %2 ne peut pas être lu) ; arrêtez d&apos;abord ce test ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>%1 is being put in the game by another test of Korvane&apos;s; stop that test first; nothing in the game was changed.</source>
        <translation>%1 est en train d&apos;être placé dans le jeu par un autre test de Korvane ; arrêtez d&apos;abord ce test ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>%1 stands in for another test already; nothing in the game was changed.</source>
        <translation>%1 est déjà remplacé pour un autre test ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>The test folder %1 could not keep the original (%2 cannot be locked); nothing in the game was changed.</source>
        <translation>Le dossier de test %1 n&apos;a pas pu conserver l&apos;original (%2 ne peut pas être verrouillé) ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>The test folder %1 could not keep the original (%2); nothing in the game was changed.</source>
        <translation>Le dossier de test %1 n&apos;a pas pu conserver l&apos;original (%2) ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>%1; nothing in the game was changed.</source>
        <translation>%1 ; rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>The copy of %1 in %2 is not the original the test kept; %3 was not put back.</source>
        <translation>La copie de %1 dans %2 n&apos;est pas l&apos;original que le test a conservé ; %3 n&apos;a pas été restauré.</translation>
    </message>
    <message>
        <source>%1 could not be put back byte for byte; the original is kept in %2.</source>
        <translation>%1 n&apos;a pas pu être restauré octet par octet ; l&apos;original est conservé dans %2.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read, so it was left as it is: %2</source>
        <translation>Le journal %1 ne peut pas être lu ; il a donc été laissé tel quel : %2</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data (HOME, XDG_DATA_HOME or LOCALAPPDATA is not set).</source>
        <translation>Le système n&apos;indique aucun dossier pour les données de l&apos;utilisateur (HOME, XDG_DATA_HOME ou LOCALAPPDATA n&apos;est pas défini).</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestSession</name>
    <message>
        <source>Test in Game</source>
        <translation>Tester dans le jeu</translation>
    </message>
    <message>
        <source>A test in the game that was stopped before it could put the game&apos;s file back had left %1 in the game. %2</source>
        <translation>Un test dans le jeu, arrêté avant d&apos;avoir pu restaurer le fichier du jeu, avait laissé %1 dans le jeu. %2</translation>
    </message>
    <message>
        <source>Stop and Put Back</source>
        <translation>Arrêter et restaurer</translation>
    </message>
    <message>
        <source>Testing in the game: this mission stands in for %1</source>
        <translation>Test dans le jeu : cette mission remplace %1</translation>
    </message>
    <message>
        <source>%1.

Stop the game and put the original back?</source>
        <translation>%1.

Arrêter le jeu et restaurer l&apos;original ?</translation>
    </message>
    <message>
        <source>Verify Mission</source>
        <translation>Vérifier la mission</translation>
    </message>
    <message>
        <source>Verify Mission reports:

%1
Test anyway?</source>
        <translation>Vérifier la mission signale :

%1
Tester quand même ?</translation>
    </message>
    <message>
        <source>Set the game&apos;s folder (TIE Fighter) in File &gt; Preferences first.</source>
        <translation>Indiquez d&apos;abord le dossier du jeu (TIE Fighter) dans Fichier &gt; Préférences.</translation>
    </message>
    <message>
        <source>The game&apos;s battle slots (battle1.lfd to battle20.lfd in %1) list no mission to stand in for.</source>
        <translation>Les emplacements de bataille du jeu (battle1.lfd à battle20.lfd dans %1) ne citent aucune mission à remplacer.</translation>
    </message>
    <message>
        <source>%1, which this mission stood in for before, is no longer a mission of the game (its battle slot or its file is gone). Choose another.</source>
        <translation>%1, que cette mission remplaçait auparavant, n&apos;est plus une mission du jeu (son emplacement de bataille ou son fichier a disparu). Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>The game cannot be started: %1
Nothing in the game was changed.</source>
        <translation>Le jeu ne peut pas être lancé : %1
Rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 n&apos;a pas pu être lancé : %2</translation>
    </message>
    <message>
        <source>%1
The next start of the editor tries again.</source>
        <translation>%1
Le prochain démarrage de l&apos;éditeur réessaiera.</translation>
    </message>
    <message>
        <source>%1.

Stop the game, put the original back and close Korvane?</source>
        <translation>%1.

Arrêter le jeu, restaurer l&apos;original et fermer Korvane ?</translation>
    </message>
    <message>
        <source>%1.
The Battle Manager opens once the test has ended (Stop and Put Back ends it now).</source>
        <translation>%1.
Le gestionnaire de batailles s&apos;ouvre une fois le test terminé (« Arrêter et restaurer » le termine tout de suite).</translation>
    </message>
    <message>
        <source>Test in Game works in the editor&apos;s main window only.</source>
        <translation>Tester dans le jeu ne fonctionne que dans la fenêtre principale de l&apos;éditeur.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestSettings</name>
    <message>
        <source>Choose the game program on the Testing page of File &gt; Preferences.</source>
        <translation>Choisissez le programme du jeu dans la page « Test » de Fichier &gt; Préférences.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; is not a file name of the game folder.</source>
        <translation>Le programme du jeu « %1 » n&apos;est pas un nom de fichier du dossier du jeu.</translation>
    </message>
    <message>
        <source>%1: the game program is not in the game folder.</source>
        <translation>%1 : le programme du jeu n&apos;est pas dans le dossier du jeu.</translation>
    </message>
    <message>
        <source>No program is set.</source>
        <translation>Aucun programme n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>%1: not found on PATH.</source>
        <translation>%1 : introuvable dans le PATH.</translation>
    </message>
    <message>
        <source>%1: no such file.</source>
        <translation>%1 : ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1: a folder, not a program.</source>
        <translation>%1 : un dossier, pas un programme.</translation>
    </message>
    <message>
        <source>%1: not executable.</source>
        <translation>%1 : non exécutable.</translation>
    </message>
    <message>
        <source>Choose how to start the game on the Testing page of File &gt; Preferences.</source>
        <translation>Choisissez comment lancer le jeu dans la page « Test » de Fichier &gt; Préférences.</translation>
    </message>
    <message>
        <source>DOSBox cannot mount a folder whose name holds a quote: %1</source>
        <translation>DOSBox ne peut pas monter un dossier dont le nom contient un guillemet : %1</translation>
    </message>
    <message>
        <source>The Windows release runs here through wine, which is not installed (not found on PATH).</source>
        <translation>La version Windows fonctionne ici avec wine, qui n&apos;est pas installé (introuvable dans le PATH).</translation>
    </message>
    <message>
        <source>The command line on the Testing page of File &gt; Preferences is empty.</source>
        <translation>La ligne de commande de la page « Test » de Fichier &gt; Préférences est vide.</translation>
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
    <name>korvane::ui::LibraryLines</name>
    <message>
        <source>%1AND</source>
        <translation>%1ET</translation>
    </message>
    <message>
        <source>%1OR</source>
        <translation>%1OU</translation>
    </message>
    <message>
        <source>%1 %2 must %3</source>
        <extracomment>A goal: %1 the amount (&quot;100% of&quot;), %2 the ships, %3 what they must do (&quot;be destroyed&quot;).</extracomment>
        <translation>%1 %2 doivent %3</translation>
    </message>
    <message>
        <source>ships in %1 group %2</source>
        <extracomment>%1 a craft type as the game names it, %2 the flight group&apos;s name.</extracomment>
        <translation>vaisseaux du groupe %2 (%1)</translation>
    </message>
    <message>
        <source>ships in missing flight group %1</source>
        <translation>vaisseaux du groupe de vol %1 inexistant</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Ships of a craft type: %1 the type as the game names it.</extracomment>
        <translation>vaisseaux de type %1</translation>
    </message>
    <message>
        <source>%1 craft</source>
        <extracomment>Craft of an IFF: %1 its name (&quot;Rebel&quot;).</extracomment>
        <translation>vaisseaux (IFF %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (%2 page)</source>
        <extracomment>A field and the page of the window it is on: &quot;Pilot Skill (General page)&quot;.</extracomment>
        <translation>%1 (page %2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field&apos;s two words: &quot;Primary Goal amount&quot;, &quot;Arrival condition 1 parameter&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Order %1, %2</source>
        <translation>Ordre %1, %2</translation>
    </message>
    <message>
        <source>Target %1 %2</source>
        <translation>Cible %1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A navigation point and its column: &quot;Start Point 1, X Coordinate&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 mothership</source>
        <translation>vaisseau-mère (%1)</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Inconnu %1</translation>
    </message>
    <message>
        <source>Alternate Arrival Method</source>
        <translation>Autre mode d&apos;arrivée</translation>
    </message>
    <message>
        <source>Alternate Departure Method</source>
        <translation>Autre mode de départ</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>Modes arr./dép.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Arrival Delay minutes</source>
        <translation>Délai d&apos;arrivée, minutes</translation>
    </message>
    <message>
        <source>Arrival Delay seconds</source>
        <translation>Délai d&apos;arrivée, secondes</translation>
    </message>
    <message>
        <source>Arrival Method</source>
        <translation>Mode d&apos;arrivée</translation>
    </message>
    <message>
        <source>Arrival condition 1</source>
        <translation>Condition d&apos;arrivée 1</translation>
    </message>
    <message>
        <source>Arrival condition 2</source>
        <translation>Condition d&apos;arrivée 2</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Bonus Goal</source>
        <translation>Objectif bonus</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Cargaison</translation>
    </message>
    <message>
        <source>Cargo Name</source>
        <translation>Nom de la cargaison</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Departure Method</source>
        <translation>Mode de départ</translation>
    </message>
    <message>
        <source>Departure condition</source>
        <translation>Condition de départ</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Niveau de difficulté</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Groupe de vol</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Group Obeys Player&apos;s Radio Orders</source>
        <translation>Le groupe obéit aux ordres radio du joueur</translation>
    </message>
    <message>
        <source>Markings</source>
        <translation>Marquages</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Missiles</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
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
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ordres</translation>
    </message>
    <message>
        <source>Percent of Full Speed</source>
        <translation>Pourcentage de la vitesse maximale</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Pilot Skill</source>
        <translation>Niveau du pilote</translation>
    </message>
    <message>
        <source>Points for Completing Bonus Goal</source>
        <translation>Points pour l&apos;objectif bonus atteint</translation>
    </message>
    <message>
        <source>Primary Goal</source>
        <translation>Objectif principal</translation>
    </message>
    <message>
        <source>Random Special Ship Position</source>
        <translation>Position aléatoire du vaisseau spécial</translation>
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
        <source>Ship Type</source>
        <translation>Type de vaisseau</translation>
    </message>
    <message>
        <source>Side/IFF</source>
        <translation>Camp/IFF</translation>
    </message>
    <message>
        <source>Special Ship&apos;s Position</source>
        <translation>Position du vaisseau spécial</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condition d&apos;abandon</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Use This Point</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Victoire</translation>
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
    <message>
        <source>action</source>
        <translation>action</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>category</source>
        <translation>catégorie</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condition</translation>
    </message>
    <message>
        <source>first parameter</source>
        <translation>premier paramètre</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>paramètre</translation>
    </message>
    <message>
        <source>second parameter</source>
        <translation>second paramètre</translation>
    </message>
    <message>
        <source>Briefing Reset Time</source>
        <translation>Durée avant redémarrage</translation>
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
        <source>Time Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Condition 1</source>
        <translation>Condition 1</translation>
    </message>
    <message>
        <source>Condition 2</source>
        <translation>Condition 2</translation>
    </message>
    <message>
        <source>Primary Goals, condition 1</source>
        <translation>Objectifs principaux, condition 1</translation>
    </message>
    <message>
        <source>Primary Goals, condition 2</source>
        <translation>Objectifs principaux, condition 2</translation>
    </message>
    <message>
        <source>Secondary Goals, condition 1</source>
        <translation>Objectifs secondaires, condition 1</translation>
    </message>
    <message>
        <source>Secondary Goals, condition 2</source>
        <translation>Objectifs secondaires, condition 2</translation>
    </message>
    <message>
        <source>Bonus Goals, condition 1</source>
        <translation>Objectifs bonus, condition 1</translation>
    </message>
    <message>
        <source>Bonus Goals, condition 2</source>
        <translation>Objectifs bonus, condition 2</translation>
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
    <name>korvane::ui::MissionReport</name>
    <message>
        <source>WARNING: %1</source>
        <translation>AVERTISSEMENT : %1</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERREUR : %1</translation>
    </message>
    <message>
        <source>Number of ships may exceed maximum (28).  Only 28 ships can be in the mission arena
concurrently.  However, more ships can be created and used, as long as they do not
cause the number of ships in the arena to go over 28.  Attempting to have more ships
in the arena will cause the last ships to be created to be absent.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>Le nombre de vaisseaux peut dépasser le maximum (28). Seuls 28 vaisseaux peuvent se trouver en même temps dans la zone de mission. D&apos;autres vaisseaux peuvent être créés et utilisés, tant qu&apos;ils ne portent pas à plus de 28 le nombre de vaisseaux présents dans la zone. Si l&apos;on tente d&apos;en avoir davantage dans la zone, les derniers vaisseaux créés seront absents.</translation>
    </message>
    <message>
        <source>The flight group %1 &quot;%2&quot; has more than 9 ships.  The additional ships
will not be numbered properly in the CMD.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>Le groupe de vol %1 « %2 » compte plus de 9 vaisseaux. Les vaisseaux supplémentaires ne seront pas numérotés correctement dans le CMD.</translation>
    </message>
    <message>
        <source>No flight group/position is specified for the player.</source>
        <translation>Aucun groupe de vol/position n&apos;est indiqué pour le joueur.</translation>
    </message>
    <message>
        <source>More than one flight group/position specified for the player.</source>
        <translation>Plus d&apos;un groupe de vol/position est indiqué pour le joueur.</translation>
    </message>
    <message>
        <source>%1 names flight group %2, which does not exist.</source>
        <translation>%1 désigne le groupe de vol %2, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot; waits for flight group %3 &quot;%4&quot;, which never arrives.</source>
        <translation>Le groupe de vol %1 « %2 » attend le groupe de vol %3 « %4 », qui n&apos;arrive jamais.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names tag %4, which does not exist.</source>
        <translation>L&apos;événement de briefing %1 (%2 au temps %3) désigne le marqueur %4, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names string %4, which does not exist.</source>
        <translation>L&apos;événement de briefing %1 (%2 au temps %3) désigne le texte %4, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names tag %4, whose text is empty.</source>
        <translation>L&apos;événement de briefing %1 (%2 au temps %3) désigne le marqueur %4, dont le texte est vide.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names string %4, whose text is empty.</source>
        <translation>L&apos;événement de briefing %1 (%2 au temps %3) désigne le texte %4, qui est vide.</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot;, %3</source>
        <translation>%3 du groupe de vol %1 « %2 »</translation>
    </message>
    <message>
        <source>Message %1 &quot;%2&quot;, %3</source>
        <translation>%3 du message %1 « %2 »</translation>
    </message>
    <message>
        <source>Global goals, %1</source>
        <translation>%1 des objectifs globaux</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3)</source>
        <translation>L&apos;événement de briefing %1 (%2 au temps %3)</translation>
    </message>
    <message>
        <source>arrival condition 1</source>
        <translation>La condition d&apos;arrivée 1</translation>
    </message>
    <message>
        <source>arrival condition 2</source>
        <translation>La condition d&apos;arrivée 2</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>La condition de départ</translation>
    </message>
    <message>
        <source>arrival mothership</source>
        <translation>Le vaisseau-mère d&apos;arrivée</translation>
    </message>
    <message>
        <source>departure mothership</source>
        <translation>Le vaisseau-mère de départ</translation>
    </message>
    <message>
        <source>alternate arrival mothership</source>
        <translation>L&apos;autre vaisseau-mère d&apos;arrivée</translation>
    </message>
    <message>
        <source>alternate departure mothership</source>
        <translation>L&apos;autre vaisseau-mère de départ</translation>
    </message>
    <message>
        <source>order 1, target 1</source>
        <translation>La cible 1 de l&apos;ordre 1</translation>
    </message>
    <message>
        <source>order 1, target 2</source>
        <translation>La cible 2 de l&apos;ordre 1</translation>
    </message>
    <message>
        <source>order 1, target 3</source>
        <translation>La cible 3 de l&apos;ordre 1</translation>
    </message>
    <message>
        <source>order 1, target 4</source>
        <translation>La cible 4 de l&apos;ordre 1</translation>
    </message>
    <message>
        <source>order 2, target 1</source>
        <translation>La cible 1 de l&apos;ordre 2</translation>
    </message>
    <message>
        <source>order 2, target 2</source>
        <translation>La cible 2 de l&apos;ordre 2</translation>
    </message>
    <message>
        <source>order 2, target 3</source>
        <translation>La cible 3 de l&apos;ordre 2</translation>
    </message>
    <message>
        <source>order 2, target 4</source>
        <translation>La cible 4 de l&apos;ordre 2</translation>
    </message>
    <message>
        <source>order 3, target 1</source>
        <translation>La cible 1 de l&apos;ordre 3</translation>
    </message>
    <message>
        <source>order 3, target 2</source>
        <translation>La cible 2 de l&apos;ordre 3</translation>
    </message>
    <message>
        <source>order 3, target 3</source>
        <translation>La cible 3 de l&apos;ordre 3</translation>
    </message>
    <message>
        <source>order 3, target 4</source>
        <translation>La cible 4 de l&apos;ordre 3</translation>
    </message>
    <message>
        <source>condition 1</source>
        <translation>La condition 1</translation>
    </message>
    <message>
        <source>condition 2</source>
        <translation>La condition 2</translation>
    </message>
    <message>
        <source>primary condition 1</source>
        <translation>La condition principale 1</translation>
    </message>
    <message>
        <source>primary condition 2</source>
        <translation>La condition principale 2</translation>
    </message>
    <message>
        <source>secondary condition 1</source>
        <translation>La condition secondaire 1</translation>
    </message>
    <message>
        <source>secondary condition 2</source>
        <translation>La condition secondaire 2</translation>
    </message>
    <message>
        <source>bonus condition 1</source>
        <translation>La condition bonus 1</translation>
    </message>
    <message>
        <source>bonus condition 2</source>
        <translation>La condition bonus 2</translation>
    </message>
    <message numerus="yes">
        <source>The mission has %n flight groups.  The game corrupts its memory with more than 48;
keep to 48 flight groups or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>La mission compte %n groupe de vol. Le jeu corrompt sa mémoire au-delà de 48 ; n&apos;utilisez pas plus de 48 groupes de vol.</numerusform>
            <numerusform>La mission compte %n groupes de vol. Le jeu corrompt sa mémoire au-delà de 48 ; n&apos;utilisez pas plus de 48 groupes de vol.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The mission has %n messages.  The DOS releases of the game crash with more than 16;
keep to 16 messages or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>La mission compte %n message. Les versions DOS du jeu plantent au-delà de 16 ; n&apos;utilisez pas plus de 16 messages.</numerusform>
            <numerusform>La mission compte %n messages. Les versions DOS du jeu plantent au-delà de 16 ; n&apos;utilisez pas plus de 16 messages.</numerusform>
        </translation>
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
    <message>
        <source>Order %1: %2</source>
        <translation>Ordre %1 : %2</translation>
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
    <name>korvane::ui::TAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>À propos de Korvane</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Korvane&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;An editor for the mission and battle files of the game TIE Fighter.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 The Korvane developers.&lt;br&gt;Free software under the MIT License.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvane&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Un éditeur des fichiers de missions et de batailles du jeu TIE Fighter.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 Les développeurs de Korvane.&lt;br&gt;Logiciel libre sous licence MIT.&lt;/p&gt;</translation>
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
    <message>
        <source>Battle%1 - Empty</source>
        <translation>Battle%1 - vide</translation>
    </message>
    <message>
        <source>Battle%1 - Unreadable (%2)</source>
        <translation>Battle%1 - illisible (%2)</translation>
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
    <name>korvane::ui::TEWHDlg</name>
    <message>
        <source>Save Mission Results</source>
        <translation>Résultats de la vérification</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
    <name>korvane::ui::TLicenseDlg</name>
    <message>
        <source>License Information</source>
        <translation>Informations de licence</translation>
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
    <message>
        <source>Waypoints</source>
        <translation>Points</translation>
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
    <name>korvane::ui::TNewTIEObjectDlg</name>
    <message>
        <source>New TIE Object</source>
        <translation>Nouvel objet TIE</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>TIE Mission</source>
        <translation>Mission TIE</translation>
    </message>
    <message>
        <source>TIE Battle</source>
        <translation>Bataille TIE</translation>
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
    <message>
        <source>TIE Fighter (c:\tie)</source>
        <translation>TIE Fighter (c:\tie)</translation>
    </message>
    <message>
        <source>Resource (c:\tie\resource)</source>
        <translation>Ressources (c:\tie\resource)</translation>
    </message>
    <message>
        <source>Mission (c:\tie\mission)</source>
        <translation>Missions (c:\tie\mission)</translation>
    </message>
    <message>
        <source>Delete Preferences From Registry</source>
        <translation>Supprimer les préférences du registre</translation>
    </message>
    <message>
        <source>Click this button to delete all of this program&apos;s data from the registry.  You will lose all recorded preferences, but the program itself will not be deleted.</source>
        <translation>Cliquez sur ce bouton pour supprimer du registre toutes les données de ce programme. Toutes les préférences enregistrées seront perdues, mais le programme lui-même ne sera pas supprimé.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all registry entries for Korvane?</source>
        <translation>Voulez-vous vraiment supprimer toutes les entrées de registre de Korvane ?</translation>
    </message>
    <message>
        <source>TIE Fighter (~/tie)</source>
        <translation>TIE Fighter (~/tie)</translation>
    </message>
    <message>
        <source>Resource (~/tie/resource)</source>
        <translation>Ressources (~/tie/resource)</translation>
    </message>
    <message>
        <source>Mission (~/tie/mission)</source>
        <translation>Missions (~/tie/mission)</translation>
    </message>
    <message>
        <source>Delete Preferences</source>
        <translation>Supprimer les préférences</translation>
    </message>
    <message>
        <source>Click this button to delete all of this program&apos;s stored preferences.  You will lose all recorded preferences, but the program itself will not be deleted.</source>
        <translation>Cliquez sur ce bouton pour supprimer toutes les préférences enregistrées de ce programme. Toutes les préférences enregistrées seront perdues, mais le programme lui-même ne sera pas supprimé.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all stored preferences of Korvane?</source>
        <translation>Voulez-vous vraiment supprimer toutes les préférences enregistrées de Korvane ?</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>&amp;Find Game</source>
        <translation>Rechercher le &amp;jeu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Display FG Names in Briefing</source>
        <translation>Afficher les noms des GV dans le briefing</translation>
    </message>
    <message>
        <source>Display FG Types in Briefing</source>
        <translation>Afficher les types des GV dans le briefing</translation>
    </message>
    <message>
        <source>Stop Briefing Playback on Stop Points</source>
        <translation>Arrêter la lecture du briefing aux points d&apos;arrêt</translation>
    </message>
    <message>
        <source>Check Mission for Errors during Save</source>
        <translation>Vérifier les erreurs de la mission à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Use Short IDs in Message List Box when available</source>
        <translation>Utiliser les ID courts dans la liste des messages si possible</translation>
    </message>
    <message>
        <source>Uninstallation</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Testing</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>The game&apos;s folders are not right: %1.

Correct them now? No keeps them as they are.</source>
        <translation>Les dossiers du jeu ne sont pas corrects : %1.

Les corriger maintenant ? Non les garde tels quels.</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>This is not the game&apos;s folder: %1.
The game&apos;s folder holds its program (TIE95.EXE or TIE.EXE) with its RESOURCE and MISSION folders.</source>
        <translation>Ce n&apos;est pas le dossier du jeu : %1.
Le dossier du jeu contient son programme (TIE95.EXE ou TIE.EXE) avec ses dossiers RESOURCE et MISSION.</translation>
    </message>
    <message>
        <source>TIE Fighter was not found. Korvane looked for the game&apos;s program with its RESOURCE and MISSION folders beside it in:
%1

Browse... sets the game&apos;s folder by hand.</source>
        <translation>TIE Fighter est introuvable. Korvane a cherché le programme du jeu, avec ses dossiers RESOURCE et MISSION à côté, dans :
%1

Parcourir... indique le dossier du jeu à la main.</translation>
    </message>
    <message>
        <source>TIE Fighter found in %1 (%2): its three folders are filled in.</source>
        <translation>TIE Fighter trouvé dans %1 (%2) : ses trois dossiers sont remplis.</translation>
    </message>
    <message>
        <source>

Also found in:
%1
Browse... beside the TIE Fighter folder picks one of them instead.</source>
        <translation>

Également trouvé dans :
%1
Parcourir... à côté du dossier TIE Fighter en choisit un autre.</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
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
    <name>korvane::ui::TRecoveryDlg</name>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>Korvane ended without closing these documents, and kept their unsaved changes.
Recover opens each as a window with its changes, not yet saved; Discard throws the changes away; Later keeps them for the next start.</source>
        <translation>Korvane s&apos;est arrêté sans fermer ces documents et a conservé leurs modifications non enregistrées.
Récupérer ouvre chacun dans une fenêtre avec ses modifications, pas encore enregistrées ; Abandonner jette les modifications ; Plus tard les conserve pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Where it was</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservé</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>jamais enregistré</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>no battle</source>
        <translation>aucune bataille</translation>
    </message>
    <message>
        <source>a document</source>
        <translation>un document</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 kept %2 could not be read back (%3).
The copy was moved to %4, where it stays until you remove it.</source>
        <translation>Les modifications non enregistrées de %1, conservées le %2, n&apos;ont pas pu être relues (%3).
La copie a été déplacée dans %4, où elle reste jusqu&apos;à ce que vous la supprimiez.</translation>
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
    <name>korvane::ui::TSplashScreen</name>
    <message>
        <source>Program Initializing ...</source>
        <translation>Initialisation du programme ...</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStandInDlg</name>
    <message>
        <source>Battle %1</source>
        <translation>Bataille %1</translation>
    </message>
    <message>
        <source>Battle %1 &quot;%2&quot;</source>
        <translation>Bataille %1 « %2 »</translation>
    </message>
    <message>
        <source>%1, mission %2: %3</source>
        <translation>%1, mission %2 : %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>a mission and its title</comment>
        <translation>%1 « %2 »</translation>
    </message>
    <message>
        <source>%1 (not in the mission folder)</source>
        <translation>%1 (pas dans le dossier des missions)</translation>
    </message>
    <message>
        <source>Stand In For</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>The mission is tried in the game in place of one of the game&apos;s own missions, which is put back, byte for byte, when the game ends. &amp;Stand in for:</source>
        <translation>La mission est essayée dans le jeu à la place d&apos;une des missions du jeu, qui est restaurée octet par octet à la fin du jeu. &amp;Remplacer :</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTIEMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>TIE files (*.tie *.lfd)</source>
        <translation>Fichiers TIE (*.tie *.lfd)</translation>
    </message>
    <message>
        <source>TIE battles (%1)</source>
        <translation>Batailles TIE (%1)</translation>
    </message>
    <message>
        <source>TIE missions (%1)</source>
        <translation>Missions TIE (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>« %1 » n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Unknown File Type!</source>
        <translation>Type de fichier inconnu !</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1
is open in another window. Close that window first, or save under another name.</source>
        <translation>%1
est ouvert dans une autre fenêtre. Fermez d&apos;abord cette fenêtre ou enregistrez sous un autre nom.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Battle Manager</source>
        <translation>Gestionnaire de batailles</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>%1
has been changed by another program since this window read it.

Yes reloads it: this window&apos;s changes and its undo history are lost, and nothing is saved.
No saves this window&apos;s version over it.
Cancel saves nothing.</source>
        <translation>%1
a été modifié par un autre programme depuis que cette fenêtre l&apos;a lu.

Oui le recharge : les modifications de cette fenêtre et son historique d&apos;annulation sont perdus, et rien n&apos;est enregistré.
Non enregistre la version de cette fenêtre par-dessus.
Annuler n&apos;enregistre rien.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program since this window read it.

Yes reloads it (this window has no changes of its own) and saves nothing.
No saves this window&apos;s version over it.
Cancel saves nothing.</source>
        <translation>%1
a été modifié par un autre programme depuis que cette fenêtre l&apos;a lu.

Oui le recharge (cette fenêtre n&apos;a pas de modifications à elle) et n&apos;enregistre rien.
Non enregistre la version de cette fenêtre par-dessus.
Annuler n&apos;enregistre rien.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program.

Reload it? This window&apos;s changes and its undo history are lost.
No keeps this window&apos;s version; Save then replaces the file.</source>
        <translation>%1
a été modifié par un autre programme.

Le recharger ? Les modifications de cette fenêtre et son historique d&apos;annulation seront perdus.
Non garde la version de cette fenêtre ; Enregistrer remplace alors le fichier.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program.

Reload it? This window has no changes of its own to lose.
No keeps this window&apos;s version; Save then replaces the file.</source>
        <translation>%1
a été modifié par un autre programme.

Le recharger ? Cette fenêtre n&apos;a pas de modifications à elle à perdre.
Non garde la version de cette fenêtre ; Enregistrer remplace alors le fichier.</translation>
    </message>
    <message>
        <source>%1
has been removed or renamed by another program since this window read it.

Save this window&apos;s version there again?</source>
        <translation>%1
a été supprimé ou renommé par un autre programme depuis que cette fenêtre l&apos;a lu.

Enregistrer de nouveau la version de cette fenêtre à cet endroit ?</translation>
    </message>
    <message>
        <source>%1
has been removed or renamed by another program.

This window keeps its version; Save writes it there again.</source>
        <translation>%1
a été supprimé ou renommé par un autre programme.

Cette fenêtre garde sa version ; Enregistrer l&apos;écrit de nouveau à cet endroit.</translation>
    </message>
    <message>
        <source>the editor opens no document of the kind &quot;%1&quot;</source>
        <translation>l&apos;éditeur n&apos;ouvre aucun document du type « %1 »</translation>
    </message>
    <message>
        <source>the copy cannot be read</source>
        <translation>la copie ne peut pas être lue</translation>
    </message>
    <message>
        <source>%1
It has been removed from Recent Files.</source>
        <translation>%1
Il a été retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTIEMissionWindow</name>
    <message>
        <source>Verify Mission found nothing to report.</source>
        <translation>Vérifier la mission n&apos;a rien trouvé à signaler.</translation>
    </message>
    <message>
        <source>Verify Mission</source>
        <translation>Vérifier la mission</translation>
    </message>
    <message>
        <source>Edit End of Mission Messages</source>
        <translation>Modifier les messages de fin de mission</translation>
    </message>
    <message>
        <source>Edit IFF Codes</source>
        <translation>Modifier les codes IFF</translation>
    </message>
    <message>
        <source>Edit Global Goals</source>
        <translation>Modifier les objectifs globaux</translation>
    </message>
    <message>
        <source>Change Player&apos;s Flight Group</source>
        <translation>Changer le groupe de vol du joueur</translation>
    </message>
    <message>
        <source>Move Points</source>
        <translation>Déplacer des points</translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Ship(s)</source>
        <translation>
            <numerusform>Modifier %n vaisseau</numerusform>
            <numerusform>Modifier %n vaisseaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Message(s)</source>
        <translation>
            <numerusform>Modifier %n message</numerusform>
            <numerusform>Modifier %n messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Briefing Positions</source>
        <translation>Déplacer les positions du briefing</translation>
    </message>
    <message>
        <source>Select a flight group first.</source>
        <translation>Sélectionnez d&apos;abord un groupe de vol.</translation>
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
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Arrives: %1</source>
        <translation>Arrivée : %1</translation>
    </message>
    <message>
        <source>Flight Groups:</source>
        <translation>Groupes de vol :</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Messages :</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Vaisseaux</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Briefing</source>
        <translation>Briefing</translation>
    </message>
    <message>
        <source>Save Mission Results</source>
        <translation>Résultats de la vérification</translation>
    </message>
    <message>
        <source>Too many ships.  Delete one and try again.</source>
        <translation>Trop de vaisseaux. Supprimez-en un et réessayez.</translation>
    </message>
    <message>
        <source>Too many messages.  Delete one and try again.</source>
        <translation>Trop de messages. Supprimez-en un et réessayez.</translation>
    </message>
    <message>
        <source>Paste Message</source>
        <translation>Coller le message</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Message(s)</source>
        <translation>
            <numerusform>Coller %n message</numerusform>
            <numerusform>Coller %n messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste Ship &apos;%1&apos;</source>
        <translation>Coller le vaisseau « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Ship(s)</source>
        <translation>
            <numerusform>Coller %n vaisseau</numerusform>
            <numerusform>Coller %n vaisseaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <comment>held by pasted records</comment>
        <translation>
            <numerusform>%n référence</numerusform>
            <numerusform>%n références</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <comment>named by references</comment>
        <translation>
            <numerusform>%n groupe de vol</numerusform>
            <numerusform>%n groupes de vol</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted flight groups hold %1 to %2 of the mission they were copied from that were not copied with them.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>Les groupes de vol collés contiennent %1 vers %2 de la mission d&apos;où ils ont été copiés, qui n&apos;ont pas été copiés avec eux.

Oui : chacune désigne le groupe de vol de cette mission de même nom, appareil et IFF s&apos;il y en a exactement un, et aucun groupe de vol sinon.
Non : elles gardent leurs numéros, qui ici peuvent désigner d&apos;autres groupes de vol.
Annuler : rien n&apos;est collé.</translation>
    </message>
    <message>
        <source>The pasted messages hold %1 to %2 of the mission they were copied from that were not copied with them.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>Les messages collés contiennent %1 vers %2 de la mission d&apos;où ils ont été copiés, qui n&apos;ont pas été copiés avec eux.

Oui : chacune désigne le groupe de vol de cette mission de même nom, appareil et IFF s&apos;il y en a exactement un, et aucun groupe de vol sinon.
Non : elles gardent leurs numéros, qui ici peuvent désigner d&apos;autres groupes de vol.
Annuler : rien n&apos;est collé.</translation>
    </message>
    <message>
        <source>%1; %2 (Verify Mission lists them).</source>
        <translation>%1 ; %2 (« Vérifier la mission » les liste).</translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n référence désigne maintenant le groupe de vol de même nom de cette mission</numerusform>
            <numerusform>%n références désignent maintenant le groupe de vol de même nom de cette mission</numerusform>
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
        <source>This mission has a player&apos;s flight group already: the pasted one is not the player&apos;s.</source>
        <translation>Cette mission a déjà un groupe de vol du joueur : celui qui a été collé n&apos;est pas celui du joueur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>« %1 » n&apos;est pas encore disponible.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Ship(s)</source>
        <translation>
            <numerusform>Couper %n vaisseau</numerusform>
            <numerusform>Couper %n vaisseaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Ship(s)</source>
        <translation>
            <numerusform>Supprimer %n vaisseau</numerusform>
            <numerusform>Supprimer %n vaisseaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Ship(s)</source>
        <translation>
            <numerusform>Dupliquer %n vaisseau</numerusform>
            <numerusform>Dupliquer %n vaisseaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Message(s)</source>
        <translation>
            <numerusform>Couper %n message</numerusform>
            <numerusform>Couper %n messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Message(s)</source>
        <translation>
            <numerusform>Supprimer %n message</numerusform>
            <numerusform>Supprimer %n messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Message(s)</source>
        <translation>
            <numerusform>Dupliquer %n message</numerusform>
            <numerusform>Dupliquer %n messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n deleted flight group(s)</source>
        <translation>
            <numerusform>le groupe de vol supprimé</numerusform>
            <numerusform>les %n groupes de vol supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) %1</source>
        <translation>
            <numerusform>%n référence désigne %1</numerusform>
            <numerusform>%n références désignent %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) flight groups after %1</source>
        <translation>
            <numerusform>%n référence désigne des groupes de vol après %1</numerusform>
            <numerusform>%n références désignent des groupes de vol après %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Renumber those that name flight groups after %1, so each keeps naming its flight group</source>
        <translation>Renuméroter celles qui désignent des groupes de vol après %1, pour que chacune continue de désigner son groupe de vol</translation>
    </message>
    <message>
        <source>Point them at no flight group (255)</source>
        <translation>Les faire pointer sur aucun groupe de vol (255)</translation>
    </message>
    <message>
        <source>Point them at no flight group (255); renumber those that name flight groups after %1, so each keeps naming its flight group</source>
        <translation>Les faire pointer sur aucun groupe de vol (255) ; renuméroter celles qui désignent des groupes de vol après %1, pour que chacune continue de désigner son groupe de vol</translation>
    </message>
    <message>
        <source>%1.

Yes: %2.
No: Leave them as they are: each keeps its number and then names whatever flight group moves into its place.
Cancel: Delete nothing.</source>
        <translation>%1.

Oui : %2.
Non : les laisser telles quelles : chacune garde son numéro et désigne alors le groupe de vol qui prend cette place.
Annuler : ne rien supprimer.</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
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
<context>
    <name>korvane::ui::TestingPage</name>
    <message>
        <source>How Mission &gt; Test in Game (F9) starts the game, once the mission stands in for one of the game&apos;s own:</source>
        <translation>Comment Mission &gt; Tester dans le jeu (F9) lance le jeu, une fois que la mission remplace l&apos;une des missions du jeu :</translation>
    </message>
    <message>
        <source>&amp;DOS release in DOSBox</source>
        <translation>Version &amp;DOS dans DOSBox</translation>
    </message>
    <message>
        <source>&amp;Windows release</source>
        <translation>Version &amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Commande</translation>
    </message>
    <message>
        <source>dosbox (found on PATH)</source>
        <translation>dosbox (trouvé dans le PATH)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>program {game} {program} {mission}</source>
        <translation>programme {game} {program} {mission}</translation>
    </message>
    <message>
        <source>DOSBo&amp;x program:</source>
        <translation>Programme DOSBo&amp;x :</translation>
    </message>
    <message>
        <source>Command &amp;line:</source>
        <translation>&amp;Ligne de commande :</translation>
    </message>
    <message>
        <source>Game &amp;program:</source>
        <translation>P&amp;rogramme du jeu :</translation>
    </message>
    <message>
        <source>DOSBox starts with the game folder mounted as C: and runs the game program. The Windows release runs the game program itself (on Linux through wine). A command runs without a shell; {game}, {program} and {mission} are put into its words.</source>
        <translation>DOSBox démarre avec le dossier du jeu monté comme C: et lance le programme du jeu. La version Windows lance le programme du jeu lui-même (sous Linux avec wine). Une commande s&apos;exécute sans shell ; {game}, {program} et {mission} sont remplacés dans ses mots.</translation>
    </message>
    <message>
        <source>T&amp;ry</source>
        <translation>&amp;Essayer</translation>
    </message>
    <message>
        <source>Starts the game once this way, touching no file.</source>
        <translation>Lance le jeu une fois de cette façon, sans toucher à aucun fichier.</translation>
    </message>
    <message>
        <source>DOSBox Program</source>
        <translation>Programme DOSBox</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 n&apos;a pas pu être lancé : %2</translation>
    </message>
    <message>
        <source>Started %1; no file was changed.</source>
        <translation>%1 lancé ; aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Essayer</translation>
    </message>
</context>
</TS>
