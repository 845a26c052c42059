<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>korvane::Codes</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>2X Missiles</source>
        <translation>2x Raketen</translation>
    </message>
    <message>
        <source>1/2 Missiles</source>
        <translation>1/2 Raketen</translation>
    </message>
    <message>
        <source>Shields Down</source>
        <translation>Schilde unten</translation>
    </message>
    <message>
        <source>1/2 Shields</source>
        <translation>1/2 Schilde</translation>
    </message>
    <message>
        <source>Lasers Out</source>
        <translation>Laser ausgefallen</translation>
    </message>
    <message>
        <source>Hyperdrive Off</source>
        <translation>Hyperantrieb aus</translation>
    </message>
    <message>
        <source>Shields Off, Recharging</source>
        <translation>Schilde aus, laden auf</translation>
    </message>
    <message>
        <source>Shields Added</source>
        <translation>Zusätzliche Schilde</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Heavy Bomb</source>
        <translation>Schwere Bombe</translation>
    </message>
    <message>
        <source>Heavy Rocket</source>
        <translation>Schwere Rakete</translation>
    </message>
    <message>
        <source>Concussion Missile</source>
        <translation>Erschütterungsrakete</translation>
    </message>
    <message>
        <source>Torpedo</source>
        <translation>Torpedo</translation>
    </message>
    <message>
        <source>Adv. Concussion Missile</source>
        <translation>Verb. Erschütterungsrakete</translation>
    </message>
    <message>
        <source>Adv. Torpedo</source>
        <translation>Verb. Torpedo</translation>
    </message>
    <message>
        <source>Mag Pulse Torp</source>
        <translation>Magnetpuls-Torpedo</translation>
    </message>
    <message>
        <source>Tractor Beam</source>
        <translation>Traktorstrahl</translation>
    </message>
    <message>
        <source>Jammer Beam</source>
        <translation>Störstrahl</translation>
    </message>
    <message>
        <source>Decoy Beam</source>
        <translation>Täuschstrahl</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Rekrut</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veteran</translation>
    </message>
    <message>
        <source>Officer</source>
        <translation>Offizier</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Top Ace (Invincible)</source>
        <translation>Spitzen-Ass (unbesiegbar)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Vic</source>
        <translation>V-Formation</translation>
    </message>
    <message>
        <source>Finger Four</source>
        <translation>Vierfinger</translation>
    </message>
    <message>
        <source>Line Astern</source>
        <translation>Reihe hintereinander</translation>
    </message>
    <message>
        <source>Line Abreast</source>
        <translation>Reihe nebeneinander</translation>
    </message>
    <message>
        <source>Echelon Right</source>
        <translation>Staffel rechts</translation>
    </message>
    <message>
        <source>Echelon Left</source>
        <translation>Staffel links</translation>
    </message>
    <message>
        <source>Double Astern</source>
        <translation>Doppelreihe hintereinander</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Gestaffelt</translation>
    </message>
    <message>
        <source>High X</source>
        <translation>Hohes X</translation>
    </message>
    <message>
        <source>Vic Abreast</source>
        <translation>V nebeneinander</translation>
    </message>
    <message>
        <source>High Vic</source>
        <translation>Hohes V</translation>
    </message>
    <message>
        <source>Reverse High Vic</source>
        <translation>Umgekehrtes hohes V</translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>Easy Only</source>
        <translation>Nur leicht</translation>
    </message>
    <message>
        <source>Medium Only</source>
        <translation>Nur mittel</translation>
    </message>
    <message>
        <source>Hard Only</source>
        <translation>Nur schwer</translation>
    </message>
    <message>
        <source>Better Than Easy</source>
        <translation>Höher als leicht</translation>
    </message>
    <message>
        <source>Less Than Hard</source>
        <translation>Niedriger als schwer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>its shields are down</source>
        <translation>ihre Schilde unten sind</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>it is out of missiles</source>
        <translation>sie keine Raketen mehr hat</translation>
    </message>
    <message>
        <source>it&apos;s hull is at 50% strength</source>
        <translation>ihre Hülle bei 50% ist</translation>
    </message>
    <message>
        <source>it is attacked</source>
        <translation>sie angegriffen wird</translation>
    </message>
    <message>
        <source>100 percent</source>
        <translation>100 Prozent</translation>
    </message>
    <message>
        <source>50 percent</source>
        <translation>50 Prozent</translation>
    </message>
    <message>
        <source>At least one</source>
        <translation>Mindestens einer</translation>
    </message>
    <message>
        <source>All but one</source>
        <translation>Alle bis auf einen</translation>
    </message>
    <message>
        <source>The special craft in</source>
        <translation>Der Spezialflugkörper in</translation>
    </message>
    <message>
        <source>Start Point 1</source>
        <translation>Startpunkt 1</translation>
    </message>
    <message>
        <source>Start Point 2</source>
        <translation>Startpunkt 2</translation>
    </message>
    <message>
        <source>Start Point 3</source>
        <translation>Startpunkt 3</translation>
    </message>
    <message>
        <source>Start Point 4</source>
        <translation>Startpunkt 4</translation>
    </message>
    <message>
        <source>Waypoint 1</source>
        <translation>Punkt 1</translation>
    </message>
    <message>
        <source>Waypoint 2</source>
        <translation>Punkt 2</translation>
    </message>
    <message>
        <source>Waypoint 3</source>
        <translation>Punkt 3</translation>
    </message>
    <message>
        <source>Waypoint 4</source>
        <translation>Punkt 4</translation>
    </message>
    <message>
        <source>Waypoint 5</source>
        <translation>Punkt 5</translation>
    </message>
    <message>
        <source>Waypoint 6</source>
        <translation>Punkt 6</translation>
    </message>
    <message>
        <source>Waypoint 7</source>
        <translation>Punkt 7</translation>
    </message>
    <message>
        <source>Waypoint 8</source>
        <translation>Punkt 8</translation>
    </message>
    <message>
        <source>Rendezvous Point</source>
        <translation>Rendezvouspunkt</translation>
    </message>
    <message>
        <source>Hyperspace Point</source>
        <translation>Hyperraumpunkt</translation>
    </message>
    <message>
        <source>Briefing Point</source>
        <translation>Besprechungspunkt</translation>
    </message>
    <message>
        <source>Both Officers</source>
        <translation>Beide Offiziere</translation>
    </message>
    <message>
        <source>Flight Officer</source>
        <translation>Flugoffizier</translation>
    </message>
    <message>
        <source>Secret Order Officer</source>
        <translation>Offizier des Geheimordens</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Fluggruppe</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Schiffstyp</translation>
    </message>
    <message>
        <source>Ship Category</source>
        <translation>Schiffskategorie</translation>
    </message>
    <message>
        <source>Object Category</source>
        <translation>Objektkategorie</translation>
    </message>
    <message>
        <source>IFF Code</source>
        <translation>IFF-Code</translation>
    </message>
    <message>
        <source>Ship Orders</source>
        <translation>Schiffsbefehle</translation>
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
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Next Order</source>
        <translation>Nächster Befehl</translation>
    </message>
    <message>
        <source>Next Ship</source>
        <translation>Nächstes Schiff</translation>
    </message>
    <message>
        <source>Starfighters</source>
        <translation>Sternjäger</translation>
    </message>
    <message>
        <source>Transport Craft</source>
        <translation>Transporter</translation>
    </message>
    <message>
        <source>Freighter Craft</source>
        <translation>Frachter</translation>
    </message>
    <message>
        <source>Starships</source>
        <translation>Sternenschiffe</translation>
    </message>
    <message>
        <source>Utility Craft</source>
        <translation>Hilfsflugkörper</translation>
    </message>
    <message>
        <source>Platforms</source>
        <translation>Plattformen</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Minen</translation>
    </message>
    <message>
        <source>Space Craft</source>
        <translation>Raumfahrzeuge</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Stationary Craft</source>
        <translation>Stationäre Flugkörper</translation>
    </message>
    <message>
        <source>Craft Returning to Base</source>
        <translation>Zur Basis zurückkehrende Flugkörper</translation>
    </message>
    <message>
        <source>Non-evading Craft</source>
        <translation>Nicht ausweichende Flugkörper</translation>
    </message>
    <message>
        <source>Craft Flying in Formation</source>
        <translation>In Formation fliegende Flugkörper</translation>
    </message>
    <message>
        <source>Rendezvousing Craft</source>
        <translation>Flugkörper beim Rendezvous</translation>
    </message>
    <message>
        <source>Disabled Craft</source>
        <translation>Lahmgelegte Flugkörper</translation>
    </message>
    <message>
        <source>Craft Awaiting Boarding</source>
        <translation>Auf Entern wartende Flugkörper</translation>
    </message>
    <message>
        <source>Craft on Free Patrol</source>
        <translation>Flugkörper auf freier Patrouille</translation>
    </message>
    <message>
        <source>Craft Attacking Escorts</source>
        <translation>Eskorten angreifende Flugkörper</translation>
    </message>
    <message>
        <source>Craft Attacking in Response</source>
        <translation>Zurückschlagende Flugkörper</translation>
    </message>
    <message>
        <source>Escorting Fighters</source>
        <translation>Eskortierende Jäger</translation>
    </message>
    <message>
        <source>Craft Attempting to Disable</source>
        <translation>Flugkörper beim Lahmlegen</translation>
    </message>
    <message>
        <source>Craft Delivering Cargo</source>
        <translation>Fracht liefernde Flugkörper</translation>
    </message>
    <message>
        <source>Craft Seizing Cargo</source>
        <translation>Fracht erbeutende Flugkörper</translation>
    </message>
    <message>
        <source>Craft Exchanging Cargo</source>
        <translation>Fracht tauschende Flugkörper</translation>
    </message>
    <message>
        <source>Capturing Craft</source>
        <translation>Kapernde Flugkörper</translation>
    </message>
    <message>
        <source>Craft Destroying Cargo</source>
        <translation>Fracht zerstörende Flugkörper</translation>
    </message>
    <message>
        <source>Craft Picking Up Cargo</source>
        <translation>Fracht aufnehmende Flugkörper</translation>
    </message>
    <message>
        <source>Waiting Fighters</source>
        <translation>Wartende Jäger</translation>
    </message>
    <message>
        <source>Waiting Starships</source>
        <translation>Wartende Sternenschiffe</translation>
    </message>
    <message>
        <source>Patrolling Starships</source>
        <translation>Patrouillierende Sternenschiffe</translation>
    </message>
    <message>
        <source>Starships Waiting for Returning Craft</source>
        <translation>Sternenschiffe, die auf Rückkehrer warten</translation>
    </message>
    <message>
        <source>Starships Waiting to Dispatch Craft</source>
        <translation>Sternenschiffe, die Flugkörper aussenden</translation>
    </message>
    <message>
        <source>Starships Waiting for Boarding Craft</source>
        <translation>Sternenschiffe, die auf Enterer warten</translation>
    </message>
    <message>
        <source>Starships Waiting for Boarding Craft to Appear</source>
        <translation>Sternenschiffe, die auf Enterer-Ankunft warten</translation>
    </message>
    <message>
        <source>Starships Returning to Base</source>
        <translation>Zur Basis zurückkehrende Sternenschiffe</translation>
    </message>
    <message>
        <source>Rookie Flown Craft</source>
        <translation>Von Rekruten geflogene Flugkörper</translation>
    </message>
    <message>
        <source>Novice Flown Craft</source>
        <translation>Von Anfängern geflogene Flugkörper</translation>
    </message>
    <message>
        <source>Veteran Flown Craft</source>
        <translation>Von Veteranen geflogene Flugkörper</translation>
    </message>
    <message>
        <source>Officer Flown Craft</source>
        <translation>Von Offizieren geflogene Flugkörper</translation>
    </message>
    <message>
        <source>Ace Flown Craft</source>
        <translation>Von Assen geflogene Flugkörper</translation>
    </message>
    <message>
        <source>Top Ace Flown Craft</source>
        <translation>Von Spitzen-Assen geflogene Flugkörper</translation>
    </message>
    <message>
        <source>Rebel Craft</source>
        <translation>Rebellen-Flugkörper</translation>
    </message>
    <message>
        <source>Imperial Craft</source>
        <translation>Imperiale Flugkörper</translation>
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
        <translation>100% aller</translation>
    </message>
    <message>
        <source>75% of all</source>
        <translation>75% aller</translation>
    </message>
    <message>
        <source>50% of all</source>
        <translation>50% aller</translation>
    </message>
    <message>
        <source>25% of all</source>
        <translation>25% aller</translation>
    </message>
    <message>
        <source>At least one of all</source>
        <translation>Mindestens einer aller</translation>
    </message>
    <message>
        <source>All but one of all</source>
        <translation>Alle bis auf einen aller</translation>
    </message>
    <message>
        <source>All non-special craft in</source>
        <translation>Alle Nicht-Spezialflugkörper in</translation>
    </message>
    <message>
        <source>All non-player craft in</source>
        <translation>Alle Nicht-Spieler-Flugkörper in</translation>
    </message>
    <message>
        <source>The player&apos;s craft in</source>
        <translation>Der Flugkörper des Spielers in</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>be created</source>
        <translation>erzeugt werden</translation>
    </message>
    <message>
        <source>arrive</source>
        <translation>ankommen</translation>
    </message>
    <message>
        <source>be destroyed</source>
        <translation>zerstört werden</translation>
    </message>
    <message>
        <source>be attacked</source>
        <translation>angegriffen werden</translation>
    </message>
    <message>
        <source>be captured</source>
        <translation>gekapert werden</translation>
    </message>
    <message>
        <source>be identified</source>
        <translation>identifiziert werden</translation>
    </message>
    <message>
        <source>be boarded</source>
        <translation>geentert werden</translation>
    </message>
    <message>
        <source>be docked with</source>
        <translation>angedockt werden</translation>
    </message>
    <message>
        <source>be disabled</source>
        <translation>lahmgelegt werden</translation>
    </message>
    <message>
        <source>have survived</source>
        <translation>überlebt haben</translation>
    </message>
    <message>
        <source>have completed its mission</source>
        <translation>ihre Mission erfüllt haben</translation>
    </message>
    <message>
        <source>have completed its primary mission</source>
        <translation>ihre Primärmission erfüllt haben</translation>
    </message>
    <message>
        <source>have failed its primary mission</source>
        <translation>ihre Primärmission verfehlt haben</translation>
    </message>
    <message>
        <source>have completed its secondary mission</source>
        <translation>ihre Sekundärmission erfüllt haben</translation>
    </message>
    <message>
        <source>have failed its secondary mission</source>
        <translation>ihre Sekundärmission verfehlt haben</translation>
    </message>
    <message>
        <source>have completed its bonus mission</source>
        <translation>ihre Bonusmission erfüllt haben</translation>
    </message>
    <message>
        <source>have failed its bonus mission</source>
        <translation>ihre Bonusmission verfehlt haben</translation>
    </message>
    <message>
        <source>have completed its Primary Mission</source>
        <translation>ihre Primärmission erfüllt haben</translation>
    </message>
    <message>
        <source>have failed its Primary Mission</source>
        <translation>ihre Primärmission verfehlt haben</translation>
    </message>
    <message>
        <source>have completed its Secondary Mission</source>
        <translation>ihre Sekundärmission erfüllt haben</translation>
    </message>
    <message>
        <source>have failed its Secondary Mission</source>
        <translation>ihre Sekundärmission verfehlt haben</translation>
    </message>
    <message>
        <source>have completed its Bonus Mission</source>
        <translation>ihre Bonusmission erfüllt haben</translation>
    </message>
    <message>
        <source>have failed its Bonus Mission</source>
        <translation>ihre Bonusmission verfehlt haben</translation>
    </message>
    <message>
        <source>be dropped off</source>
        <translation>abgesetzt werden</translation>
    </message>
    <message>
        <source>be reinforced</source>
        <translation>verstärkt werden</translation>
    </message>
    <message>
        <source>have started to be captured</source>
        <translation>gerade gekapert werden</translation>
    </message>
    <message>
        <source>be blasted to 50% hull strength</source>
        <translation>auf 50% Hüllenstärke beschossen werden</translation>
    </message>
    <message>
        <source>be blasted to 50% hull</source>
        <translation>auf 50% Hülle beschossen werden</translation>
    </message>
    <message>
        <source>run out of missiles</source>
        <translation>keine Raketen mehr haben</translation>
    </message>
    <message>
        <source>Hold Station</source>
        <translation>Position halten</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Heimkehren</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreisen</translation>
    </message>
    <message>
        <source>Circle and Evade</source>
        <translation>Kreisen und ausweichen</translation>
    </message>
    <message>
        <source>Rendezvous</source>
        <translation>Rendezvous</translation>
    </message>
    <message>
        <source>Await Boarding (Disabled)</source>
        <translation>Auf Entern warten (lahmgelegt)</translation>
    </message>
    <message>
        <source>Await Boarding (Disabled) 2</source>
        <translation>Auf Entern warten (lahmgelegt) 2</translation>
    </message>
    <message>
        <source>Attack Target</source>
        <translation>Ziel angreifen</translation>
    </message>
    <message>
        <source>Attack Escorters</source>
        <translation>Eskorten angreifen</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation>Unbekannt ???</translation>
    </message>
    <message>
        <source>Escort</source>
        <translation>Eskortieren</translation>
    </message>
    <message>
        <source>Disable Target</source>
        <translation>Ziel lahmlegen</translation>
    </message>
    <message>
        <source>Board and Give Cargo</source>
        <translation>Entern und Fracht abgeben</translation>
    </message>
    <message>
        <source>Board and Take Cargo</source>
        <translation>Entern und Fracht nehmen</translation>
    </message>
    <message>
        <source>Board and Exchange Cargo</source>
        <translation>Entern und Fracht tauschen</translation>
    </message>
    <message>
        <source>Board and Capture</source>
        <translation>Entern und kapern</translation>
    </message>
    <message>
        <source>Board and Contact</source>
        <translation>Entern und Kontakt aufnehmen</translation>
    </message>
    <message>
        <source>Pick Up Craft</source>
        <translation>Flugkörper aufnehmen</translation>
    </message>
    <message>
        <source>Drop Off Craft</source>
        <translation>Flugkörper absetzen</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Wait 2</source>
        <translation>Warten 2</translation>
    </message>
    <message>
        <source>Starship Circle</source>
        <translation>Sternenschiff: Kreisen</translation>
    </message>
    <message>
        <source>Starship Wait Return</source>
        <translation>Sternenschiff: Auf Rückkehr warten</translation>
    </message>
    <message>
        <source>Starship Wait Create</source>
        <translation>Sternenschiff: Auf Ankunft warten</translation>
    </message>
    <message>
        <source>Starship Protect</source>
        <translation>Sternenschiff: Schützen</translation>
    </message>
    <message>
        <source>Starship Protect II</source>
        <translation>Sternenschiff: Schützen II</translation>
    </message>
    <message>
        <source>Starship Attack</source>
        <translation>Sternenschiff: Angreifen</translation>
    </message>
    <message>
        <source>Starship Disable</source>
        <translation>Sternenschiff: Lahmlegen</translation>
    </message>
    <message>
        <source>Starship Wait</source>
        <translation>Sternenschiff: Warten</translation>
    </message>
    <message>
        <source>Starship Go Home</source>
        <translation>Sternenschiff: Heimkehren</translation>
    </message>
    <message>
        <source>Starship Wait 2</source>
        <translation>Sternenschiff: Warten 2</translation>
    </message>
    <message>
        <source>Starship Board</source>
        <translation>Sternenschiff: Entern</translation>
    </message>
    <message>
        <source>Starship Board and Repair</source>
        <translation>Sternenschiff: Entern und reparieren</translation>
    </message>
    <message>
        <source>Starship Hold Station</source>
        <translation>Sternenschiff: Position halten</translation>
    </message>
    <message>
        <source>Starship Hold Station 2</source>
        <translation>Sternenschiff: Position halten 2</translation>
    </message>
    <message>
        <source>Starship Fly Home</source>
        <translation>Sternenschiff: Heimfliegen</translation>
    </message>
    <message>
        <source>Starship Evade Waypoint</source>
        <translation>Sternenschiff: Punkt umkreisen</translation>
    </message>
    <message>
        <source>Starship Evade Waypoint II</source>
        <translation>Sternenschiff: Punkt umkreisen II</translation>
    </message>
    <message>
        <source>Starship Rendezvous</source>
        <translation>Sternenschiff: Rendezvous</translation>
    </message>
    <message>
        <source>Starship Disabled</source>
        <translation>Sternenschiff: Lahmgelegt</translation>
    </message>
    <message>
        <source>Meaningless</source>
        <translation>Ohne Bedeutung</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Anzahl der Runden</translation>
    </message>
    <message>
        <source>Number of dockings to wait for</source>
        <translation>Abzuwartende Andockvorgänge</translation>
    </message>
    <message>
        <source>Docking Time - (x5 seconds)</source>
        <translation>Andockzeit - (x5 Sekunden)</translation>
    </message>
    <message>
        <source>Number of docking ops to do</source>
        <translation>Anzahl der Andockvorgänge</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Flight Group to Drop Off</source>
        <translation>Abzusetzende Fluggruppe</translation>
    </message>
    <message>
        <source>Time to Wait - (x5 seconds)</source>
        <translation>Wartezeit - (x5 Sekunden)</translation>
    </message>
    <message>
        <source>Num 1 Repeats - Unkown Function</source>
        <translation>Wiederholungen 1 - Funktion unbekannt</translation>
    </message>
    <message>
        <source>Num 2 Repeats - Unkown Function</source>
        <translation>Wiederholungen 2 - Funktion unbekannt</translation>
    </message>
    <message>
        <source>the special ship in</source>
        <translation>das Spezialschiff in</translation>
    </message>
    <message>
        <source>The flight group is stationary, but not disabled.</source>
        <translation>Die Fluggruppe steht still, ist aber nicht lahmgelegt.</translation>
    </message>
    <message>
        <source>The flight group returns to its mothership or enters hyperspace.</source>
        <translation>Die Fluggruppe kehrt zu ihrem Mutterschiff zurück oder springt in den Hyperraum.</translation>
    </message>
    <message>
        <source>The flight group circles through its waypoints and fires at its targets.</source>
        <translation>Die Fluggruppe fliegt ihre Punkte im Kreis ab und feuert auf ihre Ziele.</translation>
    </message>
    <message>
        <source>The flight group circles through its waypoints, fires at targets, and evades enemy fire.</source>
        <translation>Die Fluggruppe fliegt ihre Punkte im Kreis ab, feuert auf Ziele und weicht feindlichem Feuer aus.</translation>
    </message>
    <message>
        <source>The flight group flies to its rendezvous point and waits for X number of dockings.</source>
        <translation>Die Fluggruppe fliegt zu ihrem Rendezvouspunkt und wartet auf X Andockvorgänge.</translation>
    </message>
    <message>
        <source>The flight group is disabled.</source>
        <translation>Die Fluggruppe ist lahmgelegt.</translation>
    </message>
    <message>
        <source>The flight group attacks its targets.</source>
        <translation>Die Fluggruppe greift ihre Ziele an.</translation>
    </message>
    <message>
        <source>The flight group attacks flight groups with orders to escort.</source>
        <translation>Die Fluggruppe greift Fluggruppen mit Eskortbefehl an.</translation>
    </message>
    <message>
        <source>Unknown.</source>
        <translation>Unbekannt.</translation>
    </message>
    <message>
        <source>The flight group escorts its targets.</source>
        <translation>Die Fluggruppe eskortiert ihre Ziele.</translation>
    </message>
    <message>
        <source>The flight group disables its targets.</source>
        <translation>Die Fluggruppe legt ihre Ziele lahm.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and gives its cargo.  Targets must be stationary.</source>
        <translation>Die Fluggruppe entert ihre Ziele und gibt ihre Fracht ab.  Die Ziele müssen stillstehen.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and takes their cargo.  Targets must be stationary.</source>
        <translation>Die Fluggruppe entert ihre Ziele und nimmt deren Fracht.  Die Ziele müssen stillstehen.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and exchanges cargo.  Targets must be stationary.</source>
        <translation>Die Fluggruppe entert ihre Ziele und tauscht Fracht.  Die Ziele müssen stillstehen.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and captures them.  Targets must be disabled.</source>
        <translation>Die Fluggruppe entert ihre Ziele und kapert sie.  Die Ziele müssen lahmgelegt sein.</translation>
    </message>
    <message>
        <source>The flight group boards its target and contacts it.  Targets must be disabled.</source>
        <translation>Die Fluggruppe entert ihr Ziel und nimmt Kontakt auf.  Die Ziele müssen lahmgelegt sein.</translation>
    </message>
    <message>
        <source>The flight group picks up its target.  Targets must be stationary.</source>
        <translation>Die Fluggruppe nimmt ihr Ziel auf.  Die Ziele müssen stillstehen.</translation>
    </message>
    <message>
        <source>The flight group drops off the indicated flight group.  See help file for more info.</source>
        <translation>Die Fluggruppe setzt die angegebene Fluggruppe ab.  Näheres steht in der Hilfe.</translation>
    </message>
    <message>
        <source>The flight group waits for the specified amount of time.</source>
        <translation>Die Fluggruppe wartet die angegebene Zeit.</translation>
    </message>
    <message>
        <source>The starship circles through its waypoints and fires at its targets.</source>
        <translation>Das Sternenschiff fliegt seine Punkte im Kreis ab und feuert auf seine Ziele.</translation>
    </message>
    <message>
        <source>The starship waits for all flight groups with it specified as mothership to reboard itself.</source>
        <translation>Das Sternenschiff wartet, bis alle Fluggruppen, deren Mutterschiff es ist, wieder an Bord sind.</translation>
    </message>
    <message>
        <source>The starship waits until all flight groups with it designated mothership arrive.</source>
        <translation>Das Sternenschiff wartet, bis alle Fluggruppen, deren Mutterschiff es ist, angekommen sind.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and fires at craft that have attacked its targets.</source>
        <translation>Das Sternenschiff fliegt seine Punkte ab und feuert auf Flugkörper, die seine Ziele angegriffen haben.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and attacks its targets.</source>
        <translation>Das Sternenschiff fliegt seine Punkte ab und greift seine Ziele an.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and disables its targets.</source>
        <translation>Das Sternenschiff fliegt seine Punkte ab und legt seine Ziele lahm.</translation>
    </message>
    <message>
        <source>The starship waits the specified amount of time.</source>
        <translation>Das Sternenschiff wartet die angegebene Zeit.</translation>
    </message>
    <message>
        <source>The starship enters hyperspace.</source>
        <translation>Das Sternenschiff springt in den Hyperraum.</translation>
    </message>
    <message>
        <source>The starship boards its targets.  Targets must be stopped.</source>
        <translation>Das Sternenschiff entert seine Ziele.  Die Ziele müssen angehalten haben.</translation>
    </message>
    <message>
        <source>The starship boards its targets and repairs their systems.  Targets must be stopped.</source>
        <translation>Das Sternenschiff entert seine Ziele und repariert ihre Systeme.  Die Ziele müssen angehalten haben.</translation>
    </message>
    <message>
        <source>The starship sits still and shoots at its targets.</source>
        <translation>Das Sternenschiff bleibt stehen und schießt auf seine Ziele.</translation>
    </message>
    <message>
        <source>The starship circles waypoint one.</source>
        <translation>Das Sternenschiff umkreist Punkt 1.</translation>
    </message>
    <message>
        <source>The starship flies to waypoint one and rendezvouses with other craft.</source>
        <translation>Das Sternenschiff fliegt zu Punkt 1 und trifft sich dort mit anderen Flugkörpern.</translation>
    </message>
    <message>
        <source>The starship is disabled.</source>
        <translation>Das Sternenschiff ist lahmgelegt.</translation>
    </message>
    <message>
        <source>Primary Goals</source>
        <translation>Primärziele</translation>
    </message>
    <message>
        <source>Secondary Goals</source>
        <translation>Sekundärziele</translation>
    </message>
    <message>
        <source>Bonus Goals</source>
        <translation>Bonusziele</translation>
    </message>
    <message>
        <source>Secret Goals</source>
        <translation>Geheimziele</translation>
    </message>
    <message>
        <source>(various)</source>
        <translation>(verschieden)</translation>
    </message>
    <message>
        <source>Stop Point</source>
        <translation>Haltepunkt</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Titeltext</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Karte verschieben</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Karte zoomen</translation>
    </message>
    <message>
        <source>Clear Boxes</source>
        <translation>Rahmen löschen</translation>
    </message>
    <message>
        <source>Flight Group Tag 1</source>
        <translation>Fluggruppen-Markierung 1</translation>
    </message>
    <message>
        <source>Flight Group Tag 2</source>
        <translation>Fluggruppen-Markierung 2</translation>
    </message>
    <message>
        <source>Flight Group Tag 3</source>
        <translation>Fluggruppen-Markierung 3</translation>
    </message>
    <message>
        <source>Flight Group Tag 4</source>
        <translation>Fluggruppen-Markierung 4</translation>
    </message>
    <message>
        <source>Flight Group Tag 5</source>
        <translation>Fluggruppen-Markierung 5</translation>
    </message>
    <message>
        <source>Flight Group Tag 6</source>
        <translation>Fluggruppen-Markierung 6</translation>
    </message>
    <message>
        <source>Flight Group Tag 7</source>
        <translation>Fluggruppen-Markierung 7</translation>
    </message>
    <message>
        <source>Flight Group Tag 8</source>
        <translation>Fluggruppen-Markierung 8</translation>
    </message>
    <message>
        <source>Text Tag 1</source>
        <translation>Textmarkierung 1</translation>
    </message>
    <message>
        <source>Text Tag 2</source>
        <translation>Textmarkierung 2</translation>
    </message>
    <message>
        <source>Text Tag 3</source>
        <translation>Textmarkierung 3</translation>
    </message>
    <message>
        <source>Text Tag 4</source>
        <translation>Textmarkierung 4</translation>
    </message>
    <message>
        <source>Text Tag 5</source>
        <translation>Textmarkierung 5</translation>
    </message>
    <message>
        <source>Text Tag 6</source>
        <translation>Textmarkierung 6</translation>
    </message>
    <message>
        <source>Text Tag 7</source>
        <translation>Textmarkierung 7</translation>
    </message>
    <message>
        <source>Text Tag 8</source>
        <translation>Textmarkierung 8</translation>
    </message>
    <message>
        <source>Clear Text Tags</source>
        <translation>Textmarkierungen löschen</translation>
    </message>
    <message>
        <source>Pre-Mission Officer Questions</source>
        <translation>Fragen an den Offizier vor der Mission</translation>
    </message>
    <message>
        <source>Pre-Mission Secret Order Questions</source>
        <translation>Fragen an den Geheimorden vor der Mission</translation>
    </message>
    <message>
        <source>Post-Mission Officer Questions</source>
        <translation>Fragen an den Offizier nach der Mission</translation>
    </message>
    <message>
        <source>Post-Mission Secret Order Questions</source>
        <translation>Fragen an den Geheimorden nach der Mission</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>verfehlt</translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation>Element 1</translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation>Element 2</translation>
    </message>
    <message>
        <source>Item 3</source>
        <translation>Element 3</translation>
    </message>
    <message>
        <source>Item 4</source>
        <translation>Element 4</translation>
    </message>
    <message>
        <source>Item 5</source>
        <translation>Element 5</translation>
    </message>
    <message>
        <source>Item 6</source>
        <translation>Element 6</translation>
    </message>
    <message>
        <source>Item 7</source>
        <translation>Element 7</translation>
    </message>
    <message>
        <source>Item 8</source>
        <translation>Element 8</translation>
    </message>
    <message>
        <source>Item 8 </source>
        <translation>Element 8 </translation>
    </message>
    <message>
        <source>Item 9</source>
        <translation>Element 9</translation>
    </message>
    <message>
        <source>Item 10</source>
        <translation>Element 10</translation>
    </message>
</context>
<context>
    <name>korvane::Library</name>
    <message>
        <source>Too many events.</source>
        <translation>Zu viele Ereignisse.</translation>
    </message>
    <message>
        <source>The caption/title text database is full.  Go to Briefing|Edit Strings, and delete some strings.</source>
        <translation>Die Datenbank der Titel- und Untertiteltexte ist voll. Öffnen Sie Besprechung | Texte bearbeiten und löschen Sie einige Texte.</translation>
    </message>
    <message>
        <source>The caption/title text database is full.  Go to Briefing|Edit Tags, and delete some strings.</source>
        <translation>Die Datenbank der Titel- und Untertiteltexte ist voll. Öffnen Sie Besprechung | Markierungen bearbeiten und löschen Sie einige Texte.</translation>
    </message>
    <message>
        <source>Type a text first: an empty text names no tag or string.</source>
        <translation>Geben Sie zuerst einen Text ein: Ein leerer Text nennt keine Markierung und keinen Text.</translation>
    </message>
    <message>
        <source>WARNING:  Whatever actions you take in this dialog box directly affect the battles and missions in the copy of TIE Fighter that resides in the directory specified in the File | Preferences dialog box.</source>
        <translation>WARNUNG: Alles, was Sie in diesem Dialog tun, wirkt sich direkt auf die Schlachten und Missionen der TIE-Fighter-Kopie in dem Ordner aus, der unter Datei | Einstellungen angegeben ist.</translation>
    </message>
    <message>
        <source>It is HIGHLY RECOMMENDED that you make a backup copy of TIE Fighter and any battles/missions you want to save before changing anything in this dialog box.</source>
        <translation>Es wird DRINGEND EMPFOHLEN, eine Sicherungskopie von TIE Fighter und allen Schlachten/Missionen anzulegen, die Sie behalten wollen, bevor Sie in diesem Dialog etwas ändern.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is no battle in that slot!</source>
        <translation>In diesem Platz ist keine Schlacht!</translation>
    </message>
    <message>
        <source>There is no battle in the currently selected slot!</source>
        <translation>Im gewählten Platz ist keine Schlacht!</translation>
    </message>
    <message>
        <source>File creation error!</source>
        <translation>Fehler beim Anlegen der Datei!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Error deleting file!</source>
        <translation>Fehler beim Löschen der Datei!</translation>
    </message>
    <message>
        <source>The battle in that slot cannot be read!</source>
        <translation>Die Schlacht in diesem Platz lässt sich nicht lesen!</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s LFD &amp; TIE files from the TIE Fighter directory and replace them with new files?</source>
        <translation>Alle LFD- und TIE-Dateien der gewählten Schlacht aus dem TIE-Fighter-Ordner löschen und durch neue Dateien ersetzen?</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s LFD &amp; TIE files from the TIE Fighter directory?</source>
        <translation>Alle LFD- und TIE-Dateien der gewählten Schlacht aus dem TIE-Fighter-Ordner löschen?</translation>
    </message>
    <message>
        <source>The battle file could not be read, so its missions are unknown; its TIE files were not deleted.</source>
        <translation>Die Schlachtdatei ließ sich nicht lesen, ihre Missionen sind also unbekannt; ihre TIE-Dateien wurden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Wert außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>The file is in use by another program; close it there and try again</source>
        <translation>Die Datei wird von einem anderen Programm verwendet; schließen Sie sie dort und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>An empty file name names no file</source>
        <translation>Ein leerer Dateiname bezeichnet keine Datei</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>A post-mission question entry has the length 1; at least the two bytes before its text must follow. The file is damaged.</source>
        <translation>Ein Eintrag der Fragen nach der Mission hat die Länge 1; mindestens die zwei Bytes vor seinem Text müssen folgen. Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>A post-mission question entry has the length 1 and cannot be written.</source>
        <translation>Ein Eintrag der Fragen nach der Mission hat die Länge 1 und kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Error reading LFD file!</source>
        <translation>Fehler beim Lesen der LFD-Datei!</translation>
    </message>
    <message>
        <source>A battle text holds a zero byte, which would split it in two.</source>
        <translation>Ein Text der Schlacht enthält ein Nullbyte, das ihn in zwei Teile teilen würde.</translation>
    </message>
    <message>
        <source>A battle section&apos;s tail holds a zero byte, which would make it a text.</source>
        <translation>Das Ende eines Abschnitts der Schlacht enthält ein Nullbyte, das es zu einem Text machen würde.</translation>
    </message>
    <message>
        <source>The battle has no picture name (section 2 is empty).</source>
        <translation>Die Schlacht hat keinen Bildnamen (Abschnitt 2 ist leer).</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bild ist ungültig</translation>
    </message>
    <message>
        <source>A picture without pixels cannot be saved as a bitmap.</source>
        <translation>Ein Bild ohne Pixel kann nicht als BMP-Datei gesichert werden.</translation>
    </message>
    <message>
        <source>The TIE mission directory is not set. Set it in File &gt; Preferences.</source>
        <translation>Der TIE-Missionsordner ist nicht festgelegt. Legen Sie ihn unter Datei &gt; Einstellungen fest.</translation>
    </message>
    <message>
        <source>The TIE resource directory is not set. Set it in File &gt; Preferences.</source>
        <translation>Der TIE-Ressourcenordner ist nicht festgelegt. Legen Sie ihn unter Datei &gt; Einstellungen fest.</translation>
    </message>
    <message>
        <source>the event runs past the end of the briefing section</source>
        <translation>das Ereignis reicht über das Ende des Besprechungsabschnitts hinaus</translation>
    </message>
    <message>
        <source>the table holds at most 200 events</source>
        <translation>die Tabelle fasst höchstens 200 Ereignisse</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it was. Save under another name, or make the file writable first.</source>
        <translation>%1 ist schreibgeschützt und blieb daher unverändert. Speichern Sie unter einem anderen Namen, oder heben Sie zuerst den Schreibschutz der Datei auf.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>%1 is not a regular file: the system makes its contents as it is read</source>
        <translation>%1 ist keine gewöhnliche Datei: Das System erzeugt ihren Inhalt beim Lesen</translation>
    </message>
    <message>
        <source>%1: not a folder, so it holds no %2</source>
        <translation>%1: kein Ordner, enthält also nicht %2</translation>
    </message>
    <message>
        <source>%1: a folder is not a file</source>
        <translation>%1: Ein Ordner ist keine Datei</translation>
    </message>
    <message>
        <source>%1: a named pipe is not a file</source>
        <translation>%1: Eine benannte Pipe ist keine Datei</translation>
    </message>
    <message>
        <source>%1: a device is not a file</source>
        <translation>%1: Ein Gerät ist keine Datei</translation>
    </message>
    <message>
        <source>%1: a socket is not a file</source>
        <translation>%1: Ein Socket ist keine Datei</translation>
    </message>
    <message>
        <source>%1: this is not a file</source>
        <translation>%1: Dies ist keine Datei</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any mission can be</source>
        <translation>mehr als %1 Bytes, größer, als eine Mission sein kann</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any battle can be</source>
        <translation>mehr als %1 Bytes, größer, als eine Schlacht sein kann</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any battle picture can be</source>
        <translation>mehr als %1 Bytes, größer, als ein Schlachtbild sein kann</translation>
    </message>
    <message>
        <source>The briefing was cut at event %1 (word %2): %3. The events before it are shown; the section is saved as it was read until the briefing&apos;s events are edited.</source>
        <translation>Die Einsatzbesprechung wurde bei Ereignis %1 (Wort %2) abgeschnitten: %3. Die Ereignisse davor werden gezeigt; der Abschnitt wird so gespeichert, wie er gelesen wurde, bis die Ereignisse der Besprechung bearbeitet werden.</translation>
    </message>
    <message>
        <source>event code %1 is not a valid event</source>
        <translation>der Ereigniscode %1 ist kein gültiges Ereignis</translation>
    </message>
    <message>
        <source>Unsupported bitmap format: %1</source>
        <translation>Nicht unterstütztes Bildformat: %1</translation>
    </message>
    <message>
        <source>header of %1 bytes</source>
        <translation>Kopf von %1 Bytes</translation>
    </message>
    <message>
        <source>%1 bits per pixel</source>
        <translation>%1 Bit pro Pixel</translation>
    </message>
    <message>
        <source>compression %1</source>
        <translation>Kompression %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other name(s) (hard links), which saving would part from it; save it under another name</source>
        <translation>
            <numerusform>die Datei hat %n weiteren Namen (harte Verknüpfung), von dem das Speichern sie trennen würde; speichern Sie sie unter einem anderen Namen</numerusform>
            <numerusform>die Datei hat %n weitere Namen (harte Verknüpfungen), von denen das Speichern sie trennen würde; speichern Sie sie unter einem anderen Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>it holds no resource at all</source>
        <translation>sie enthält überhaupt keine Ressource</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Diese Datei</translation>
    </message>
    <message>
        <source>The mission name &quot;%1&quot; cannot name a mission file: a mission name holds 1 to 8 characters and no &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or &quot;..&quot;.</source>
        <translation>Der Missionsname „%1“ kann keine Missionsdatei benennen: Ein Missionsname hat 1 bis 8 Zeichen und kein „/“, „\“, „:“ oder „..“.</translation>
    </message>
    <message>
        <source>The resource name &quot;%1&quot; is longer than 8 characters.</source>
        <translation>Der Ressourcenname „%1“ ist länger als 8 Zeichen.</translation>
    </message>
    <message>
        <source>The battle file name &quot;%1&quot; is longer than 8 characters without &quot;.lfd&quot;; the game could not read the battle back.</source>
        <translation>Der Dateiname der Schlacht „%1“ ist ohne „.lfd“ länger als 8 Zeichen; das Spiel könnte die Schlacht nicht wieder lesen.</translation>
    </message>
    <message>
        <source>The picture name &quot;%1&quot; is longer than 8 characters; the game could not find it.</source>
        <translation>Der Bildname „%1“ ist länger als 8 Zeichen; das Spiel würde das Bild nicht finden.</translation>
    </message>
    <message>
        <source>The battle&apos;s picture has %1 bytes, more than the %2 a battle holds.</source>
        <translation>Das Bild der Schlacht hat %1 Bytes, mehr als die %2, die eine Schlacht fasst.</translation>
    </message>
    <message>
        <source>The battle would be %1 bytes with the resources it keeps, more than the %2 a battle file is read at.</source>
        <translation>Die Schlacht hätte mit den Ressourcen, die sie behält, %1 Bytes, mehr als die %2, bis zu denen eine Schlachtdatei gelesen wird.</translation>
    </message>
    <message>
        <source>%1 is not a battle: %2.</source>
        <translation>%1 ist keine Schlacht: %2.</translation>
    </message>
    <message>
        <source>Not a battle: %1.</source>
        <translation>Keine Schlacht: %1.</translation>
    </message>
    <message>
        <source>it holds no TEXT resource (%1)</source>
        <translation>sie enthält keine TEXT-Ressource (%1)</translation>
    </message>
    <message>
        <source>it holds no TEXT resource named &quot;%1&quot; after the file, and its TEXT resource %2 holds no battle that reads (%3)</source>
        <translation>sie enthält keine nach der Datei benannte TEXT-Ressource „%1“, und ihre TEXT-Ressource %2 enthält keine lesbare Schlacht (%3)</translation>
    </message>
    <message>
        <source>it holds no TEXT resource named &quot;%1&quot; after the file, and its TEXT resources %2 hold no battle that reads (%3)</source>
        <translation>sie enthält keine nach der Datei benannte TEXT-Ressource „%1“, und ihre TEXT-Ressourcen %2 enthalten keine lesbare Schlacht (%3)</translation>
    </message>
    <message>
        <source>%1 holds a battle made as %2: its text is named &quot;%3&quot;, and the game finds a battle&apos;s text only under its file&apos;s own name (&quot;%4&quot;).</source>
        <translation>%1 enthält eine Schlacht, die als %2 erstellt wurde: Ihr Text heißt „%3“, und das Spiel findet den Text einer Schlacht nur unter dem eigenen Namen ihrer Datei („%4“).</translation>
    </message>
    <message>
        <source>%1 holds a battle made as %2: its text is named &quot;%3&quot;, and the game finds a battle&apos;s text only under its file&apos;s own name (&quot;%4&quot;, longer than the 8 letters a name holds).</source>
        <translation>%1 enthält eine Schlacht, die als %2 erstellt wurde: Ihr Text heißt „%3“, und das Spiel findet den Text einer Schlacht nur unter dem eigenen Namen ihrer Datei („%4“, länger als die 8 Buchstaben, die ein Name fasst).</translation>
    </message>
    <message>
        <source>%1 Named %2 again it opens; the Battle Manager&apos;s Import puts it in a slot under the slot&apos;s own name.</source>
        <translation>%1 Unter dem Namen %2 lässt sie sich wieder öffnen; der Import der Schlachtenverwaltung legt sie unter dem eigenen Namen des Platzes in einen Platz.</translation>
    </message>
    <message>
        <source>%1

Import it anyway? The slot&apos;s file %2 is written with its text named &quot;%3&quot;, as the game looks for it, so nothing depends on the old name.</source>
        <translation>%1

Trotzdem importieren? Die Datei %2 des Platzes wird mit dem Textnamen „%3“ geschrieben, unter dem das Spiel sucht, sodass nichts vom alten Namen abhängt.</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>no RESOURCE or MISSION folder in %1</source>
        <translation>kein Ordner RESOURCE oder MISSION in %1</translation>
    </message>
    <message>
        <source>no RESOURCE folder in %1</source>
        <translation>kein Ordner RESOURCE in %1</translation>
    </message>
    <message>
        <source>no MISSION folder in %1</source>
        <translation>kein Ordner MISSION in %1</translation>
    </message>
    <message>
        <source>no TIE Fighter program (%1) in %2</source>
        <translation>kein TIE-Fighter-Programm (%1) in %2</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n resource(s): %1</source>
        <translation>
            <numerusform>sie enthält %n Ressource: %1</numerusform>
            <numerusform>sie enthält %n Ressourcen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>File %1 already exists.  Overwrite?</source>
        <translation>Die Datei %1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a mission (%2).</source>
        <translation>%1 ist keine Mission (%2).</translation>
    </message>
    <message>
        <source>%1 The battle was not imported.</source>
        <translation>%1 Die Schlacht wurde nicht importiert.</translation>
    </message>
    <message>
        <source>%1 The battle was not exported.</source>
        <translation>%1 Die Schlacht wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>Mission file %1 not found!</source>
        <translation>Missionsdatei %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>%1 It was not copied.</source>
        <translation>%1 Die Missionsdatei wurde nicht kopiert.</translation>
    </message>
    <message>
        <source>%1 It was not deleted.</source>
        <translation>%1 Es wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Error copying %1 to %2: %3</source>
        <translation>Fehler beim Kopieren von %1 nach %2: %3</translation>
    </message>
</context>
<context>
    <name>korvane::render::Briefing</name>
    <message>
        <source>Stop Point</source>
        <translation>Haltepunkt</translation>
    </message>
    <message>
        <source>Clr FG Boxes</source>
        <translation>FG-Rahmen entf.</translation>
    </message>
    <message>
        <source>Clr Strs</source>
        <translation>Texte entf.</translation>
    </message>
</context>
<context>
    <name>korvane::render::LogicMap</name>
    <message>
        <source>arrival condition</source>
        <translation>Ankunftsbedingung</translation>
    </message>
    <message>
        <source>message condition</source>
        <translation>Meldungsbedingung</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>Abflugbedingung</translation>
    </message>
    <message>
        <source>mothership</source>
        <translation>Mutterschiff</translation>
    </message>
    <message>
        <source>order target</source>
        <translation>Befehlsziel</translation>
    </message>
    <message>
        <source>global goal condition</source>
        <translation>globale Zielbedingung</translation>
    </message>
    <message>
        <source>flight group&apos;s own goal</source>
        <translation>eigenes Ziel der Fluggruppe</translation>
    </message>
    <message>
        <source>Legend (cause → effect)</source>
        <translation>Legende (Ursache → Wirkung)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Briefing</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>korvane::ui::BriefingMessages</name>
    <message>
        <source>%1 Editing them drops the events from the cut on when the mission is saved. Edit the briefing?</source>
        <translation>%1 Wenn Sie sie bearbeiten, fallen beim Speichern der Mission die Ereignisse ab der Abbruchstelle weg. Einsatzbesprechung bearbeiten?</translation>
    </message>
    <message>
        <source>The briefing section holds words its events do not account for (after the last event, or a word count of %1); it is saved as it was read until the briefing&apos;s events are edited. Editing them drops those words when the mission is saved. Edit the briefing?</source>
        <translation>Der Besprechungsabschnitt enthält Wörter, die seine Ereignisse nicht erklären (nach dem letzten Ereignis oder eine Wortanzahl von %1); er wird so gespeichert, wie er gelesen wurde, bis die Ereignisse der Einsatzbesprechung bearbeitet werden. Wenn Sie sie bearbeiten, fallen diese Wörter beim Speichern der Mission weg. Einsatzbesprechung bearbeiten?</translation>
    </message>
    <message>
        <source>%1 : Flight Group Tag  FG: %2 Pos: %3</source>
        <translation>%1 : Fluggruppen-Markierung  FG: %2 Pos.: %3</translation>
    </message>
    <message>
        <source>%1 : Text Tag  Str: %2 Pos: %3 Color: %4 X: %5 Y: %6</source>
        <translation>%1 : Textmarkierung  Text: %2 Pos.: %3 Farbe: %4 X: %5 Y: %6</translation>
    </message>
    <message>
        <source>%1 : Stop Point</source>
        <translation>%1 : Haltepunkt</translation>
    </message>
    <message>
        <source>%1 : Title Text  Str: %2</source>
        <translation>%1 : Titeltext  Text: %2</translation>
    </message>
    <message>
        <source>%1 : Caption Text  Str: %2</source>
        <translation>%1 : Untertitel  Text: %2</translation>
    </message>
    <message>
        <source>%1 : Move Map  X: %2 Y: %3</source>
        <translation>%1 : Karte verschieben  X: %2 Y: %3</translation>
    </message>
    <message>
        <source>%1 : Zoom Map  X: %2 Y: %3</source>
        <translation>%1 : Karte zoomen  X: %2 Y: %3</translation>
    </message>
    <message>
        <source>%1 : Clear Boxes</source>
        <translation>%1 : Rahmen löschen</translation>
    </message>
    <message>
        <source>%1 : Clear Text Tags</source>
        <translation>%1 : Textmarkierungen löschen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::BriefingTab</name>
    <message>
        <source>Move Briefing Text</source>
        <translation>Besprechungstext verschieben</translation>
    </message>
    <message>
        <source>Add Briefing Text</source>
        <translation>Besprechungstext hinzufügen</translation>
    </message>
    <message>
        <source>Edit Briefing Text</source>
        <translation>Besprechungstext bearbeiten</translation>
    </message>
    <message>
        <source>Delete Briefing Text</source>
        <translation>Besprechungstext löschen</translation>
    </message>
    <message>
        <source>Delete this flight group tag</source>
        <translation>Diese Fluggruppen-Markierung löschen</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>Eigenschaften der Markierung</translation>
    </message>
    <message>
        <source>Delete Flight Group Tag</source>
        <translation>Fluggruppen-Markierung löschen</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Karte zoomen</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Karte verschieben</translation>
    </message>
    <message>
        <source>Add Text On Map</source>
        <translation>Text auf der Karte hinzufügen</translation>
    </message>
    <message>
        <source>Change Title Text</source>
        <translation>Titeltext ändern</translation>
    </message>
    <message>
        <source>Change Caption Text</source>
        <translation>Untertitel ändern</translation>
    </message>
    <message>
        <source>Add Flight Group Tag</source>
        <translation>Fluggruppen-Markierung hinzufügen</translation>
    </message>
    <message>
        <source>Clear Text Tags</source>
        <translation>Textmarkierungen entfernen</translation>
    </message>
    <message>
        <source>Clear Flight Group Tags</source>
        <translation>Fluggruppen-Markierungen entfernen</translation>
    </message>
    <message>
        <source>Set/Clear Breakpoint</source>
        <translation>Haltepunkt setzen/entfernen</translation>
    </message>
    <message>
        <source>Briefing Options</source>
        <translation>Besprechungsoptionen</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Zoom Briefing Map</source>
        <translation>Besprechungskarte zoomen</translation>
    </message>
    <message>
        <source>Move Briefing Map</source>
        <translation>Besprechungskarte verschieben</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Titeltext</translation>
    </message>
    <message>
        <source>Set Caption Text</source>
        <translation>Untertitel setzen</translation>
    </message>
    <message>
        <source>Set Title Text</source>
        <translation>Titeltext setzen</translation>
    </message>
    <message>
        <source>Tag Flight Group</source>
        <translation>Fluggruppe markieren</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Ereignis „%1“ löschen</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Ereignis „%1“ einfügen</translation>
    </message>
    <message>
        <source>Clear ALL text tags from this point on?</source>
        <translation>Ab hier ALLE Textmarkierungen entfernen?</translation>
    </message>
    <message>
        <source>Delete &quot;clear all text tags event&quot; in this frame?</source>
        <translation>Ereignis „Alle Textmarkierungen entfernen“ in diesem Bild löschen?</translation>
    </message>
    <message>
        <source>Clear Ship Tags</source>
        <translation>Schiffsmarkierungen entfernen</translation>
    </message>
    <message>
        <source>Clear ALL ship tags from this point on?</source>
        <translation>Ab hier ALLE Schiffsmarkierungen entfernen?</translation>
    </message>
    <message>
        <source>Delete &quot;clear fg tags&quot; event in current frame?</source>
        <translation>Ereignis „FG-Markierungen entfernen“ in diesem Bild löschen?</translation>
    </message>
    <message>
        <source>Break Point</source>
        <translation>Haltepunkt</translation>
    </message>
    <message>
        <source>Insert a break point here?</source>
        <translation>Hier einen Haltepunkt einfügen?</translation>
    </message>
    <message>
        <source>Delete break point in current frame?</source>
        <translation>Haltepunkt in diesem Bild löschen?</translation>
    </message>
    <message>
        <source>Clear entire briefing?</source>
        <translation>Gesamte Einsatzbesprechung löschen?</translation>
    </message>
    <message>
        <source>Clear Briefing</source>
        <translation>Einsatzbesprechung löschen</translation>
    </message>
    <message>
        <source>Edit Briefing Options</source>
        <translation>Besprechungsoptionen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Briefing Questions</source>
        <translation>Besprechungsfragen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Tags</source>
        <translation>Markierungen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Strings</source>
        <translation>Texte bearbeiten</translation>
    </message>
    <message>
        <source>Edit Briefing Events</source>
        <translation>Besprechungsereignisse bearbeiten</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Befehle für Dateien</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Eine neue Datei anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Die aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Die aktuelle Datei speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Die aktuelle Datei schließen</translation>
    </message>
    <message>
        <source>&amp;Battle Manager...</source>
        <translation>Sch&amp;lachtenverwaltung...</translation>
    </message>
    <message>
        <source>Manage the battles in the game&apos;s twenty battle slots</source>
        <translation>Die Schlachten auf den zwanzig Plätzen des Spiels verwalten</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Set the game&apos;s folders and the editor&apos;s options</source>
        <translation>Die Ordner des Spiels und die Optionen des Editors festlegen</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Open one of the files opened or saved last</source>
        <translation>Eine der zuletzt geöffneten oder gespeicherten Dateien öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the last change undone</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>In die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Befehle für Fenster, etwa Nebeneinander und Überlappend</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Fenster ohne Überlappung anordnen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Fenstersymbole am unteren Rand des Hauptfensters anordnen</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Alle &amp;minimieren</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <translation>Nä&amp;chstes Fenster</translation>
    </message>
    <message>
        <source>Activate the next window</source>
        <translation>Das nächste Fenster aktivieren</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <translation>&amp;Vorheriges Fenster</translation>
    </message>
    <message>
        <source>Activate the previous window</source>
        <translation>Das vorherige Fenster aktivieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>Hilfe&amp;inhalt...</translation>
    </message>
    <message>
        <source>Open the manual</source>
        <translation>Das Handbuch öffnen</translation>
    </message>
    <message>
        <source>&amp;License Information...</source>
        <translation>&amp;Lizenzinformationen...</translation>
    </message>
    <message>
        <source>Show the terms under which Korvane may be used and shared</source>
        <translation>Die Bedingungen zeigen, unter denen Korvane genutzt und weitergegeben werden darf</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Show Korvane&apos;s version</source>
        <translation>Die Version von Korvane zeigen</translation>
    </message>
    <message>
        <source>M&amp;ission</source>
        <translation>M&amp;ission</translation>
    </message>
    <message>
        <source>Commands relating to the mission.</source>
        <translation>Befehle zur Mission.</translation>
    </message>
    <message>
        <source>&amp;End of Mission Messages...</source>
        <translation>Meldungen am &amp;Missionsende...</translation>
    </message>
    <message>
        <source>Edits the messages displayed at the end of a mission.</source>
        <translation>Bearbeitet die Meldungen, die am Ende einer Mission erscheinen.</translation>
    </message>
    <message>
        <source>&amp;IFF Codes...</source>
        <translation>&amp;IFF-Codes...</translation>
    </message>
    <message>
        <source>Edits the IFF codes used for pirate/neutral groups in the mission.</source>
        <translation>Bearbeitet die IFF-Codes der Piraten- und neutralen Gruppen der Mission.</translation>
    </message>
    <message>
        <source>&amp;Global Goals...</source>
        <translation>&amp;Globale Ziele...</translation>
    </message>
    <message>
        <source>Edits global goals (50% of X-Wings destroyed) for the mission.</source>
        <translation>Bearbeitet die globalen Ziele der Mission (50 % der X-Wings zerstört).</translation>
    </message>
    <message>
        <source>&amp;Player&apos;s Flight Group...</source>
        <translation>&amp;Fluggruppe des Spielers...</translation>
    </message>
    <message>
        <source>Changes which flight group the player flies with.</source>
        <translation>Legt fest, mit welcher Fluggruppe der Spieler fliegt.</translation>
    </message>
    <message>
        <source>&amp;View Mission Goals...</source>
        <translation>Missionsziele an&amp;zeigen...</translation>
    </message>
    <message>
        <source>Displays a listing of mission goals.</source>
        <translation>Zeigt eine Liste der Missionsziele.</translation>
    </message>
    <message>
        <source>Mission &amp;Map...</source>
        <translation>Missions&amp;karte...</translation>
    </message>
    <message>
        <source>Displays the map of all flight groups.</source>
        <translation>Zeigt die Karte aller Fluggruppen.</translation>
    </message>
    <message>
        <source>&amp;Logic Map...</source>
        <translation>&amp;Logikkarte...</translation>
    </message>
    <message>
        <source>Shows who arrives when and why: every condition, mothership and target.</source>
        <translation>Zeigt, wer wann und warum ankommt: jede Bedingung, jedes Mutterschiff und jedes Ziel.</translation>
    </message>
    <message>
        <source>Ve&amp;rify Mission...</source>
        <translation>Mission &amp;prüfen...</translation>
    </message>
    <message>
        <source>Checks the mission, and lists every reference that names nothing.</source>
        <translation>Prüft die Mission und listet jeden Verweis auf, der nichts nennt.</translation>
    </message>
    <message>
        <source>&amp;Test in Game...</source>
        <translation>Im Spiel &amp;testen...</translation>
    </message>
    <message>
        <source>Tries the mission in the game in place of one of its own missions, which is put back when the game ends.</source>
        <translation>Testet die Mission im Spiel an Stelle einer der Missionen des Spiels, die wiederhergestellt wird, wenn das Spiel endet.</translation>
    </message>
    <message>
        <source>&amp;Ships</source>
        <translation>&amp;Schiffe</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s flight groups.</source>
        <translation>Befehle für die Fluggruppen der Mission.</translation>
    </message>
    <message>
        <source>&amp;New Ship</source>
        <translation>&amp;Neues Schiff</translation>
    </message>
    <message>
        <source>Adds a flight group to the mission.</source>
        <translation>Fügt der Mission eine Fluggruppe hinzu.</translation>
    </message>
    <message>
        <source>&amp;Edit Ship...</source>
        <translation>Schiff &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Edits the selected flight groups in the Ship Editor.</source>
        <translation>Bearbeitet die gewählten Fluggruppen im Schiffseditor.</translation>
    </message>
    <message>
        <source>&amp;Delete Ship</source>
        <translation>Schiff &amp;löschen</translation>
    </message>
    <message>
        <source>Deletes the selected flight groups.</source>
        <translation>Löscht die gewählten Fluggruppen.</translation>
    </message>
    <message>
        <source>&amp;Find References...</source>
        <translation>&amp;Verweise suchen...</translation>
    </message>
    <message>
        <source>Lists every place that names the selected flight group.</source>
        <translation>Listet jede Stelle auf, die die gewählte Fluggruppe nennt.</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Meldungen</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s messages.</source>
        <translation>Befehle für die Meldungen der Mission.</translation>
    </message>
    <message>
        <source>&amp;New Message</source>
        <translation>&amp;Neue Meldung</translation>
    </message>
    <message>
        <source>Adds an in-flight message to the mission.</source>
        <translation>Fügt der Mission eine Meldung im Flug hinzu.</translation>
    </message>
    <message>
        <source>&amp;Edit Message...</source>
        <translation>Meldung &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Edits the selected messages in the Message Editor.</source>
        <translation>Bearbeitet die gewählten Meldungen im Meldungseditor.</translation>
    </message>
    <message>
        <source>&amp;Delete Message</source>
        <translation>Meldung &amp;löschen</translation>
    </message>
    <message>
        <source>Deletes the selected messages.</source>
        <translation>Löscht die gewählten Meldungen.</translation>
    </message>
    <message>
        <source>&amp;Briefing</source>
        <translation>&amp;Einsatzbesprechung</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s briefing.</source>
        <translation>Befehle für die Einsatzbesprechung der Mission.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s length and the player&apos;s view of it.</source>
        <translation>Bearbeitet die Länge der Besprechung und was der Spieler davon sieht.</translation>
    </message>
    <message>
        <source>Briefing &amp;Questions...</source>
        <translation>Besprechungs&amp;fragen...</translation>
    </message>
    <message>
        <source>Edits the questions the player may ask before and after the mission.</source>
        <translation>Bearbeitet die Fragen, die der Spieler vor und nach der Mission stellen kann.</translation>
    </message>
    <message>
        <source>Edit &amp;Tags...</source>
        <translation>&amp;Markierungen bearbeiten...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s tags.</source>
        <translation>Bearbeitet die Markierungen der Besprechung.</translation>
    </message>
    <message>
        <source>Edit &amp;Strings...</source>
        <translation>&amp;Texte bearbeiten...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s strings.</source>
        <translation>Bearbeitet die Texte der Besprechung.</translation>
    </message>
    <message>
        <source>Briefing &amp;Map...</source>
        <translation>Besprechungs&amp;karte...</translation>
    </message>
    <message>
        <source>Places the flight groups on the briefing&apos;s map.</source>
        <translation>Setzt die Fluggruppen auf die Besprechungskarte.</translation>
    </message>
    <message>
        <source>&amp;Event Editor...</source>
        <translation>&amp;Ereigniseditor...</translation>
    </message>
    <message>
        <source>Lists the briefing&apos;s events and edits them.</source>
        <translation>Listet die Ereignisse der Besprechung auf und bearbeitet sie.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Moves the selected mission up the list.</source>
        <translation>Schiebt die gewählte Mission in der Liste nach oben.</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Moves the selected mission down the list.</source>
        <translation>Schiebt die gewählte Mission in der Liste nach unten.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Adds a mission file to the battle.</source>
        <translation>Fügt der Schlacht eine Missionsdatei hinzu.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Takes the selected mission out of the battle.</source>
        <translation>Nimmt die gewählte Mission aus der Schlacht.</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Loads the battle&apos;s picture from a bitmap.</source>
        <translation>Lädt das Bild der Schlacht aus einer Bilddatei.</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Sichern...</translation>
    </message>
    <message>
        <source>Saves the battle&apos;s picture as a bitmap.</source>
        <translation>Sichert das Bild der Schlacht als Bilddatei.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clears the battle&apos;s picture.</source>
        <translation>Entfernt das Bild der Schlacht.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::ConditionRowControls</name>
    <message>
        <source>Depends On</source>
        <translation>Hängt ab von</translation>
    </message>
    <message>
        <source>must</source>
        <translation>muss</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Counted</name>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <translation>
            <numerusform>%n Verweis</numerusform>
            <numerusform>%n Verweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n Verweis nennt jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
            <numerusform>%n Verweise nennen jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n Ziel</numerusform>
            <numerusform>%n Ziele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n Ziel nennt jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
            <numerusform>%n Ziele nennen jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <translation>
            <numerusform>%n Fluggruppe</numerusform>
            <numerusform>%n Fluggruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The two halves of what a paste did with the numbers it carried.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n nennt keine Fluggruppe</numerusform>
            <numerusform>%n nennen keine Fluggruppe</numerusform>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>korvane::ui::DialogRegistry</name>
    <message>
        <source>Export To</source>
        <translation>Exportieren nach</translation>
    </message>
</context>
<context>
    <name>korvane::ui::FormControls</name>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestMessages</name>
    <message>
        <source>%1 (battle %2, mission %3)</source>
        <translation>%1 (Schlacht %2, Mission %3)</translation>
    </message>
    <message>
        <source>The game&apos;s own %1 is back in %2.</source>
        <translation>Die Originaldatei %1 des Spiels ist wieder in %2.</translation>
    </message>
    <message>
        <source>The game&apos;s own %1 is back in %2. The game had changed that file during the test; it is kept, beside a copy of the original, in %3.</source>
        <translation>Die Originaldatei %1 des Spiels ist wieder in %2. Das Spiel hatte diese Datei während des Tests geändert; sie wird neben einer Kopie des Originals in %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2 on %3); left as it is.</source>
        <translation>%1 wird für einen noch laufenden Test vertreten (Prozess %2 auf %3); so belassen.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2); left as it is.</source>
        <translation>%1 wird für einen noch laufenden Test vertreten (Prozess %2); so belassen.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2 on %3); it was not put back.</source>
        <translation>%1 wird für einen noch laufenden Test vertreten (Prozess %2 auf %3); es wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2); it was not put back.</source>
        <translation>%1 wird für einen noch laufenden Test vertreten (Prozess %2); es wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 is not in the mission folder %2; nothing in the game was changed.</source>
        <translation>%1 ist nicht im Missionsordner %2; im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The mission folder %1 cannot be written (%2); nothing in the game was changed.</source>
        <translation>In den Missionsordner %1 kann nicht geschrieben werden (%2); im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be written (%3); nothing in the game was changed.</source>
        <translation>%1 in %2 kann nicht geschrieben werden (%3); im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>A test that was stopped left %1 in the game; put the original back first; nothing in the game was changed.</source>
        <translation>Ein beendeter Test hat %1 im Spiel gelassen; stellen Sie zuerst das Original wieder her; im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 stands in for a test of Korvane&apos;s (process %2) already; stop that test first; nothing in the game was changed.</source>
        <translation>%1 wird bereits für einen Test von Korvane vertreten (Prozess %2); beenden Sie zuerst diesen Test; im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 stands in for another test (its journal %2 cannot be read) already; stop that test first; nothing in the game was changed.</source>
        <translation>%1 wird bereits für einen anderen Test vertreten (sein Protokoll %2 kann nicht gelesen werden); beenden Sie zuerst diesen Test; im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is being put in the game by another test of Korvane&apos;s; stop that test first; nothing in the game was changed.</source>
        <translation>%1 wird gerade von einem anderen Test von Korvane ins Spiel gebracht; beenden Sie zuerst diesen Test; im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 stands in for another test already; nothing in the game was changed.</source>
        <translation>%1 wird bereits für einen anderen Test vertreten; im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The test folder %1 could not keep the original (%2 cannot be locked); nothing in the game was changed.</source>
        <translation>Der Testordner %1 konnte das Original nicht aufbewahren (%2 kann nicht gesperrt werden); im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The test folder %1 could not keep the original (%2); nothing in the game was changed.</source>
        <translation>Der Testordner %1 konnte das Original nicht aufbewahren (%2); im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1; nothing in the game was changed.</source>
        <translation>%1; im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The copy of %1 in %2 is not the original the test kept; %3 was not put back.</source>
        <translation>Die Kopie von %1 in %2 ist nicht das Original, das der Test aufbewahrt hat; %3 wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 could not be put back byte for byte; the original is kept in %2.</source>
        <translation>%1 konnte nicht Byte für Byte wiederhergestellt werden; das Original wird in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read, so it was left as it is: %2</source>
        <translation>Das Protokoll %1 kann nicht gelesen werden und wurde daher so belassen: %2</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data (HOME, XDG_DATA_HOME or LOCALAPPDATA is not set).</source>
        <translation>Das System nennt keinen Ordner für die Daten des Benutzers (HOME, XDG_DATA_HOME oder LOCALAPPDATA ist nicht gesetzt).</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestSession</name>
    <message>
        <source>Test in Game</source>
        <translation>Im Spiel testen</translation>
    </message>
    <message>
        <source>A test in the game that was stopped before it could put the game&apos;s file back had left %1 in the game. %2</source>
        <translation>Ein Test im Spiel, der beendet wurde, bevor er die Datei des Spiels wiederherstellen konnte, hatte %1 im Spiel gelassen. %2</translation>
    </message>
    <message>
        <source>Stop and Put Back</source>
        <translation>Beenden und wiederherstellen</translation>
    </message>
    <message>
        <source>Testing in the game: this mission stands in for %1</source>
        <translation>Test im Spiel: Diese Mission vertritt %1</translation>
    </message>
    <message>
        <source>%1.

Stop the game and put the original back?</source>
        <translation>%1.

Spiel beenden und das Original wiederherstellen?</translation>
    </message>
    <message>
        <source>Verify Mission</source>
        <translation>Mission prüfen</translation>
    </message>
    <message>
        <source>Verify Mission reports:

%1
Test anyway?</source>
        <translation>Mission prüfen meldet:

%1
Trotzdem testen?</translation>
    </message>
    <message>
        <source>Set the game&apos;s folder (TIE Fighter) in File &gt; Preferences first.</source>
        <translation>Legen Sie zuerst den Ordner des Spiels (TIE Fighter) unter Datei &gt; Einstellungen fest.</translation>
    </message>
    <message>
        <source>The game&apos;s battle slots (battle1.lfd to battle20.lfd in %1) list no mission to stand in for.</source>
        <translation>Die Schlachtplätze des Spiels (battle1.lfd bis battle20.lfd in %1) nennen keine Mission, die vertreten werden kann.</translation>
    </message>
    <message>
        <source>%1, which this mission stood in for before, is no longer a mission of the game (its battle slot or its file is gone). Choose another.</source>
        <translation>%1, die diese Mission zuvor vertreten hat, ist keine Mission des Spiels mehr (ihr Schlachtplatz oder ihre Datei fehlt). Wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>The game cannot be started: %1
Nothing in the game was changed.</source>
        <translation>Das Spiel kann nicht gestartet werden: %1
Im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1
The next start of the editor tries again.</source>
        <translation>%1
Der nächste Start des Editors versucht es erneut.</translation>
    </message>
    <message>
        <source>%1.

Stop the game, put the original back and close Korvane?</source>
        <translation>%1.

Spiel beenden, das Original wiederherstellen und Korvane schließen?</translation>
    </message>
    <message>
        <source>%1.
The Battle Manager opens once the test has ended (Stop and Put Back ends it now).</source>
        <translation>%1.
Die Schlachtenverwaltung öffnet sich, sobald der Test beendet ist („Beenden und wiederherstellen“ beendet ihn sofort).</translation>
    </message>
    <message>
        <source>Test in Game works in the editor&apos;s main window only.</source>
        <translation>Im Spiel testen funktioniert nur im Hauptfenster des Editors.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestSettings</name>
    <message>
        <source>Choose the game program on the Testing page of File &gt; Preferences.</source>
        <translation>Wählen Sie das Spielprogramm auf der Seite „Testen“ unter Datei &gt; Einstellungen.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; is not a file name of the game folder.</source>
        <translation>Das Spielprogramm „%1“ ist kein Dateiname im Ordner des Spiels.</translation>
    </message>
    <message>
        <source>%1: the game program is not in the game folder.</source>
        <translation>%1: Das Spielprogramm liegt nicht im Ordner des Spiels.</translation>
    </message>
    <message>
        <source>No program is set.</source>
        <translation>Kein Programm festgelegt.</translation>
    </message>
    <message>
        <source>%1: not found on PATH.</source>
        <translation>%1: nicht im PATH gefunden.</translation>
    </message>
    <message>
        <source>%1: no such file.</source>
        <translation>%1: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>%1: a folder, not a program.</source>
        <translation>%1: ein Ordner, kein Programm.</translation>
    </message>
    <message>
        <source>%1: not executable.</source>
        <translation>%1: nicht ausführbar.</translation>
    </message>
    <message>
        <source>Choose how to start the game on the Testing page of File &gt; Preferences.</source>
        <translation>Wählen Sie auf der Seite „Testen“ unter Datei &gt; Einstellungen, wie das Spiel gestartet wird.</translation>
    </message>
    <message>
        <source>DOSBox cannot mount a folder whose name holds a quote: %1</source>
        <translation>DOSBox kann keinen Ordner einbinden, dessen Name ein Anführungszeichen enthält: %1</translation>
    </message>
    <message>
        <source>The Windows release runs here through wine, which is not installed (not found on PATH).</source>
        <translation>Die Windows-Version läuft hier über wine, das nicht installiert ist (nicht im PATH gefunden).</translation>
    </message>
    <message>
        <source>The command line on the Testing page of File &gt; Preferences is empty.</source>
        <translation>Die Befehlszeile auf der Seite „Testen“ unter Datei &gt; Einstellungen ist leer.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Help</name>
    <message>
        <source>The manual is in English for now.</source>
        <translation>Das Handbuch gibt es vorerst nur auf Englisch.</translation>
    </message>
    <message>
        <source>Korvane Help</source>
        <translation>Korvane-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Language</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>korvane::ui::LibraryLines</name>
    <message>
        <source>%1AND</source>
        <translation>%1UND</translation>
    </message>
    <message>
        <source>%1OR</source>
        <translation>%1ODER</translation>
    </message>
    <message>
        <source>%1 %2 must %3</source>
        <extracomment>A goal: %1 the amount (&quot;100% of&quot;), %2 the ships, %3 what they must do (&quot;be destroyed&quot;).</extracomment>
        <translation>%1 %2 müssen %3</translation>
    </message>
    <message>
        <source>ships in %1 group %2</source>
        <extracomment>%1 a craft type as the game names it, %2 the flight group&apos;s name.</extracomment>
        <translation>Schiffe der %1-Gruppe %2</translation>
    </message>
    <message>
        <source>ships in missing flight group %1</source>
        <translation>Schiffe der Fluggruppe %1, die es nicht gibt</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Ships of a craft type: %1 the type as the game names it.</extracomment>
        <translation>Schiffe vom Typ %1</translation>
    </message>
    <message>
        <source>%1 craft</source>
        <extracomment>Craft of an IFF: %1 its name (&quot;Rebel&quot;).</extracomment>
        <translation>Schiffe mit IFF %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 page)</source>
        <extracomment>A field and the page of the window it is on: &quot;Pilot Skill (General page)&quot;.</extracomment>
        <translation>%1 (Seite %2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field&apos;s two words: &quot;Primary Goal amount&quot;, &quot;Arrival condition 1 parameter&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Order %1, %2</source>
        <translation>Befehl %1, %2</translation>
    </message>
    <message>
        <source>Target %1 %2</source>
        <translation>Ziel %1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A navigation point and its column: &quot;Start Point 1, X Coordinate&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 mothership</source>
        <translation>Mutterschiff (%1)</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Unbekannt %1</translation>
    </message>
    <message>
        <source>Alternate Arrival Method</source>
        <translation>Alternative Ankunftsart</translation>
    </message>
    <message>
        <source>Alternate Departure Method</source>
        <translation>Alternative Abflugart</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>An-/Abflugart</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>Arrival Delay minutes</source>
        <translation>Ankunftsverzögerung Minuten</translation>
    </message>
    <message>
        <source>Arrival Delay seconds</source>
        <translation>Ankunftsverzögerung Sekunden</translation>
    </message>
    <message>
        <source>Arrival Method</source>
        <translation>Ankunftsart</translation>
    </message>
    <message>
        <source>Arrival condition 1</source>
        <translation>Ankunftsbedingung 1</translation>
    </message>
    <message>
        <source>Arrival condition 2</source>
        <translation>Ankunftsbedingung 2</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>Bonus Goal</source>
        <translation>Bonusziel</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Fracht</translation>
    </message>
    <message>
        <source>Cargo Name</source>
        <translation>Frachtname</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Abflug</translation>
    </message>
    <message>
        <source>Departure Method</source>
        <translation>Abflugart</translation>
    </message>
    <message>
        <source>Departure condition</source>
        <translation>Abflugbedingung</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Fluggruppe</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Group Obeys Player&apos;s Radio Orders</source>
        <translation>Gruppe befolgt Funkbefehle des Spielers</translation>
    </message>
    <message>
        <source>Markings</source>
        <translation>Bemalung</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Raketen</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Number of Ships in FG</source>
        <translation>Anzahl Schiffe in der FG</translation>
    </message>
    <message>
        <source>Number of Waves</source>
        <translation>Anzahl Wellen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Percent of Full Speed</source>
        <translation>Prozent der Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Pilot Skill</source>
        <translation>Pilotenkönnen</translation>
    </message>
    <message>
        <source>Points for Completing Bonus Goal</source>
        <translation>Punkte für das erfüllte Bonusziel</translation>
    </message>
    <message>
        <source>Primary Goal</source>
        <translation>Primärziel</translation>
    </message>
    <message>
        <source>Random Special Ship Position</source>
        <translation>Zufällige Position des Sonderschiffs</translation>
    </message>
    <message>
        <source>Secondary Goal</source>
        <translation>Sekundärziel</translation>
    </message>
    <message>
        <source>Secret Goal</source>
        <translation>Geheimziel</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Schiffstyp</translation>
    </message>
    <message>
        <source>Side/IFF</source>
        <translation>Seite/IFF</translation>
    </message>
    <message>
        <source>Special Ship&apos;s Position</source>
        <translation>Position des Sonderschiffs</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Abbruchbedingung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Use This Point</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Siegbedingungen</translation>
    </message>
    <message>
        <source>X Coordinate</source>
        <translation>X-Koordinate</translation>
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation>Y-Koordinate</translation>
    </message>
    <message>
        <source>Z Coordinate</source>
        <translation>Z-Koordinate</translation>
    </message>
    <message>
        <source>action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>first parameter</source>
        <translation>erster Parameter</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>second parameter</source>
        <translation>zweiter Parameter</translation>
    </message>
    <message>
        <source>Briefing Reset Time</source>
        <translation>Dauer bis zum Neustart</translation>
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
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Condition 1</source>
        <translation>Bedingung 1</translation>
    </message>
    <message>
        <source>Condition 2</source>
        <translation>Bedingung 2</translation>
    </message>
    <message>
        <source>Primary Goals, condition 1</source>
        <translation>Primärziele, Bedingung 1</translation>
    </message>
    <message>
        <source>Primary Goals, condition 2</source>
        <translation>Primärziele, Bedingung 2</translation>
    </message>
    <message>
        <source>Secondary Goals, condition 1</source>
        <translation>Sekundärziele, Bedingung 1</translation>
    </message>
    <message>
        <source>Secondary Goals, condition 2</source>
        <translation>Sekundärziele, Bedingung 2</translation>
    </message>
    <message>
        <source>Bonus Goals, condition 1</source>
        <translation>Bonusziele, Bedingung 1</translation>
    </message>
    <message>
        <source>Bonus Goals, condition 2</source>
        <translation>Bonusziele, Bedingung 2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::LogicMapView</name>
    <message>
        <source>%1 → %2
%3: %4</source>
        <translation>%1 → %2
%3: %4</translation>
    </message>
    <message>
        <source> (AND the other condition)</source>
        <translation> (UND die andere Bedingung)</translation>
    </message>
    <message>
        <source> (OR the other condition)</source>
        <translation> (ODER die andere Bedingung)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::LogicWords</name>
    <message>
        <source>Mission start</source>
        <translation>Missionsstart</translation>
    </message>
    <message>
        <source>Primary Goals</source>
        <translation>Primärziele</translation>
    </message>
    <message>
        <source>Secondary Goals</source>
        <translation>Sekundärziele</translation>
    </message>
    <message>
        <source>Bonus Goals</source>
        <translation>Bonusziele</translation>
    </message>
    <message>
        <source>Secret Goals</source>
        <translation>Geheimziele</translation>
    </message>
    <message>
        <source>Flight group %1: names no flight group</source>
        <translation>Fluggruppe %1: gibt es nicht</translation>
    </message>
    <message>
        <source>flight group %1 (names no flight group)</source>
        <translation>Fluggruppe %1 (gibt es nicht)</translation>
    </message>
    <message>
        <source>%1 after start</source>
        <translation>%1 nach Start</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>nach: %1</translation>
    </message>
    <message>
        <source>%1 after %2</source>
        <translation>%1 nach: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, or at %2 after start</source>
        <translation>%1, oder %2 nach Start</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>arrives from</source>
        <translation>kommt aus</translation>
    </message>
    <message>
        <source>departs to</source>
        <translation>fliegt ab nach</translation>
    </message>
    <message>
        <source>alt. arrives from</source>
        <translation>alt. kommt aus</translation>
    </message>
    <message>
        <source>alt. departs to</source>
        <translation>alt. fliegt ab nach</translation>
    </message>
    <message>
        <source>order %1 target %2</source>
        <translation>Befehl %1 Ziel %2</translation>
    </message>
    <message>
        <source>goal: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>created</source>
        <translation>erzeugt</translation>
    </message>
    <message>
        <source>destroyed</source>
        <translation>zerstört</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>angegriffen</translation>
    </message>
    <message>
        <source>captured</source>
        <translation>gekapert</translation>
    </message>
    <message>
        <source>identified</source>
        <translation>identifiziert</translation>
    </message>
    <message>
        <source>boarded</source>
        <translation>geentert</translation>
    </message>
    <message>
        <source>docked with</source>
        <translation>angedockt</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>lahmgelegt</translation>
    </message>
    <message>
        <source>survived</source>
        <translation>überlebt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>completed its mission</source>
        <translation>Mission erfüllt</translation>
    </message>
    <message>
        <source>completed its primary mission</source>
        <translation>Primärmission erfüllt</translation>
    </message>
    <message>
        <source>failed its primary mission</source>
        <translation>Primärmission verfehlt</translation>
    </message>
    <message>
        <source>completed its secondary mission</source>
        <translation>Sekundärmission erfüllt</translation>
    </message>
    <message>
        <source>failed its secondary mission</source>
        <translation>Sekundärmission verfehlt</translation>
    </message>
    <message>
        <source>completed its bonus mission</source>
        <translation>Bonusmission erfüllt</translation>
    </message>
    <message>
        <source>failed its bonus mission</source>
        <translation>Bonusmission verfehlt</translation>
    </message>
    <message>
        <source>dropped off</source>
        <translation>abgesetzt</translation>
    </message>
    <message>
        <source>reinforced</source>
        <translation>verstärkt</translation>
    </message>
    <message>
        <source>started to be captured</source>
        <translation>wird gekapert</translation>
    </message>
    <message>
        <source>blasted to 50% hull strength</source>
        <translation>auf 50% Hülle beschossen</translation>
    </message>
    <message>
        <source>run out of missiles</source>
        <translation>keine Raketen mehr</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>arrive</source>
        <translation>ankommen</translation>
    </message>
    <message>
        <source>completed its Primary Mission</source>
        <translation>Primärmission erfüllt</translation>
    </message>
    <message>
        <source>failed its Primary Mission</source>
        <translation>Primärmission verfehlt</translation>
    </message>
    <message>
        <source>completed its Secondary Mission</source>
        <translation>Sekundärmission erfüllt</translation>
    </message>
    <message>
        <source>failed its Secondary Mission</source>
        <translation>Sekundärmission verfehlt</translation>
    </message>
    <message>
        <source>completed its Bonus Mission</source>
        <translation>Bonusmission erfüllt</translation>
    </message>
    <message>
        <source>failed its Bonus Mission</source>
        <translation>Bonusmission verfehlt</translation>
    </message>
    <message>
        <source>blasted to 50% hull</source>
        <translation>auf 50% Hülle beschossen</translation>
    </message>
    <message>
        <source>arrival condition %1</source>
        <translation>Ankunftsbedingung %1</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>Abflugbedingung</translation>
    </message>
    <message>
        <source>arrival mothership</source>
        <translation>Ankunfts-Mutterschiff</translation>
    </message>
    <message>
        <source>departure mothership</source>
        <translation>Abflug-Mutterschiff</translation>
    </message>
    <message>
        <source>alternate arrival mothership</source>
        <translation>alternatives Ankunfts-Mutterschiff</translation>
    </message>
    <message>
        <source>alternate departure mothership</source>
        <translation>alternatives Abflug-Mutterschiff</translation>
    </message>
    <message>
        <source>order %1, target %2</source>
        <translation>Befehl %1, Ziel %2</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>Bedingung %1</translation>
    </message>
    <message>
        <source>primary condition %1</source>
        <translation>Primärbedingung %1</translation>
    </message>
    <message>
        <source>secondary condition %1</source>
        <translation>Sekundärbedingung %1</translation>
    </message>
    <message>
        <source>bonus condition %1</source>
        <translation>Bonusbedingung %1</translation>
    </message>
    <message>
        <source>flight group tag</source>
        <translation>Fluggruppen-Markierung</translation>
    </message>
    <message>
        <source>primary goal</source>
        <translation>Primärziel</translation>
    </message>
    <message>
        <source>secondary goal</source>
        <translation>Sekundärziel</translation>
    </message>
    <message>
        <source>secret goal</source>
        <translation>Geheimziel</translation>
    </message>
    <message>
        <source>bonus goal</source>
        <translation>Bonusziel</translation>
    </message>
    <message>
        <source>%1 %2 must %3</source>
        <translation>%1 %2 müssen %3</translation>
    </message>
    <message>
        <source>%1 of this flight group must %2</source>
        <translation>%1 dieser Fluggruppe müssen %2</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot; (%3)</source>
        <translation>Fluggruppe %1 »%2« (%3)</translation>
    </message>
    <message>
        <source>Message %1 &quot;%2&quot;</source>
        <translation>Meldung %1 »%2«</translation>
    </message>
    <message>
        <source>Global goals</source>
        <translation>Globale Ziele</translation>
    </message>
    <message>
        <source>Briefing event %1 at time %2</source>
        <translation>Besprechungsereignis %1 bei Zeit %2</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Abflug</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>An-/Abflugart</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Siegbedingungen</translation>
    </message>
    <message>
        <source>No flight group, message, goal or briefing tag names %1.</source>
        <translation>Keine Fluggruppe, Meldung, kein Ziel und keine Besprechungsmarkierung nennt %1.</translation>
    </message>
    <message>
        <source>flight group %1</source>
        <translation>Fluggruppe %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Maps</name>
    <message>
        <source>Show Rebel</source>
        <translation>Rebellen zeigen</translation>
    </message>
    <message>
        <source>Show Imperial</source>
        <translation>Imperiale zeigen</translation>
    </message>
    <message>
        <source>Show IFF 3</source>
        <translation>IFF 3 zeigen</translation>
    </message>
    <message>
        <source>Show IFF 4</source>
        <translation>IFF 4 zeigen</translation>
    </message>
    <message>
        <source>Show IFF 5</source>
        <translation>IFF 5 zeigen</translation>
    </message>
    <message>
        <source>Show IFF 6</source>
        <translation>IFF 6 zeigen</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::MissionDocument</name>
    <message>
        <source>Edit Ship</source>
        <translation>Schiff bearbeiten</translation>
    </message>
    <message>
        <source>Edit Ship &apos;%1&apos;</source>
        <translation>Schiff „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit Message %1</source>
        <translation>Meldung %1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete Ship</source>
        <translation>Schiff löschen</translation>
    </message>
    <message>
        <source>Delete Ship &apos;%1&apos;</source>
        <translation>Schiff „%1“ löschen</translation>
    </message>
    <message>
        <source>Delete Message %1</source>
        <translation>Meldung %1 löschen</translation>
    </message>
    <message>
        <source>Duplicate Ship</source>
        <translation>Schiff duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Ship &apos;%1&apos;</source>
        <translation>Schiff „%1“ duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Message %1</source>
        <translation>Meldung %1 duplizieren</translation>
    </message>
    <message>
        <source>Cut Ship</source>
        <translation>Schiff ausschneiden</translation>
    </message>
    <message>
        <source>Cut Ship &apos;%1&apos;</source>
        <translation>Schiff „%1“ ausschneiden</translation>
    </message>
    <message>
        <source>Cut Message %1</source>
        <translation>Meldung %1 ausschneiden</translation>
    </message>
    <message>
        <source>New Ship</source>
        <translation>Neues Schiff</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>Neue Meldung</translation>
    </message>
</context>
<context>
    <name>korvane::ui::MissionReport</name>
    <message>
        <source>WARNING: %1</source>
        <translation>WARNUNG: %1</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
    <message>
        <source>Number of ships may exceed maximum (28).  Only 28 ships can be in the mission arena
concurrently.  However, more ships can be created and used, as long as they do not
cause the number of ships in the arena to go over 28.  Attempting to have more ships
in the arena will cause the last ships to be created to be absent.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>Die Zahl der Schiffe kann das Maximum (28) überschreiten. Nur 28 Schiffe können gleichzeitig im Einsatzgebiet sein. Es können aber mehr Schiffe erzeugt und eingesetzt werden, solange dadurch nie mehr als 28 Schiffe zugleich im Einsatzgebiet sind. Sollen mehr Schiffe im Einsatzgebiet sein, fehlen die zuletzt erzeugten.</translation>
    </message>
    <message>
        <source>The flight group %1 &quot;%2&quot; has more than 9 ships.  The additional ships
will not be numbered properly in the CMD.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>Die Fluggruppe %1 „%2“ hat mehr als 9 Schiffe. Die weiteren Schiffe werden im CMD nicht richtig nummeriert.</translation>
    </message>
    <message>
        <source>No flight group/position is specified for the player.</source>
        <translation>Für den Spieler ist keine Fluggruppe/Position angegeben.</translation>
    </message>
    <message>
        <source>More than one flight group/position specified for the player.</source>
        <translation>Für den Spieler ist mehr als eine Fluggruppe/Position angegeben.</translation>
    </message>
    <message>
        <source>%1 names flight group %2, which does not exist.</source>
        <translation>%1 nennt Fluggruppe %2, die es nicht gibt.</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot; waits for flight group %3 &quot;%4&quot;, which never arrives.</source>
        <translation>Fluggruppe %1 „%2“ wartet auf Fluggruppe %3 „%4“, die nie ankommt.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names tag %4, which does not exist.</source>
        <translation>Besprechungsereignis %1 (%2 zur Zeit %3) nennt Markierung %4, die es nicht gibt.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names string %4, which does not exist.</source>
        <translation>Besprechungsereignis %1 (%2 zur Zeit %3) nennt Text %4, den es nicht gibt.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names tag %4, whose text is empty.</source>
        <translation>Besprechungsereignis %1 (%2 zur Zeit %3) nennt Markierung %4, deren Text leer ist.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names string %4, whose text is empty.</source>
        <translation>Besprechungsereignis %1 (%2 zur Zeit %3) nennt Text %4, der leer ist.</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot;, %3</source>
        <translation>%3 der Fluggruppe %1 „%2“</translation>
    </message>
    <message>
        <source>Message %1 &quot;%2&quot;, %3</source>
        <translation>%3 der Meldung %1 „%2“</translation>
    </message>
    <message>
        <source>Global goals, %1</source>
        <translation>%1 der globalen Ziele</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3)</source>
        <translation>Besprechungsereignis %1 (%2 zur Zeit %3)</translation>
    </message>
    <message>
        <source>arrival condition 1</source>
        <translation>Ankunftsbedingung 1</translation>
    </message>
    <message>
        <source>arrival condition 2</source>
        <translation>Ankunftsbedingung 2</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>Abflugbedingung</translation>
    </message>
    <message>
        <source>arrival mothership</source>
        <translation>Ankunfts-Mutterschiff</translation>
    </message>
    <message>
        <source>departure mothership</source>
        <translation>Abflug-Mutterschiff</translation>
    </message>
    <message>
        <source>alternate arrival mothership</source>
        <translation>Alternatives Ankunfts-Mutterschiff</translation>
    </message>
    <message>
        <source>alternate departure mothership</source>
        <translation>Alternatives Abflug-Mutterschiff</translation>
    </message>
    <message>
        <source>order 1, target 1</source>
        <translation>Ziel 1 des Befehls 1</translation>
    </message>
    <message>
        <source>order 1, target 2</source>
        <translation>Ziel 2 des Befehls 1</translation>
    </message>
    <message>
        <source>order 1, target 3</source>
        <translation>Ziel 3 des Befehls 1</translation>
    </message>
    <message>
        <source>order 1, target 4</source>
        <translation>Ziel 4 des Befehls 1</translation>
    </message>
    <message>
        <source>order 2, target 1</source>
        <translation>Ziel 1 des Befehls 2</translation>
    </message>
    <message>
        <source>order 2, target 2</source>
        <translation>Ziel 2 des Befehls 2</translation>
    </message>
    <message>
        <source>order 2, target 3</source>
        <translation>Ziel 3 des Befehls 2</translation>
    </message>
    <message>
        <source>order 2, target 4</source>
        <translation>Ziel 4 des Befehls 2</translation>
    </message>
    <message>
        <source>order 3, target 1</source>
        <translation>Ziel 1 des Befehls 3</translation>
    </message>
    <message>
        <source>order 3, target 2</source>
        <translation>Ziel 2 des Befehls 3</translation>
    </message>
    <message>
        <source>order 3, target 3</source>
        <translation>Ziel 3 des Befehls 3</translation>
    </message>
    <message>
        <source>order 3, target 4</source>
        <translation>Ziel 4 des Befehls 3</translation>
    </message>
    <message>
        <source>condition 1</source>
        <translation>Bedingung 1</translation>
    </message>
    <message>
        <source>condition 2</source>
        <translation>Bedingung 2</translation>
    </message>
    <message>
        <source>primary condition 1</source>
        <translation>Primärzielbedingung 1</translation>
    </message>
    <message>
        <source>primary condition 2</source>
        <translation>Primärzielbedingung 2</translation>
    </message>
    <message>
        <source>secondary condition 1</source>
        <translation>Sekundärzielbedingung 1</translation>
    </message>
    <message>
        <source>secondary condition 2</source>
        <translation>Sekundärzielbedingung 2</translation>
    </message>
    <message>
        <source>bonus condition 1</source>
        <translation>Bonuszielbedingung 1</translation>
    </message>
    <message>
        <source>bonus condition 2</source>
        <translation>Bonuszielbedingung 2</translation>
    </message>
    <message numerus="yes">
        <source>The mission has %n flight groups.  The game corrupts its memory with more than 48;
keep to 48 flight groups or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>Die Mission hat %n Fluggruppe. Das Spiel beschädigt bei mehr als 48 seinen Speicher; verwenden Sie höchstens 48 Fluggruppen.</numerusform>
            <numerusform>Die Mission hat %n Fluggruppen. Das Spiel beschädigt bei mehr als 48 seinen Speicher; verwenden Sie höchstens 48 Fluggruppen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The mission has %n messages.  The DOS releases of the game crash with more than 16;
keep to 16 messages or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>Die Mission hat %n Meldung. Die DOS-Fassungen des Spiels stürzen bei mehr als 16 ab; verwenden Sie höchstens 16 Meldungen.</numerusform>
            <numerusform>Die Mission hat %n Meldungen. Die DOS-Fassungen des Spiels stürzen bei mehr als 16 ab; verwenden Sie höchstens 16 Meldungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::NavigationGrid</name>
    <message>
        <source>Use This Point</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>X Coordinate</source>
        <translation>X-Koordinate</translation>
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation>Y-Koordinate</translation>
    </message>
    <message>
        <source>Z Coordinate</source>
        <translation>Z-Koordinate</translation>
    </message>
</context>
<context>
    <name>korvane::ui::OrdersEditor</name>
    <message>
        <source>Order Selector</source>
        <translation>Befehlsauswahl</translation>
    </message>
    <message>
        <source>Order 1</source>
        <translation>Befehl 1</translation>
    </message>
    <message>
        <source>Order 2</source>
        <translation>Befehl 2</translation>
    </message>
    <message>
        <source>Order 3</source>
        <translation>Befehl 3</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Befehlsnummer</translation>
    </message>
    <message>
        <source>Copy Order</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Paste Order</source>
        <translation>Befehl einfügen</translation>
    </message>
    <message>
        <source>Order Editor</source>
        <translation>Befehlseditor</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Percent of Full Speed</source>
        <translation>Prozent der Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Depends On</source>
        <translation>Hängt ab von</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>The flight groups differ in this order, so there is no one order to copy. Copy it from one flight group.</source>
        <translation>Die Fluggruppen haben hier verschiedene Befehle, es gibt also nicht den einen Befehl zum Kopieren. Kopieren Sie ihn von einer einzelnen Fluggruppe.</translation>
    </message>
    <message>
        <source>The pasted order has %1 naming %2 of the mission it was copied from.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>Der eingefügte Befehl hat %1, die %2 der Mission nennen, aus der er kopiert wurde.

Ja: Jedes nennt die Fluggruppe dieser Mission mit demselben Namen, Flugkörper und IFF, wo es genau eine gibt, sonst keine Fluggruppe.
Nein: Sie behalten ihre Nummern, die hier andere Fluggruppen nennen können.
Abbrechen: Nichts wird eingefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n Ziel</numerusform>
            <numerusform>%n Ziele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other flight group(s)</source>
        <translation>
            <numerusform>%n andere Fluggruppe</numerusform>
            <numerusform>%n andere Fluggruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no order to paste. Copy one with Copy Order.</source>
        <translation>Die Zwischenablage enthält keinen Befehl zum Einfügen. Kopieren Sie einen mit „Befehl kopieren“.</translation>
    </message>
    <message>
        <source>Targets that named the flight group the order was copied from now name this flight group.</source>
        <translation>Ziele, die die Fluggruppe nannten, aus der der Befehl kopiert wurde, nennen jetzt diese Fluggruppe.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n Ziel nennt jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
            <numerusform>%n Ziele nennen jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n nennt keine Fluggruppe</numerusform>
            <numerusform>%n nennen keine Fluggruppe</numerusform>
        </translation>
    </message>
    <message>
        <source>Order %1: %2</source>
        <translation>Befehl %1: %2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Preferences</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to create key Software\Korvane</source>
        <translation>Der Schlüssel Software\Korvane konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Prompt</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Diese Datei gibt es nicht.
Datei anlegen?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::RecoveryStore</name>
    <message>
        <source>the note cannot be read</source>
        <translation>die Notiz lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>its note is damaged</source>
        <translation>ihre Notiz ist beschädigt</translation>
    </message>
    <message>
        <source>the copy itself is missing</source>
        <translation>die Kopie selbst fehlt</translation>
    </message>
    <message>
        <source>its note is missing</source>
        <translation>ihre Notiz fehlt</translation>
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
        <translation>Über Korvane</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Korvane&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;An editor for the mission and battle files of the game TIE Fighter.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 The Korvane developers.&lt;br&gt;Free software under the MIT License.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvane&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Ein Editor für die Missions- und Schlachtdateien des Spiels TIE Fighter.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 Die Korvane-Entwickler.&lt;br&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAddTextDlg</name>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>You must select a &quot;position&quot; for this text to be in.  If you select a position already in use by another string, that string will disappear and this one will use that &quot;position&quot; instead.</source>
        <translation>Wählen Sie eine „Position“ für diesen Text. Ist die gewählte Position schon von einem anderen Text belegt, verschwindet dieser, und dieser Text nimmt seine „Position“ ein.</translation>
    </message>
    <message>
        <source>Text Attributes</source>
        <translation>Texteigenschaften</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBattleDlg</name>
    <message>
        <source>TIE Battles (*.lfd)</source>
        <translation>TIE-Schlachten (*.lfd)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Import Battle</source>
        <translation>Schlacht importieren</translation>
    </message>
    <message>
        <source>Export Battle</source>
        <translation>Schlacht exportieren</translation>
    </message>
    <message>
        <source>Battle Manager</source>
        <translation>Schlachtenverwaltung</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Schlachten</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Delete Battle</source>
        <translation>Schlacht löschen</translation>
    </message>
    <message>
        <source>Replace currently selected battle with a new battle.</source>
        <translation>Die gewählte Schlacht durch eine neue ersetzen.</translation>
    </message>
    <message>
        <source>Copy the currently selected battle&apos;s files to another directory.</source>
        <translation>Die Dateien der gewählten Schlacht in einen anderen Ordner kopieren.</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s TIE and LFD files.</source>
        <translation>Alle TIE- und LFD-Dateien der gewählten Schlacht löschen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>InfoBox</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Battle%1 - Empty</source>
        <translation>Battle%1 - leer</translation>
    </message>
    <message>
        <source>Battle%1 - Unreadable (%2)</source>
        <translation>Battle%1 - unlesbar (%2)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBattleWindow</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Missionen</translation>
    </message>
    <message>
        <source>Battle Bitmap</source>
        <translation>Schlachtbild</translation>
    </message>
    <message>
        <source>Galaxy Bitmap</source>
        <translation>Galaxiebild</translation>
    </message>
    <message>
        <source>Edit Battle Name</source>
        <translation>Schlachtname bearbeiten</translation>
    </message>
    <message>
        <source>Edit Cutscene Name</source>
        <translation>Zwischensequenzname bearbeiten</translation>
    </message>
    <message>
        <source>Edit Battle Title</source>
        <translation>Schlachttitel bearbeiten</translation>
    </message>
    <message>
        <source>Edit Cutscene Title</source>
        <translation>Zwischensequenztitel bearbeiten</translation>
    </message>
    <message>
        <source>Edit System Name</source>
        <translation>Systemname bearbeiten</translation>
    </message>
    <message>
        <source>Move Galaxy Square</source>
        <translation>Galaxiefeld verschieben</translation>
    </message>
    <message>
        <source>Edit Mission Description</source>
        <translation>Missionsbeschreibung bearbeiten</translation>
    </message>
    <message>
        <source>There is no battle in this window to save.</source>
        <translation>In diesem Fenster ist keine Schlacht zum Speichern.</translation>
    </message>
    <message>
        <source>Edit Battle Texts</source>
        <translation>Schlachttexte bearbeiten</translation>
    </message>
    <message>
        <source>Battle Name</source>
        <translation>Schlachtname</translation>
    </message>
    <message>
        <source>Cutscene Name</source>
        <translation>Zwischensequenz</translation>
    </message>
    <message>
        <source>Battle Titles</source>
        <translation>Schlachttitel</translation>
    </message>
    <message>
        <source>Cutscene Titles</source>
        <translation>Sequenztitel</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Decoding bitmap...</source>
        <translation>Bild wird entschlüsselt...</translation>
    </message>
    <message>
        <source>This bitmap is shown when this tour is selected in the &quot;Tour of Duty Desk&quot; room.  To modify it, first click save to save it, then modify it, then reload it.  The bitmap must be 91x75x256 and use the palette that will be exported with it.</source>
        <translation>Dieses Bild erscheint, wenn diese Tour im Raum „Tour of Duty Desk“ gewählt wird. Um es zu ändern, sichern Sie es zuerst, bearbeiten es und laden es dann wieder. Das Bild muss 91x75x256 groß sein und die Palette verwenden, die mit ihm exportiert wird.</translation>
    </message>
    <message>
        <source>This bitmap is on the Tour of Duty Desk screen when you enter the room.  The square that is selected grows into the &quot;Battle Bitmap&quot; when this tour is selected.  The square can be moved and resized.</source>
        <translation>Dieses Bild zeigt der Bildschirm „Tour of Duty Desk“ beim Betreten des Raums. Das gewählte Feld wächst zum „Schlachtbild“, wenn diese Tour gewählt wird. Das Feld lässt sich verschieben und in der Größe ändern.</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bilddateien (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Add Mission</source>
        <translation>Mission hinzufügen</translation>
    </message>
    <message>
        <source>TIE missions (*.tie)</source>
        <translation>TIE-Missionen (*.tie)</translation>
    </message>
    <message>
        <source>Add Mission &apos;%1&apos;</source>
        <translation>Mission „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Delete Mission %1</source>
        <translation>Mission %1 löschen</translation>
    </message>
    <message>
        <source>Move Mission Up</source>
        <translation>Mission nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Mission Down</source>
        <translation>Mission nach unten verschieben</translation>
    </message>
    <message>
        <source>Open Bitmap File...</source>
        <translation>Bilddatei öffnen...</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Bild laden</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) of the picture had no colour near the game&apos;s palette and became white.</source>
        <translation>
            <numerusform>%n Pixel des Bildes hatte keine Farbe nahe der Palette des Spiels und wurde weiß.</numerusform>
            <numerusform>%n Pixel des Bildes hatten keine Farbe nahe der Palette des Spiels und wurden weiß.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Save Bitmap As...</source>
        <translation>Bild sichern unter...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the bitmap?</source>
        <translation>Möchten Sie das Bild wirklich leeren?</translation>
    </message>
    <message>
        <source>Clear Picture</source>
        <translation>Bild leeren</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBreifingMapDlg</name>
    <message>
        <source>Briefing Map</source>
        <translation>Besprechungskarte</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster zeigen</translation>
    </message>
    <message>
        <source>Current Ship</source>
        <translation>Aktuelles Schiff</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Aktuelles zeigen</translation>
    </message>
    <message>
        <source>Inherit Start Points...</source>
        <translation>Startpunkte übernehmen...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the current briefing map with a copy of the start points for each flight group?</source>
        <translation>Soll die Besprechungskarte wirklich durch eine Kopie der Startpunkte jeder Fluggruppe ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBreifingOptionsDialog</name>
    <message>
        <source>Briefing Options</source>
        <translation>Besprechungsoptionen</translation>
    </message>
    <message>
        <source>Briefing Questions</source>
        <translation>Besprechungsfragen</translation>
    </message>
    <message>
        <source>Officers Present at Briefing</source>
        <translation>Anwesende Offiziere</translation>
    </message>
    <message>
        <source>Briefing Timing Options</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Briefing Reset Time</source>
        <translation>Dauer bis zum Neustart</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>.01 seconds</source>
        <translation>1/100 Sekunden</translation>
    </message>
    <message>
        <source>Unknown Parameters</source>
        <translation>Unbekannte Parameter</translation>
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
        <translation>Was diese Werte in der Einsatzbesprechung bewirken, ist noch unbekannt. Sie beeinflussen sie alle auf irgendeine Weise, aber auf null läuft die Besprechung einwandfrei.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfChangeZoomDialog</name>
    <message>
        <source>Change Briefing Zoom</source>
        <translation>Besprechungszoom ändern</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Karte zoomen</translation>
    </message>
    <message>
        <source>X-Zoom</source>
        <translation>X-Zoom</translation>
    </message>
    <message>
        <source>Y-Zoom</source>
        <translation>Y-Zoom</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Karte verschieben</translation>
    </message>
    <message>
        <source>X-Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y-Position</source>
        <translation>Y-Position</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfEventDlg</name>
    <message>
        <source>Briefing Event Editor</source>
        <translation>Besprechungsereignisse</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfStringPropsDlg</name>
    <message>
        <source>Briefing String Properties</source>
        <translation>Eigenschaften des Besprechungstexts</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Delete This String</source>
        <translation>Diesen Text löschen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCaptionTitleDlg</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text enclosed in brackets ( &quot;[&quot; and &quot;]&quot; ) will be highlighted.</source>
        <translation>Text in eckigen Klammern ( „[“ und „]“ ) wird hervorgehoben.</translation>
    </message>
    <message>
        <source>Putting a &quot;&gt;&quot; before the text will cause the line to be centered and highlighted.</source>
        <translation>Ein „&gt;“ vor dem Text zentriert die Zeile und hebt sie hervor.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCopyPointsDlg</name>
    <message>
        <source>Copy Points</source>
        <translation>Punkte kopieren</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Fluggruppe</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Overwrite Used Points</source>
        <translation>Belegte Punkte überschreiben</translation>
    </message>
    <message>
        <source>Flight Group(s)</source>
        <translation>Fluggruppe(n)</translation>
    </message>
    <message>
        <source>All Flight Groups</source>
        <translation>Alle Fluggruppen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEWHDlg</name>
    <message>
        <source>Save Mission Results</source>
        <translation>Ergebnis der Missionsprüfung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEditPointSetDialog</name>
    <message>
        <source>Edit Point Set</source>
        <translation>Punktsatz bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Show Points</source>
        <translation>Punkte zeigen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEndofMissionDlg</name>
    <message>
        <source>Primary Mission Success</source>
        <translation>Primärziele erfüllt</translation>
    </message>
    <message>
        <source>Primary Mission Failure</source>
        <translation>Primärziele verfehlt</translation>
    </message>
    <message>
        <source>Secondary Mission Success</source>
        <translation>Sekundärziele erfüllt</translation>
    </message>
    <message>
        <source>End of Mission Messages</source>
        <translation>Meldungen am Missionsende</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Meldung 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Meldung 2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventEditDlg</name>
    <message>
        <source>Event Properties</source>
        <translation>Ereigniseigenschaften</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Tag/FG</source>
        <translation>Markierung/FG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Wählen Sie zuerst eine Fluggruppe.</translation>
    </message>
    <message>
        <source>Find References</source>
        <translation>Verweise suchen</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Places that name %1:</source>
        <translation>&amp;Stellen, die %1 nennen:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TGlobalGoalsDlg</name>
    <message>
        <source>Global Mission Goals</source>
        <translation>Globale Missionsziele</translation>
    </message>
    <message>
        <source>Goal Selector</source>
        <translation>Zielauswahl</translation>
    </message>
    <message>
        <source>Primary Goals</source>
        <translation>Primärziele</translation>
    </message>
    <message>
        <source>Secondary Goals</source>
        <translation>Sekundärziele</translation>
    </message>
    <message>
        <source>Bonus Goals</source>
        <translation>Bonusziele</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Goal Depends On</source>
        <translation>Ziel hängt ab von</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TIFFCodesDlg</name>
    <message>
        <source>IFF Code 3 - Blue</source>
        <translation>IFF-Code 3 – Blau</translation>
    </message>
    <message>
        <source>IFF Code 4 - Purple</source>
        <translation>IFF-Code 4 – Violett</translation>
    </message>
    <message>
        <source>IFF Code 5 - Red</source>
        <translation>IFF-Code 5 – Rot</translation>
    </message>
    <message>
        <source>IFF Code 6 - Purple</source>
        <translation>IFF-Code 6 – Violett</translation>
    </message>
    <message>
        <source>IFF Codes</source>
        <translation>IFF-Codes</translation>
    </message>
    <message>
        <source>Enemy/Hostile IFF</source>
        <translation>Feindliche IFF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TLicenseDlg</name>
    <message>
        <source>License Information</source>
        <translation>Lizenzinformationen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TLogicMapWindow</name>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Arrivals only</source>
        <translation>Nur Ankünfte</translation>
    </message>
    <message>
        <source>All references</source>
        <translation>Alle Verweise</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;Export as PNG...</source>
        <translation>Als PNG e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Show &amp;legend</source>
        <translation>&amp;Legende zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Logic Map</source>
        <translation>Logikkarte</translation>
    </message>
    <message>
        <source>Logic Map - %1</source>
        <translation>Logikkarte - %1</translation>
    </message>
    <message>
        <source>Export Logic Map</source>
        <translation>Logikkarte exportieren</translation>
    </message>
    <message>
        <source>PNG images (*.png);;PDF documents (*.pdf)</source>
        <translation>PNG-Bilder (*.png);;PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The Logic Map could not be written to %1.</source>
        <translation>Die Logikkarte konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The map is too large for one image at full size; %1 shows it at %2%. Export as PDF to keep it whole at full size.</source>
        <translation>Die Karte ist für ein Bild in voller Größe zu groß; %1 zeigt sie mit %2 %. Exportieren Sie als PDF, um sie vollständig in voller Größe zu erhalten.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMapDialog</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster zeigen</translation>
    </message>
    <message>
        <source>Current Ship</source>
        <translation>Aktuelles Schiff</translation>
    </message>
    <message>
        <source>Show Only Current</source>
        <translation>Nur aktuelles zeigen</translation>
    </message>
    <message>
        <source>Show All for Current</source>
        <translation>Alle des aktuellen zeigen</translation>
    </message>
    <message>
        <source>Points to &amp;Use...</source>
        <translation>Zu &amp;verwendende Punkte...</translation>
    </message>
    <message>
        <source>Relative Dot Sizing</source>
        <translation>Relative Punktgröße</translation>
    </message>
    <message>
        <source>Point Set %1</source>
        <translation>Punktsatz %1</translation>
    </message>
    <message>
        <source>&amp;Copy Points...</source>
        <translation>Punkte &amp;kopieren...</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Points to Use</source>
        <translation>Zu verwendende Punkte</translation>
    </message>
    <message>
        <source>There are no ships to copy points from.</source>
        <translation>Es gibt keine Schiffe, von denen Punkte kopiert werden können.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Waypoints</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMessageEditDlg</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Message Editor</source>
        <translation>Meldungseditor</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Meldungstext</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Short Message</source>
        <translation>Kurzmeldung</translation>
    </message>
    <message>
        <source>Message Color</source>
        <translation>Meldungsfarbe</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Time Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Message appears </source>
        <translation>Die Meldung erscheint </translation>
    </message>
    <message>
        <source>seconds after conditions are met.</source>
        <translation>Sekunden nach Erfüllung der Bedingungen.</translation>
    </message>
    <message numerus="yes">
        <source>Message Editor - %n message(s)</source>
        <translation>
            <numerusform>Meldungseditor - %n Meldung</numerusform>
            <numerusform>Meldungseditor - %n Meldungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMissionGoalsDlg</name>
    <message>
        <source>Mission Goals</source>
        <translation>Missionsziele</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNewTIEObjectDlg</name>
    <message>
        <source>New TIE Object</source>
        <translation>Neues TIE-Objekt</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>TIE Mission</source>
        <translation>TIE-Mission</translation>
    </message>
    <message>
        <source>TIE Battle</source>
        <translation>TIE-Schlacht</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlayerFGDialog</name>
    <message>
        <source>Player&apos;s Flight Group</source>
        <translation>Fluggruppe des Spielers</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Fluggruppe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>There are no ships.</source>
        <translation>Es gibt keine Schiffe.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPrefDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>TIE Fighter (c:\tie)</source>
        <translation>TIE Fighter (c:\tie)</translation>
    </message>
    <message>
        <source>Resource (c:\tie\resource)</source>
        <translation>Ressourcen (c:\tie\resource)</translation>
    </message>
    <message>
        <source>Mission (c:\tie\mission)</source>
        <translation>Missionen (c:\tie\mission)</translation>
    </message>
    <message>
        <source>Delete Preferences From Registry</source>
        <translation>Einstellungen aus der Registry löschen</translation>
    </message>
    <message>
        <source>Click this button to delete all of this program&apos;s data from the registry.  You will lose all recorded preferences, but the program itself will not be deleted.</source>
        <translation>Klicken Sie auf diese Schaltfläche, um alle Daten dieses Programms aus der Registry zu löschen. Alle gespeicherten Einstellungen gehen verloren, das Programm selbst wird aber nicht gelöscht.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all registry entries for Korvane?</source>
        <translation>Wollen Sie wirklich alle Registry-Einträge von Korvane löschen?</translation>
    </message>
    <message>
        <source>TIE Fighter (~/tie)</source>
        <translation>TIE Fighter (~/tie)</translation>
    </message>
    <message>
        <source>Resource (~/tie/resource)</source>
        <translation>Ressourcen (~/tie/resource)</translation>
    </message>
    <message>
        <source>Mission (~/tie/mission)</source>
        <translation>Missionen (~/tie/mission)</translation>
    </message>
    <message>
        <source>Delete Preferences</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Click this button to delete all of this program&apos;s stored preferences.  You will lose all recorded preferences, but the program itself will not be deleted.</source>
        <translation>Klicken Sie auf diese Schaltfläche, um alle gespeicherten Einstellungen dieses Programms zu löschen. Alle gespeicherten Einstellungen gehen verloren, das Programm selbst wird aber nicht gelöscht.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all stored preferences of Korvane?</source>
        <translation>Wollen Sie wirklich alle gespeicherten Einstellungen von Korvane löschen?</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Find Game</source>
        <translation>Spiel &amp;finden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Display FG Names in Briefing</source>
        <translation>FG-Namen in der Einsatzbesprechung zeigen</translation>
    </message>
    <message>
        <source>Display FG Types in Briefing</source>
        <translation>FG-Typen in der Einsatzbesprechung zeigen</translation>
    </message>
    <message>
        <source>Stop Briefing Playback on Stop Points</source>
        <translation>Wiedergabe der Besprechung an Haltepunkten anhalten</translation>
    </message>
    <message>
        <source>Check Mission for Errors during Save</source>
        <translation>Mission beim Speichern auf Fehler prüfen</translation>
    </message>
    <message>
        <source>Use Short IDs in Message List Box when available</source>
        <translation>Kurz-IDs in der Meldungsliste verwenden, wo vorhanden</translation>
    </message>
    <message>
        <source>Uninstallation</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>All&amp;gemein</translation>
    </message>
    <message>
        <source>&amp;Testing</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>The game&apos;s folders are not right: %1.

Correct them now? No keeps them as they are.</source>
        <translation>Die Ordner des Spiels stimmen nicht: %1.

Jetzt korrigieren? Nein behält sie, wie sie sind.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>This is not the game&apos;s folder: %1.
The game&apos;s folder holds its program (TIE95.EXE or TIE.EXE) with its RESOURCE and MISSION folders.</source>
        <translation>Das ist nicht der Ordner des Spiels: %1.
Der Ordner des Spiels enthält sein Programm (TIE95.EXE oder TIE.EXE) mit seinen Ordnern RESOURCE und MISSION.</translation>
    </message>
    <message>
        <source>TIE Fighter was not found. Korvane looked for the game&apos;s program with its RESOURCE and MISSION folders beside it in:
%1

Browse... sets the game&apos;s folder by hand.</source>
        <translation>TIE Fighter wurde nicht gefunden. Korvane hat das Programm des Spiels mit den Ordnern RESOURCE und MISSION daneben hier gesucht:
%1

Durchsuchen... legt den Ordner des Spiels von Hand fest.</translation>
    </message>
    <message>
        <source>TIE Fighter found in %1 (%2): its three folders are filled in.</source>
        <translation>TIE Fighter in %1 gefunden (%2): Seine drei Ordner sind eingetragen.</translation>
    </message>
    <message>
        <source>

Also found in:
%1
Browse... beside the TIE Fighter folder picks one of them instead.</source>
        <translation>

Außerdem gefunden in:
%1
Durchsuchen... neben dem Ordner TIE Fighter wählt stattdessen einen davon.</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TProgressWin</name>
    <message>
        <source>Encoding DELT Resource...</source>
        <translation>DELT-Ressource wird kodiert...</translation>
    </message>
    <message>
        <source>Decoding DELT Resource...</source>
        <translation>DELT-Ressource wird dekodiert...</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TQuestionDlg</name>
    <message>
        <source>Briefing Questions</source>
        <translation>Besprechungsfragen</translation>
    </message>
    <message>
        <source>Question Category</source>
        <translation>Fragenkategorie</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Fragennummer:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Displays When:</source>
        <translation>Erscheint, wenn:</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sind</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TRecoveryDlg</name>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Ungesicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Korvane ended without closing these documents, and kept their unsaved changes.
Recover opens each as a window with its changes, not yet saved; Discard throws the changes away; Later keeps them for the next start.</source>
        <translation>Korvane wurde beendet, ohne diese Dokumente zu schließen, und hat ihre ungesicherten Änderungen aufbewahrt.
Wiederherstellen öffnet jedes in einem Fenster mit seinen Änderungen, noch nicht gespeichert; Verwerfen wirft die Änderungen weg; Später bewahrt sie für den nächsten Start auf.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Where it was</source>
        <translation>Wo sie lag</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Aufbewahrt</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nie gespeichert</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>no battle</source>
        <translation>keine Schlacht</translation>
    </message>
    <message>
        <source>a document</source>
        <translation>ein Dokument</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 kept %2 could not be read back (%3).
The copy was moved to %4, where it stays until you remove it.</source>
        <translation>Die ungesicherten Änderungen an %1, aufbewahrt am %2, konnten nicht zurückgelesen werden (%3).
Die Kopie wurde nach %4 verschoben, wo sie bleibt, bis Sie sie entfernen.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TShipDlg</name>
    <message>
        <source>Ship Editor</source>
        <translation>Schiffseditor</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Siegbedingungen</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Abflug</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>An-/Abflugart</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Ship Editor - %1</source>
        <translation>Schiffseditor - %1</translation>
    </message>
    <message numerus="yes">
        <source>Ship Editor - %n flight group(s)</source>
        <translation>
            <numerusform>Schiffseditor - %n Fluggruppe</numerusform>
            <numerusform>Schiffseditor - %n Fluggruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>Flight Group Arrives Only in This Difficulty Level:</source>
        <translation>Die Fluggruppe trifft nur in diesem Schwierigkeitsgrad ein:</translation>
    </message>
    <message>
        <source>Arrival Conditions</source>
        <translation>Ankunftsbedingungen</translation>
    </message>
    <message>
        <source>Arrival Delay</source>
        <translation>Ankunftsverzögerung</translation>
    </message>
    <message>
        <source>Flight group will arrive</source>
        <translation>Die Fluggruppe trifft</translation>
    </message>
    <message>
        <source>minutes,</source>
        <translation>Minuten und</translation>
    </message>
    <message>
        <source>seconds after the condition is met.</source>
        <translation>Sekunden nach Erfüllung der Bedingung ein.</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Abbruchbedingung</translation>
    </message>
    <message>
        <source>Flight Group will stop its mission when</source>
        <translation>Die Fluggruppe bricht ihren Einsatz ab, wenn</translation>
    </message>
    <message>
        <source>Departure Condition</source>
        <translation>Abflugbedingung</translation>
    </message>
    <message>
        <source>The flight group will leave the area when this condition is met.</source>
        <translation>Die Fluggruppe verlässt das Gebiet, wenn diese Bedingung erfüllt ist.</translation>
    </message>
    <message>
        <source>Arrival Method</source>
        <translation>Ankunftsart</translation>
    </message>
    <message>
        <source>Alternate Arrival Method</source>
        <translation>Alternative Ankunftsart</translation>
    </message>
    <message>
        <source>Departure Method</source>
        <translation>Abflugart</translation>
    </message>
    <message>
        <source>Alternate Departure Method</source>
        <translation>Alternative Abflugart</translation>
    </message>
    <message>
        <source>Hyperspace</source>
        <translation>Hyperraum</translation>
    </message>
    <message>
        <source>Mothership</source>
        <translation>Mutterschiff</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Unbekannt %1</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Namen</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Fluggruppe</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Fracht</translation>
    </message>
    <message>
        <source>&amp;Special Cargo</source>
        <translation>&amp;Sonderfracht</translation>
    </message>
    <message>
        <source>Cargo Name</source>
        <translation>Frachtname</translation>
    </message>
    <message>
        <source>Special Ship&apos;s Position</source>
        <translation>Position des Sonderschiffs</translation>
    </message>
    <message>
        <source>Random Special Ship Position</source>
        <translation>Zufällige Position des Sonderschiffs</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>An&amp;zahl</translation>
    </message>
    <message>
        <source>Number of Ships in FG</source>
        <translation>Anzahl Schiffe in der FG</translation>
    </message>
    <message>
        <source>Number of Waves</source>
        <translation>Anzahl Wellen</translation>
    </message>
    <message>
        <source>&amp;Flight Group Attributes</source>
        <translation>Eigenschaften der &amp;Fluggruppe</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Schiffstyp</translation>
    </message>
    <message>
        <source>Side/IFF</source>
        <translation>Seite/IFF</translation>
    </message>
    <message>
        <source>Pilot Skill</source>
        <translation>Pilotenkönnen</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Markings</source>
        <translation>Bemalung</translation>
    </message>
    <message>
        <source>Group Obeys Player&apos;s Radio Orders</source>
        <translation>Gruppe befolgt Funkbefehle des Spielers</translation>
    </message>
    <message>
        <source>Ship S&amp;tatus</source>
        <translation>Sta&amp;tus des Schiffs</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Raketen</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>Primary Goal</source>
        <translation>Primärziel</translation>
    </message>
    <message>
        <source>Secondary Goal</source>
        <translation>Sekundärziel</translation>
    </message>
    <message>
        <source>Secret Goal</source>
        <translation>Geheimziel</translation>
    </message>
    <message>
        <source>Bonus Goal</source>
        <translation>Bonusziel</translation>
    </message>
    <message>
        <source>of this flight group must</source>
        <translation>dieser Fluggruppe muss</translation>
    </message>
    <message>
        <source>Points for Completing Bonus Goal</source>
        <translation>Punkte für das erfüllte Bonusziel</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSplashScreen</name>
    <message>
        <source>Program Initializing ...</source>
        <translation>Programm wird gestartet ...</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStandInDlg</name>
    <message>
        <source>Battle %1</source>
        <translation>Schlacht %1</translation>
    </message>
    <message>
        <source>Battle %1 &quot;%2&quot;</source>
        <translation>Schlacht %1 „%2“</translation>
    </message>
    <message>
        <source>%1, mission %2: %3</source>
        <translation>%1, Mission %2: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>a mission and its title</comment>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>%1 (not in the mission folder)</source>
        <translation>%1 (nicht im Missionsordner)</translation>
    </message>
    <message>
        <source>Stand In For</source>
        <translation>Vertreten</translation>
    </message>
    <message>
        <source>The mission is tried in the game in place of one of the game&apos;s own missions, which is put back, byte for byte, when the game ends. &amp;Stand in for:</source>
        <translation>Die Mission wird im Spiel anstelle einer der Missionen des Spiels ausprobiert; diese wird Byte für Byte wiederhergestellt, wenn das Spiel endet. &amp;Vertreten:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTIEMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>TIE files (*.tie *.lfd)</source>
        <translation>TIE-Dateien (*.tie *.lfd)</translation>
    </message>
    <message>
        <source>TIE battles (%1)</source>
        <translation>TIE-Schlachten (%1)</translation>
    </message>
    <message>
        <source>TIE missions (%1)</source>
        <translation>TIE-Missionen (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>„%1“ ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unknown File Type!</source>
        <translation>Unbekannter Dateityp!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1
is open in another window. Close that window first, or save under another name.</source>
        <translation>%1
ist in einem anderen Fenster geöffnet. Schließen Sie zuerst dieses Fenster oder speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Battle Manager</source>
        <translation>Schlachtenverwaltung</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1
has been changed by another program since this window read it.

Yes reloads it: this window&apos;s changes and its undo history are lost, and nothing is saved.
No saves this window&apos;s version over it.
Cancel saves nothing.</source>
        <translation>%1
wurde von einem anderen Programm geändert, seit dieses Fenster die Datei gelesen hat.

Ja lädt sie neu: Die Änderungen dieses Fensters und sein Rückgängig-Verlauf gehen verloren, und nichts wird gespeichert.
Nein speichert die Fassung dieses Fensters darüber.
Abbrechen speichert nichts.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program since this window read it.

Yes reloads it (this window has no changes of its own) and saves nothing.
No saves this window&apos;s version over it.
Cancel saves nothing.</source>
        <translation>%1
wurde von einem anderen Programm geändert, seit dieses Fenster die Datei gelesen hat.

Ja lädt sie neu (dieses Fenster hat keine eigenen Änderungen) und speichert nichts.
Nein speichert die Fassung dieses Fensters darüber.
Abbrechen speichert nichts.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program.

Reload it? This window&apos;s changes and its undo history are lost.
No keeps this window&apos;s version; Save then replaces the file.</source>
        <translation>%1
wurde von einem anderen Programm geändert.

Neu laden? Die Änderungen dieses Fensters und sein Rückgängig-Verlauf gehen verloren.
Nein behält die Fassung dieses Fensters; Speichern ersetzt dann die Datei.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program.

Reload it? This window has no changes of its own to lose.
No keeps this window&apos;s version; Save then replaces the file.</source>
        <translation>%1
wurde von einem anderen Programm geändert.

Neu laden? Dieses Fenster hat keine eigenen Änderungen, die verloren gingen.
Nein behält die Fassung dieses Fensters; Speichern ersetzt dann die Datei.</translation>
    </message>
    <message>
        <source>%1
has been removed or renamed by another program since this window read it.

Save this window&apos;s version there again?</source>
        <translation>%1
wurde von einem anderen Programm entfernt oder umbenannt, seit dieses Fenster die Datei gelesen hat.

Die Fassung dieses Fensters wieder dort speichern?</translation>
    </message>
    <message>
        <source>%1
has been removed or renamed by another program.

This window keeps its version; Save writes it there again.</source>
        <translation>%1
wurde von einem anderen Programm entfernt oder umbenannt.

Dieses Fenster behält seine Fassung; Speichern schreibt sie wieder dorthin.</translation>
    </message>
    <message>
        <source>the editor opens no document of the kind &quot;%1&quot;</source>
        <translation>der Editor öffnet keine Dokumente der Art „%1“</translation>
    </message>
    <message>
        <source>the copy cannot be read</source>
        <translation>die Kopie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1
It has been removed from Recent Files.</source>
        <translation>%1
Sie wurde aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTIEMissionWindow</name>
    <message>
        <source>Verify Mission found nothing to report.</source>
        <translation>Mission prüfen hat nichts zu melden gefunden.</translation>
    </message>
    <message>
        <source>Verify Mission</source>
        <translation>Mission prüfen</translation>
    </message>
    <message>
        <source>Edit End of Mission Messages</source>
        <translation>Meldungen am Missionsende bearbeiten</translation>
    </message>
    <message>
        <source>Edit IFF Codes</source>
        <translation>IFF-Codes bearbeiten</translation>
    </message>
    <message>
        <source>Edit Global Goals</source>
        <translation>Globale Ziele bearbeiten</translation>
    </message>
    <message>
        <source>Change Player&apos;s Flight Group</source>
        <translation>Fluggruppe des Spielers ändern</translation>
    </message>
    <message>
        <source>Move Points</source>
        <translation>Punkte verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Ship(s)</source>
        <translation>
            <numerusform>%n Schiff bearbeiten</numerusform>
            <numerusform>%n Schiffe bearbeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Message(s)</source>
        <translation>
            <numerusform>%n Meldung bearbeiten</numerusform>
            <numerusform>%n Meldungen bearbeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Briefing Positions</source>
        <translation>Besprechungspositionen verschieben</translation>
    </message>
    <message>
        <source>Select a flight group first.</source>
        <translation>Wählen Sie zuerst eine Fluggruppe.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Arrives: %1</source>
        <translation>Ankunft: %1</translation>
    </message>
    <message>
        <source>Flight Groups:</source>
        <translation>Fluggruppen:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Meldungen:</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Schiffe</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Briefing</source>
        <translation>Einsatzbesprechung</translation>
    </message>
    <message>
        <source>Save Mission Results</source>
        <translation>Ergebnis der Missionsprüfung</translation>
    </message>
    <message>
        <source>Too many ships.  Delete one and try again.</source>
        <translation>Zu viele Schiffe. Löschen Sie eines und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Too many messages.  Delete one and try again.</source>
        <translation>Zu viele Meldungen. Löschen Sie eine und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Paste Message</source>
        <translation>Meldung einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Message(s)</source>
        <translation>
            <numerusform>%n Meldung einfügen</numerusform>
            <numerusform>%n Meldungen einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste Ship &apos;%1&apos;</source>
        <translation>Schiff ‚%1‘ einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Ship(s)</source>
        <translation>
            <numerusform>%n Schiff einfügen</numerusform>
            <numerusform>%n Schiffe einfügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <comment>held by pasted records</comment>
        <translation>
            <numerusform>%n Verweis</numerusform>
            <numerusform>%n Verweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <comment>named by references</comment>
        <translation>
            <numerusform>%n Fluggruppe</numerusform>
            <numerusform>%n Fluggruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted flight groups hold %1 to %2 of the mission they were copied from that were not copied with them.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>Die eingefügten Fluggruppen enthalten %1 auf %2 der Mission, aus der sie kopiert wurden, die nicht mit ihnen kopiert wurden.

Ja: Jeder nennt die Fluggruppe dieser Mission mit demselben Namen, Flugkörper und IFF, wo es genau eine gibt, sonst keine Fluggruppe.
Nein: Sie behalten ihre Nummern, die hier andere Fluggruppen nennen können.
Abbrechen: Nichts wird eingefügt.</translation>
    </message>
    <message>
        <source>The pasted messages hold %1 to %2 of the mission they were copied from that were not copied with them.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>Die eingefügten Meldungen enthalten %1 auf %2 der Mission, aus der sie kopiert wurden, die nicht mit ihnen kopiert wurden.

Ja: Jeder nennt die Fluggruppe dieser Mission mit demselben Namen, Flugkörper und IFF, wo es genau eine gibt, sonst keine Fluggruppe.
Nein: Sie behalten ihre Nummern, die hier andere Fluggruppen nennen können.
Abbrechen: Nichts wird eingefügt.</translation>
    </message>
    <message>
        <source>%1; %2 (Verify Mission lists them).</source>
        <translation>%1; %2 („Mission prüfen“ listet sie auf).</translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n Verweis nennt jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
            <numerusform>%n Verweise nennen jetzt die gleichnamige Fluggruppe dieser Mission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n nennt keine Fluggruppe</numerusform>
            <numerusform>%n nennen keine Fluggruppe</numerusform>
        </translation>
    </message>
    <message>
        <source>This mission has a player&apos;s flight group already: the pasted one is not the player&apos;s.</source>
        <translation>Diese Mission hat bereits eine Fluggruppe des Spielers: Die eingefügte ist nicht die des Spielers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>„%1“ ist noch nicht verfügbar.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Ship(s)</source>
        <translation>
            <numerusform>%n Schiff ausschneiden</numerusform>
            <numerusform>%n Schiffe ausschneiden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Ship(s)</source>
        <translation>
            <numerusform>%n Schiff löschen</numerusform>
            <numerusform>%n Schiffe löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Ship(s)</source>
        <translation>
            <numerusform>%n Schiff duplizieren</numerusform>
            <numerusform>%n Schiffe duplizieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Message(s)</source>
        <translation>
            <numerusform>%n Meldung ausschneiden</numerusform>
            <numerusform>%n Meldungen ausschneiden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Message(s)</source>
        <translation>
            <numerusform>%n Meldung löschen</numerusform>
            <numerusform>%n Meldungen löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Message(s)</source>
        <translation>
            <numerusform>%n Meldung duplizieren</numerusform>
            <numerusform>%n Meldungen duplizieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n deleted flight group(s)</source>
        <translation>
            <numerusform>die gelöschte Fluggruppe</numerusform>
            <numerusform>die %n gelöschten Fluggruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) %1</source>
        <translation>
            <numerusform>%n Verweis nennt %1</numerusform>
            <numerusform>%n Verweise nennen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) flight groups after %1</source>
        <translation>
            <numerusform>%n Verweis nennt Fluggruppen, die auf %1 folgen</numerusform>
            <numerusform>%n Verweise nennen Fluggruppen, die auf %1 folgen</numerusform>
        </translation>
    </message>
    <message>
        <source>Renumber those that name flight groups after %1, so each keeps naming its flight group</source>
        <translation>Verweise auf Fluggruppen, die auf %1 folgen, neu nummerieren, damit jeder weiter seine Fluggruppe nennt</translation>
    </message>
    <message>
        <source>Point them at no flight group (255)</source>
        <translation>Sie auf keine Fluggruppe (255) zeigen lassen</translation>
    </message>
    <message>
        <source>Point them at no flight group (255); renumber those that name flight groups after %1, so each keeps naming its flight group</source>
        <translation>Sie auf keine Fluggruppe (255) zeigen lassen; Verweise auf Fluggruppen, die auf %1 folgen, neu nummerieren, damit jeder weiter seine Fluggruppe nennt</translation>
    </message>
    <message>
        <source>%1.

Yes: %2.
No: Leave them as they are: each keeps its number and then names whatever flight group moves into its place.
Cancel: Delete nothing.</source>
        <translation>%1.

Ja: %2.
Nein: Sie so lassen, wie sie sind: Jeder behält seine Nummer und nennt dann die Fluggruppe, die an diese Stelle rückt.
Abbrechen: Nichts löschen.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTagShipDlg</name>
    <message>
        <source>Tag Ship</source>
        <translation>Schiff markieren</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Fluggruppe</translation>
    </message>
    <message>
        <source>Flight Group to Tag</source>
        <translation>Zu markierende Fluggruppe</translation>
    </message>
    <message>
        <source>Tag Position</source>
        <translation>Markierungsposition</translation>
    </message>
    <message>
        <source>You must select a &quot;position&quot; for this tag to occupy.  If you select a position that is already in use, the flight group that is currently in that position will be un-tagged and this flight group will be tagged in its place.</source>
        <translation>Wählen Sie eine „Position“ für diese Markierung. Ist die gewählte Position schon belegt, verliert die Fluggruppe dort ihre Markierung, und diese Fluggruppe wird an ihrer Stelle markiert.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTagStrEditDialog</name>
    <message>
        <source>Tag/Str Editor</source>
        <translation>Markierungen/Texte</translation>
    </message>
    <message>
        <source>Tag Editor</source>
        <translation>Markierungseditor</translation>
    </message>
    <message>
        <source>String Editor</source>
        <translation>Texteditor</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TVisiblePointsDialog</name>
    <message>
        <source>Visible Points</source>
        <translation>Sichtbare Punkte</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TestingPage</name>
    <message>
        <source>How Mission &gt; Test in Game (F9) starts the game, once the mission stands in for one of the game&apos;s own:</source>
        <translation>Wie Mission &gt; Im Spiel testen (F9) das Spiel startet, sobald die Mission eine der Missionen des Spiels vertritt:</translation>
    </message>
    <message>
        <source>&amp;DOS release in DOSBox</source>
        <translation>&amp;DOS-Version in DOSBox</translation>
    </message>
    <message>
        <source>&amp;Windows release</source>
        <translation>&amp;Windows-Version</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Befehl</translation>
    </message>
    <message>
        <source>dosbox (found on PATH)</source>
        <translation>dosbox (im PATH gefunden)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>program {game} {program} {mission}</source>
        <translation>programm {game} {program} {mission}</translation>
    </message>
    <message>
        <source>DOSBo&amp;x program:</source>
        <translation>DOSBo&amp;x-Programm:</translation>
    </message>
    <message>
        <source>Command &amp;line:</source>
        <translation>Befehls&amp;zeile:</translation>
    </message>
    <message>
        <source>Game &amp;program:</source>
        <translation>Spiel&amp;programm:</translation>
    </message>
    <message>
        <source>DOSBox starts with the game folder mounted as C: and runs the game program. The Windows release runs the game program itself (on Linux through wine). A command runs without a shell; {game}, {program} and {mission} are put into its words.</source>
        <translation>DOSBox startet mit dem Ordner des Spiels als Laufwerk C: und führt das Spielprogramm aus. Die Windows-Version führt das Spielprogramm selbst aus (unter Linux über wine). Ein Befehl läuft ohne Shell; {game}, {program} und {mission} werden in seine Wörter eingesetzt.</translation>
    </message>
    <message>
        <source>T&amp;ry</source>
        <translation>&amp;Versuchen</translation>
    </message>
    <message>
        <source>Starts the game once this way, touching no file.</source>
        <translation>Startet das Spiel einmal auf diese Weise, ohne eine Datei anzufassen.</translation>
    </message>
    <message>
        <source>DOSBox Program</source>
        <translation>DOSBox-Programm</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Started %1; no file was changed.</source>
        <translation>%1 gestartet; keine Datei wurde geändert.</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Versuchen</translation>
    </message>
</context>
</TS>
