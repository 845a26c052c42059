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
        <source>%1 is read-only, so it was left as it was. Save under another name, or make the file writable first.</source>
        <translation>%1 ist schreibgeschützt und blieb daher unverändert. Sichern Sie unter einem anderen Namen, oder heben Sie zuerst den Schreibschutz der Datei auf.</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
    <name>korvane::ui::Briefing</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
    <name>korvane::ui::Help</name>
    <message>
        <source>The manual is in English for now.</source>
        <translation>Das Handbuch gibt es vorerst nur auf Englisch.</translation>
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
</TS>
