<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>korvane::Codes</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>2X Missiles</source>
        <translation>Misiles x2</translation>
    </message>
    <message>
        <source>1/2 Missiles</source>
        <translation>1/2 misiles</translation>
    </message>
    <message>
        <source>Shields Down</source>
        <translation>Escudos bajados</translation>
    </message>
    <message>
        <source>1/2 Shields</source>
        <translation>1/2 escudos</translation>
    </message>
    <message>
        <source>Lasers Out</source>
        <translation>Láseres averiados</translation>
    </message>
    <message>
        <source>Hyperdrive Off</source>
        <translation>Hiperimpulsor apagado</translation>
    </message>
    <message>
        <source>Shields Off, Recharging</source>
        <translation>Escudos apagados, recargando</translation>
    </message>
    <message>
        <source>Shields Added</source>
        <translation>Escudos añadidos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Heavy Bomb</source>
        <translation>Bomba pesada</translation>
    </message>
    <message>
        <source>Heavy Rocket</source>
        <translation>Cohete pesado</translation>
    </message>
    <message>
        <source>Concussion Missile</source>
        <translation>Misil de impacto</translation>
    </message>
    <message>
        <source>Torpedo</source>
        <translation>Torpedo</translation>
    </message>
    <message>
        <source>Adv. Concussion Missile</source>
        <translation>Misil de impacto avanz.</translation>
    </message>
    <message>
        <source>Adv. Torpedo</source>
        <translation>Torpedo avanz.</translation>
    </message>
    <message>
        <source>Mag Pulse Torp</source>
        <translation>Torpedo de pulso magn.</translation>
    </message>
    <message>
        <source>Tractor Beam</source>
        <translation>Rayo tractor</translation>
    </message>
    <message>
        <source>Jammer Beam</source>
        <translation>Rayo inhibidor</translation>
    </message>
    <message>
        <source>Decoy Beam</source>
        <translation>Rayo señuelo</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Recluta</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veterano</translation>
    </message>
    <message>
        <source>Officer</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Top Ace (Invincible)</source>
        <translation>As de élite (invencible)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Rojo claro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Vic</source>
        <translation>En V</translation>
    </message>
    <message>
        <source>Finger Four</source>
        <translation>Cuatro dedos</translation>
    </message>
    <message>
        <source>Line Astern</source>
        <translation>En columna</translation>
    </message>
    <message>
        <source>Line Abreast</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Echelon Right</source>
        <translation>Escalón derecha</translation>
    </message>
    <message>
        <source>Echelon Left</source>
        <translation>Escalón izquierda</translation>
    </message>
    <message>
        <source>Double Astern</source>
        <translation>Doble columna</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Escalonada</translation>
    </message>
    <message>
        <source>High X</source>
        <translation>X alta</translation>
    </message>
    <message>
        <source>Vic Abreast</source>
        <translation>V en línea</translation>
    </message>
    <message>
        <source>High Vic</source>
        <translation>V alta</translation>
    </message>
    <message>
        <source>Reverse High Vic</source>
        <translation>V alta invertida</translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>Easy Only</source>
        <translation>Solo fácil</translation>
    </message>
    <message>
        <source>Medium Only</source>
        <translation>Solo medio</translation>
    </message>
    <message>
        <source>Hard Only</source>
        <translation>Solo difícil</translation>
    </message>
    <message>
        <source>Better Than Easy</source>
        <translation>Superior a fácil</translation>
    </message>
    <message>
        <source>Less Than Hard</source>
        <translation>Inferior a difícil</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>its shields are down</source>
        <translation>sus escudos estén bajados</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>it is out of missiles</source>
        <translation>se quede sin misiles</translation>
    </message>
    <message>
        <source>it&apos;s hull is at 50% strength</source>
        <translation>su casco esté al 50%</translation>
    </message>
    <message>
        <source>it is attacked</source>
        <translation>sea atacado</translation>
    </message>
    <message>
        <source>100 percent</source>
        <translation>100 por ciento</translation>
    </message>
    <message>
        <source>50 percent</source>
        <translation>50 por ciento</translation>
    </message>
    <message>
        <source>At least one</source>
        <translation>Al menos uno</translation>
    </message>
    <message>
        <source>All but one</source>
        <translation>Todos menos uno</translation>
    </message>
    <message>
        <source>The special craft in</source>
        <translation>La nave especial de</translation>
    </message>
    <message>
        <source>Start Point 1</source>
        <translation>Punto de inicio 1</translation>
    </message>
    <message>
        <source>Start Point 2</source>
        <translation>Punto de inicio 2</translation>
    </message>
    <message>
        <source>Start Point 3</source>
        <translation>Punto de inicio 3</translation>
    </message>
    <message>
        <source>Start Point 4</source>
        <translation>Punto de inicio 4</translation>
    </message>
    <message>
        <source>Waypoint 1</source>
        <translation>Punto 1</translation>
    </message>
    <message>
        <source>Waypoint 2</source>
        <translation>Punto 2</translation>
    </message>
    <message>
        <source>Waypoint 3</source>
        <translation>Punto 3</translation>
    </message>
    <message>
        <source>Waypoint 4</source>
        <translation>Punto 4</translation>
    </message>
    <message>
        <source>Waypoint 5</source>
        <translation>Punto 5</translation>
    </message>
    <message>
        <source>Waypoint 6</source>
        <translation>Punto 6</translation>
    </message>
    <message>
        <source>Waypoint 7</source>
        <translation>Punto 7</translation>
    </message>
    <message>
        <source>Waypoint 8</source>
        <translation>Punto 8</translation>
    </message>
    <message>
        <source>Rendezvous Point</source>
        <translation>Punto de encuentro</translation>
    </message>
    <message>
        <source>Hyperspace Point</source>
        <translation>Punto de hiperespacio</translation>
    </message>
    <message>
        <source>Briefing Point</source>
        <translation>Punto de informe</translation>
    </message>
    <message>
        <source>Both Officers</source>
        <translation>Ambos oficiales</translation>
    </message>
    <message>
        <source>Flight Officer</source>
        <translation>Oficial de vuelo</translation>
    </message>
    <message>
        <source>Secret Order Officer</source>
        <translation>Oficial de la Orden Secreta</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Grupo de vuelo</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Tipo de nave</translation>
    </message>
    <message>
        <source>Ship Category</source>
        <translation>Categoría de nave</translation>
    </message>
    <message>
        <source>Object Category</source>
        <translation>Categoría de objeto</translation>
    </message>
    <message>
        <source>IFF Code</source>
        <translation>Código IFF</translation>
    </message>
    <message>
        <source>Ship Orders</source>
        <translation>Órdenes de nave</translation>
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
        <translation>Varios</translation>
    </message>
    <message>
        <source>Next Order</source>
        <translation>Orden siguiente</translation>
    </message>
    <message>
        <source>Next Ship</source>
        <translation>Nave siguiente</translation>
    </message>
    <message>
        <source>Starfighters</source>
        <translation>Cazas estelares</translation>
    </message>
    <message>
        <source>Transport Craft</source>
        <translation>Transportes</translation>
    </message>
    <message>
        <source>Freighter Craft</source>
        <translation>Cargueros</translation>
    </message>
    <message>
        <source>Starships</source>
        <translation>Naves estelares</translation>
    </message>
    <message>
        <source>Utility Craft</source>
        <translation>Naves auxiliares</translation>
    </message>
    <message>
        <source>Platforms</source>
        <translation>Plataformas</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Minas</translation>
    </message>
    <message>
        <source>Space Craft</source>
        <translation>Naves espaciales</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Stationary Craft</source>
        <translation>Naves inmóviles</translation>
    </message>
    <message>
        <source>Craft Returning to Base</source>
        <translation>Naves que regresan a la base</translation>
    </message>
    <message>
        <source>Non-evading Craft</source>
        <translation>Naves que no esquivan</translation>
    </message>
    <message>
        <source>Craft Flying in Formation</source>
        <translation>Naves en formación</translation>
    </message>
    <message>
        <source>Rendezvousing Craft</source>
        <translation>Naves en encuentro</translation>
    </message>
    <message>
        <source>Disabled Craft</source>
        <translation>Naves inutilizadas</translation>
    </message>
    <message>
        <source>Craft Awaiting Boarding</source>
        <translation>Naves en espera de abordaje</translation>
    </message>
    <message>
        <source>Craft on Free Patrol</source>
        <translation>Naves en patrulla libre</translation>
    </message>
    <message>
        <source>Craft Attacking Escorts</source>
        <translation>Naves que atacan escoltas</translation>
    </message>
    <message>
        <source>Craft Attacking in Response</source>
        <translation>Naves que contraatacan</translation>
    </message>
    <message>
        <source>Escorting Fighters</source>
        <translation>Cazas de escolta</translation>
    </message>
    <message>
        <source>Craft Attempting to Disable</source>
        <translation>Naves que intentan inutilizar</translation>
    </message>
    <message>
        <source>Craft Delivering Cargo</source>
        <translation>Naves que entregan carga</translation>
    </message>
    <message>
        <source>Craft Seizing Cargo</source>
        <translation>Naves que capturan carga</translation>
    </message>
    <message>
        <source>Craft Exchanging Cargo</source>
        <translation>Naves que intercambian carga</translation>
    </message>
    <message>
        <source>Capturing Craft</source>
        <translation>Naves de captura</translation>
    </message>
    <message>
        <source>Craft Destroying Cargo</source>
        <translation>Naves que destruyen carga</translation>
    </message>
    <message>
        <source>Craft Picking Up Cargo</source>
        <translation>Naves que recogen carga</translation>
    </message>
    <message>
        <source>Waiting Fighters</source>
        <translation>Cazas en espera</translation>
    </message>
    <message>
        <source>Waiting Starships</source>
        <translation>Naves estelares en espera</translation>
    </message>
    <message>
        <source>Patrolling Starships</source>
        <translation>Naves estelares en patrulla</translation>
    </message>
    <message>
        <source>Starships Waiting for Returning Craft</source>
        <translation>Naves estelares que esperan regresos</translation>
    </message>
    <message>
        <source>Starships Waiting to Dispatch Craft</source>
        <translation>Naves estelares que esperan lanzar naves</translation>
    </message>
    <message>
        <source>Starships Waiting for Boarding Craft</source>
        <translation>Naves estelares que esperan abordajes</translation>
    </message>
    <message>
        <source>Starships Waiting for Boarding Craft to Appear</source>
        <translation>Naves que esperan la llegada de abordajes</translation>
    </message>
    <message>
        <source>Starships Returning to Base</source>
        <translation>Naves estelares que regresan a la base</translation>
    </message>
    <message>
        <source>Rookie Flown Craft</source>
        <translation>Naves pilotadas por reclutas</translation>
    </message>
    <message>
        <source>Novice Flown Craft</source>
        <translation>Naves pilotadas por novatos</translation>
    </message>
    <message>
        <source>Veteran Flown Craft</source>
        <translation>Naves pilotadas por veteranos</translation>
    </message>
    <message>
        <source>Officer Flown Craft</source>
        <translation>Naves pilotadas por oficiales</translation>
    </message>
    <message>
        <source>Ace Flown Craft</source>
        <translation>Naves pilotadas por ases</translation>
    </message>
    <message>
        <source>Top Ace Flown Craft</source>
        <translation>Naves pilotadas por ases de élite</translation>
    </message>
    <message>
        <source>Rebel Craft</source>
        <translation>Naves rebeldes</translation>
    </message>
    <message>
        <source>Imperial Craft</source>
        <translation>Naves imperiales</translation>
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
        <translation>100% de todos</translation>
    </message>
    <message>
        <source>75% of all</source>
        <translation>75% de todos</translation>
    </message>
    <message>
        <source>50% of all</source>
        <translation>50% de todos</translation>
    </message>
    <message>
        <source>25% of all</source>
        <translation>25% de todos</translation>
    </message>
    <message>
        <source>At least one of all</source>
        <translation>Al menos uno de todos</translation>
    </message>
    <message>
        <source>All but one of all</source>
        <translation>Todos menos uno de todos</translation>
    </message>
    <message>
        <source>All non-special craft in</source>
        <translation>Todas las naves no especiales de</translation>
    </message>
    <message>
        <source>All non-player craft in</source>
        <translation>Todas las naves no jugadoras de</translation>
    </message>
    <message>
        <source>The player&apos;s craft in</source>
        <translation>La nave del jugador de</translation>
    </message>
    <message>
        <source>always</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>be created</source>
        <translation>ser creado</translation>
    </message>
    <message>
        <source>arrive</source>
        <translation>llegar</translation>
    </message>
    <message>
        <source>be destroyed</source>
        <translation>ser destruido</translation>
    </message>
    <message>
        <source>be attacked</source>
        <translation>ser atacado</translation>
    </message>
    <message>
        <source>be captured</source>
        <translation>ser capturado</translation>
    </message>
    <message>
        <source>be identified</source>
        <translation>ser identificado</translation>
    </message>
    <message>
        <source>be boarded</source>
        <translation>ser abordado</translation>
    </message>
    <message>
        <source>be docked with</source>
        <translation>recibir un acoplamiento</translation>
    </message>
    <message>
        <source>be disabled</source>
        <translation>ser inutilizado</translation>
    </message>
    <message>
        <source>have survived</source>
        <translation>haber sobrevivido</translation>
    </message>
    <message>
        <source>have completed its mission</source>
        <translation>haber cumplido su misión</translation>
    </message>
    <message>
        <source>have completed its primary mission</source>
        <translation>haber cumplido su misión primaria</translation>
    </message>
    <message>
        <source>have failed its primary mission</source>
        <translation>haber fallado su misión primaria</translation>
    </message>
    <message>
        <source>have completed its secondary mission</source>
        <translation>haber cumplido su misión secundaria</translation>
    </message>
    <message>
        <source>have failed its secondary mission</source>
        <translation>haber fallado su misión secundaria</translation>
    </message>
    <message>
        <source>have completed its bonus mission</source>
        <translation>haber cumplido su misión de bonificación</translation>
    </message>
    <message>
        <source>have failed its bonus mission</source>
        <translation>haber fallado su misión de bonificación</translation>
    </message>
    <message>
        <source>have completed its Primary Mission</source>
        <translation>haber cumplido su misión primaria</translation>
    </message>
    <message>
        <source>have failed its Primary Mission</source>
        <translation>haber fallado su misión primaria</translation>
    </message>
    <message>
        <source>have completed its Secondary Mission</source>
        <translation>haber cumplido su misión secundaria</translation>
    </message>
    <message>
        <source>have failed its Secondary Mission</source>
        <translation>haber fallado su misión secundaria</translation>
    </message>
    <message>
        <source>have completed its Bonus Mission</source>
        <translation>haber cumplido su misión de bonificación</translation>
    </message>
    <message>
        <source>have failed its Bonus Mission</source>
        <translation>haber fallado su misión de bonificación</translation>
    </message>
    <message>
        <source>be dropped off</source>
        <translation>ser dejado</translation>
    </message>
    <message>
        <source>be reinforced</source>
        <translation>ser reforzado</translation>
    </message>
    <message>
        <source>have started to be captured</source>
        <translation>estar siendo capturado</translation>
    </message>
    <message>
        <source>be blasted to 50% hull strength</source>
        <translation>quedar con el casco al 50%</translation>
    </message>
    <message>
        <source>be blasted to 50% hull</source>
        <translation>quedar con el casco al 50%</translation>
    </message>
    <message>
        <source>run out of missiles</source>
        <translation>quedarse sin misiles</translation>
    </message>
    <message>
        <source>Hold Station</source>
        <translation>Mantener posición</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Regresar</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Dar vueltas</translation>
    </message>
    <message>
        <source>Circle and Evade</source>
        <translation>Dar vueltas y esquivar</translation>
    </message>
    <message>
        <source>Rendezvous</source>
        <translation>Encuentro</translation>
    </message>
    <message>
        <source>Await Boarding (Disabled)</source>
        <translation>Esperar abordaje (inutilizado)</translation>
    </message>
    <message>
        <source>Await Boarding (Disabled) 2</source>
        <translation>Esperar abordaje (inutilizado) 2</translation>
    </message>
    <message>
        <source>Attack Target</source>
        <translation>Atacar blanco</translation>
    </message>
    <message>
        <source>Attack Escorters</source>
        <translation>Atacar escoltas</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation>Desconocido ???</translation>
    </message>
    <message>
        <source>Escort</source>
        <translation>Escoltar</translation>
    </message>
    <message>
        <source>Disable Target</source>
        <translation>Inutilizar blanco</translation>
    </message>
    <message>
        <source>Board and Give Cargo</source>
        <translation>Abordar y entregar carga</translation>
    </message>
    <message>
        <source>Board and Take Cargo</source>
        <translation>Abordar y tomar carga</translation>
    </message>
    <message>
        <source>Board and Exchange Cargo</source>
        <translation>Abordar e intercambiar carga</translation>
    </message>
    <message>
        <source>Board and Capture</source>
        <translation>Abordar y capturar</translation>
    </message>
    <message>
        <source>Board and Contact</source>
        <translation>Abordar y contactar</translation>
    </message>
    <message>
        <source>Pick Up Craft</source>
        <translation>Recoger nave</translation>
    </message>
    <message>
        <source>Drop Off Craft</source>
        <translation>Dejar nave</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Wait 2</source>
        <translation>Esperar 2</translation>
    </message>
    <message>
        <source>Starship Circle</source>
        <translation>Nave estelar: dar vueltas</translation>
    </message>
    <message>
        <source>Starship Wait Return</source>
        <translation>Nave estelar: esperar regreso</translation>
    </message>
    <message>
        <source>Starship Wait Create</source>
        <translation>Nave estelar: esperar llegada</translation>
    </message>
    <message>
        <source>Starship Protect</source>
        <translation>Nave estelar: proteger</translation>
    </message>
    <message>
        <source>Starship Protect II</source>
        <translation>Nave estelar: proteger II</translation>
    </message>
    <message>
        <source>Starship Attack</source>
        <translation>Nave estelar: atacar</translation>
    </message>
    <message>
        <source>Starship Disable</source>
        <translation>Nave estelar: inutilizar</translation>
    </message>
    <message>
        <source>Starship Wait</source>
        <translation>Nave estelar: esperar</translation>
    </message>
    <message>
        <source>Starship Go Home</source>
        <translation>Nave estelar: regresar</translation>
    </message>
    <message>
        <source>Starship Wait 2</source>
        <translation>Nave estelar: esperar 2</translation>
    </message>
    <message>
        <source>Starship Board</source>
        <translation>Nave estelar: abordar</translation>
    </message>
    <message>
        <source>Starship Board and Repair</source>
        <translation>Nave estelar: abordar y reparar</translation>
    </message>
    <message>
        <source>Starship Hold Station</source>
        <translation>Nave estelar: mantener posición</translation>
    </message>
    <message>
        <source>Starship Hold Station 2</source>
        <translation>Nave estelar: mantener posición 2</translation>
    </message>
    <message>
        <source>Starship Fly Home</source>
        <translation>Nave estelar: volver a la base</translation>
    </message>
    <message>
        <source>Starship Evade Waypoint</source>
        <translation>Nave estelar: evadir en punto</translation>
    </message>
    <message>
        <source>Starship Evade Waypoint II</source>
        <translation>Nave estelar: evadir en punto II</translation>
    </message>
    <message>
        <source>Starship Rendezvous</source>
        <translation>Nave estelar: encuentro</translation>
    </message>
    <message>
        <source>Starship Disabled</source>
        <translation>Nave estelar: inutilizada</translation>
    </message>
    <message>
        <source>Meaningless</source>
        <translation>Sin efecto</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Número de vueltas</translation>
    </message>
    <message>
        <source>Number of dockings to wait for</source>
        <translation>Acoplamientos a esperar</translation>
    </message>
    <message>
        <source>Docking Time - (x5 seconds)</source>
        <translation>Tiempo de acoplamiento - (x5 s)</translation>
    </message>
    <message>
        <source>Number of docking ops to do</source>
        <translation>Acoplamientos a realizar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Flight Group to Drop Off</source>
        <translation>Grupo de vuelo a dejar</translation>
    </message>
    <message>
        <source>Time to Wait - (x5 seconds)</source>
        <translation>Tiempo de espera - (x5 s)</translation>
    </message>
    <message>
        <source>Num 1 Repeats - Unkown Function</source>
        <translation>Repeticiones 1 - función desconocida</translation>
    </message>
    <message>
        <source>Num 2 Repeats - Unkown Function</source>
        <translation>Repeticiones 2 - función desconocida</translation>
    </message>
    <message>
        <source>the special ship in</source>
        <translation>la nave especial de</translation>
    </message>
    <message>
        <source>The flight group is stationary, but not disabled.</source>
        <translation>El grupo de vuelo está inmóvil, pero no inutilizado.</translation>
    </message>
    <message>
        <source>The flight group returns to its mothership or enters hyperspace.</source>
        <translation>El grupo de vuelo regresa a su nave nodriza o entra en el hiperespacio.</translation>
    </message>
    <message>
        <source>The flight group circles through its waypoints and fires at its targets.</source>
        <translation>El grupo de vuelo recorre sus puntos en círculo y dispara a sus blancos.</translation>
    </message>
    <message>
        <source>The flight group circles through its waypoints, fires at targets, and evades enemy fire.</source>
        <translation>El grupo de vuelo recorre sus puntos en círculo, dispara a los blancos y esquiva el fuego enemigo.</translation>
    </message>
    <message>
        <source>The flight group flies to its rendezvous point and waits for X number of dockings.</source>
        <translation>El grupo de vuelo vuela a su punto de encuentro y espera X acoplamientos.</translation>
    </message>
    <message>
        <source>The flight group is disabled.</source>
        <translation>El grupo de vuelo está inutilizado.</translation>
    </message>
    <message>
        <source>The flight group attacks its targets.</source>
        <translation>El grupo de vuelo ataca a sus blancos.</translation>
    </message>
    <message>
        <source>The flight group attacks flight groups with orders to escort.</source>
        <translation>El grupo de vuelo ataca a los grupos de vuelo con orden de escolta.</translation>
    </message>
    <message>
        <source>Unknown.</source>
        <translation>Desconocido.</translation>
    </message>
    <message>
        <source>The flight group escorts its targets.</source>
        <translation>El grupo de vuelo escolta a sus blancos.</translation>
    </message>
    <message>
        <source>The flight group disables its targets.</source>
        <translation>El grupo de vuelo inutiliza sus blancos.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and gives its cargo.  Targets must be stationary.</source>
        <translation>El grupo de vuelo aborda sus blancos y les entrega su carga.  Los blancos deben estar inmóviles.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and takes their cargo.  Targets must be stationary.</source>
        <translation>El grupo de vuelo aborda sus blancos y toma su carga.  Los blancos deben estar inmóviles.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and exchanges cargo.  Targets must be stationary.</source>
        <translation>El grupo de vuelo aborda sus blancos e intercambia carga.  Los blancos deben estar inmóviles.</translation>
    </message>
    <message>
        <source>The flight group boards its targets and captures them.  Targets must be disabled.</source>
        <translation>El grupo de vuelo aborda sus blancos y los captura.  Los blancos deben estar inutilizados.</translation>
    </message>
    <message>
        <source>The flight group boards its target and contacts it.  Targets must be disabled.</source>
        <translation>El grupo de vuelo aborda su blanco y lo contacta.  Los blancos deben estar inutilizados.</translation>
    </message>
    <message>
        <source>The flight group picks up its target.  Targets must be stationary.</source>
        <translation>El grupo de vuelo recoge su blanco.  Los blancos deben estar inmóviles.</translation>
    </message>
    <message>
        <source>The flight group drops off the indicated flight group.  See help file for more info.</source>
        <translation>El grupo de vuelo deja el grupo de vuelo indicado.  Consulte la ayuda para más información.</translation>
    </message>
    <message>
        <source>The flight group waits for the specified amount of time.</source>
        <translation>El grupo de vuelo espera el tiempo indicado.</translation>
    </message>
    <message>
        <source>The starship circles through its waypoints and fires at its targets.</source>
        <translation>La nave estelar recorre sus puntos en círculo y dispara a sus blancos.</translation>
    </message>
    <message>
        <source>The starship waits for all flight groups with it specified as mothership to reboard itself.</source>
        <translation>La nave estelar espera a que todos los grupos de vuelo que la tienen como nave nodriza vuelvan a bordo.</translation>
    </message>
    <message>
        <source>The starship waits until all flight groups with it designated mothership arrive.</source>
        <translation>La nave estelar espera a que lleguen todos los grupos de vuelo que la tienen como nave nodriza.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and fires at craft that have attacked its targets.</source>
        <translation>La nave estelar recorre sus puntos y dispara a las naves que han atacado a sus blancos.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and attacks its targets.</source>
        <translation>La nave estelar recorre sus puntos y ataca a sus blancos.</translation>
    </message>
    <message>
        <source>The starship flies through its waypoints and disables its targets.</source>
        <translation>La nave estelar recorre sus puntos e inutiliza sus blancos.</translation>
    </message>
    <message>
        <source>The starship waits the specified amount of time.</source>
        <translation>La nave estelar espera el tiempo indicado.</translation>
    </message>
    <message>
        <source>The starship enters hyperspace.</source>
        <translation>La nave estelar entra en el hiperespacio.</translation>
    </message>
    <message>
        <source>The starship boards its targets.  Targets must be stopped.</source>
        <translation>La nave estelar aborda sus blancos.  Los blancos deben estar detenidos.</translation>
    </message>
    <message>
        <source>The starship boards its targets and repairs their systems.  Targets must be stopped.</source>
        <translation>La nave estelar aborda sus blancos y repara sus sistemas.  Los blancos deben estar detenidos.</translation>
    </message>
    <message>
        <source>The starship sits still and shoots at its targets.</source>
        <translation>La nave estelar permanece inmóvil y dispara a sus blancos.</translation>
    </message>
    <message>
        <source>The starship circles waypoint one.</source>
        <translation>La nave estelar da vueltas alrededor del punto 1.</translation>
    </message>
    <message>
        <source>The starship flies to waypoint one and rendezvouses with other craft.</source>
        <translation>La nave estelar vuela al punto 1 y se encuentra allí con otras naves.</translation>
    </message>
    <message>
        <source>The starship is disabled.</source>
        <translation>La nave estelar está inutilizada.</translation>
    </message>
    <message>
        <source>Primary Goals</source>
        <translation>Objetivos primarios</translation>
    </message>
    <message>
        <source>Secondary Goals</source>
        <translation>Objetivos secundarios</translation>
    </message>
    <message>
        <source>Bonus Goals</source>
        <translation>Objetivos de bonificación</translation>
    </message>
    <message>
        <source>Secret Goals</source>
        <translation>Objetivos secretos</translation>
    </message>
    <message>
        <source>(various)</source>
        <translation>(varios)</translation>
    </message>
    <message>
        <source>Stop Point</source>
        <translation>Punto de parada</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Mover el mapa</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Zoom del mapa</translation>
    </message>
    <message>
        <source>Clear Boxes</source>
        <translation>Borrar recuadros</translation>
    </message>
    <message>
        <source>Flight Group Tag 1</source>
        <translation>Marca de grupo de vuelo 1</translation>
    </message>
    <message>
        <source>Flight Group Tag 2</source>
        <translation>Marca de grupo de vuelo 2</translation>
    </message>
    <message>
        <source>Flight Group Tag 3</source>
        <translation>Marca de grupo de vuelo 3</translation>
    </message>
    <message>
        <source>Flight Group Tag 4</source>
        <translation>Marca de grupo de vuelo 4</translation>
    </message>
    <message>
        <source>Flight Group Tag 5</source>
        <translation>Marca de grupo de vuelo 5</translation>
    </message>
    <message>
        <source>Flight Group Tag 6</source>
        <translation>Marca de grupo de vuelo 6</translation>
    </message>
    <message>
        <source>Flight Group Tag 7</source>
        <translation>Marca de grupo de vuelo 7</translation>
    </message>
    <message>
        <source>Flight Group Tag 8</source>
        <translation>Marca de grupo de vuelo 8</translation>
    </message>
    <message>
        <source>Text Tag 1</source>
        <translation>Marca de texto 1</translation>
    </message>
    <message>
        <source>Text Tag 2</source>
        <translation>Marca de texto 2</translation>
    </message>
    <message>
        <source>Text Tag 3</source>
        <translation>Marca de texto 3</translation>
    </message>
    <message>
        <source>Text Tag 4</source>
        <translation>Marca de texto 4</translation>
    </message>
    <message>
        <source>Text Tag 5</source>
        <translation>Marca de texto 5</translation>
    </message>
    <message>
        <source>Text Tag 6</source>
        <translation>Marca de texto 6</translation>
    </message>
    <message>
        <source>Text Tag 7</source>
        <translation>Marca de texto 7</translation>
    </message>
    <message>
        <source>Text Tag 8</source>
        <translation>Marca de texto 8</translation>
    </message>
    <message>
        <source>Clear Text Tags</source>
        <translation>Borrar marcas de texto</translation>
    </message>
    <message>
        <source>Pre-Mission Officer Questions</source>
        <translation>Preguntas al oficial antes de la misión</translation>
    </message>
    <message>
        <source>Pre-Mission Secret Order Questions</source>
        <translation>Preguntas a la Orden Secreta antes de la misión</translation>
    </message>
    <message>
        <source>Post-Mission Officer Questions</source>
        <translation>Preguntas al oficial después de la misión</translation>
    </message>
    <message>
        <source>Post-Mission Secret Order Questions</source>
        <translation>Preguntas a la Orden Secreta después de la misión</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>cumplidos</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallidos</translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation>Elemento 1</translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation>Elemento 2</translation>
    </message>
    <message>
        <source>Item 3</source>
        <translation>Elemento 3</translation>
    </message>
    <message>
        <source>Item 4</source>
        <translation>Elemento 4</translation>
    </message>
    <message>
        <source>Item 5</source>
        <translation>Elemento 5</translation>
    </message>
    <message>
        <source>Item 6</source>
        <translation>Elemento 6</translation>
    </message>
    <message>
        <source>Item 7</source>
        <translation>Elemento 7</translation>
    </message>
    <message>
        <source>Item 8</source>
        <translation>Elemento 8</translation>
    </message>
    <message>
        <source>Item 8 </source>
        <translation>Elemento 8 </translation>
    </message>
    <message>
        <source>Item 9</source>
        <translation>Elemento 9</translation>
    </message>
    <message>
        <source>Item 10</source>
        <translation>Elemento 10</translation>
    </message>
</context>
<context>
    <name>korvane::Library</name>
    <message>
        <source>Too many events.</source>
        <translation>Demasiados eventos.</translation>
    </message>
    <message>
        <source>The caption/title text database is full.  Go to Briefing|Edit Strings, and delete some strings.</source>
        <translation>La base de textos de título y subtítulo está llena. Abra Informe | Editar textos y borre algunos textos.</translation>
    </message>
    <message>
        <source>The caption/title text database is full.  Go to Briefing|Edit Tags, and delete some strings.</source>
        <translation>La base de textos de título y subtítulo está llena. Abra Informe | Editar marcas y borre algunos textos.</translation>
    </message>
    <message>
        <source>Type a text first: an empty text names no tag or string.</source>
        <translation>Escriba primero un texto: un texto vacío no nombra ninguna marca ni texto.</translation>
    </message>
    <message>
        <source>WARNING:  Whatever actions you take in this dialog box directly affect the battles and missions in the copy of TIE Fighter that resides in the directory specified in the File | Preferences dialog box.</source>
        <translation>ADVERTENCIA: todo lo que haga en este cuadro de diálogo afecta directamente a las batallas y misiones de la copia de TIE Fighter que está en la carpeta indicada en Archivo | Preferencias.</translation>
    </message>
    <message>
        <source>It is HIGHLY RECOMMENDED that you make a backup copy of TIE Fighter and any battles/missions you want to save before changing anything in this dialog box.</source>
        <translation>Se RECOMIENDA ENCARECIDAMENTE hacer una copia de seguridad de TIE Fighter y de las batallas/misiones que quiera conservar antes de cambiar nada en este cuadro de diálogo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>There is no battle in that slot!</source>
        <translation>¡No hay ninguna batalla en esa ranura!</translation>
    </message>
    <message>
        <source>There is no battle in the currently selected slot!</source>
        <translation>¡No hay ninguna batalla en la ranura elegida!</translation>
    </message>
    <message>
        <source>File creation error!</source>
        <translation>¡Error al crear el archivo!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>Error deleting file!</source>
        <translation>¡Error al borrar el archivo!</translation>
    </message>
    <message>
        <source>The battle in that slot cannot be read!</source>
        <translation>¡La batalla de esa ranura no se puede leer!</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s LFD &amp; TIE files from the TIE Fighter directory and replace them with new files?</source>
        <translation>¿Borrar todos los archivos LFD y TIE de la batalla elegida de la carpeta de TIE Fighter y sustituirlos por archivos nuevos?</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s LFD &amp; TIE files from the TIE Fighter directory?</source>
        <translation>¿Borrar todos los archivos LFD y TIE de la batalla elegida de la carpeta de TIE Fighter?</translation>
    </message>
    <message>
        <source>The battle file could not be read, so its missions are unknown; its TIE files were not deleted.</source>
        <translation>No se pudo leer el archivo de la batalla, así que sus misiones son desconocidas; sus archivos TIE no se borraron.</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Valor fuera de rango</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Desbordamiento de entero</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>The file is in use by another program; close it there and try again</source>
        <translation>Otro programa está usando el archivo; ciérrelo allí y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>An empty file name names no file</source>
        <translation>Un nombre de archivo vacío no designa ningún archivo</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>A post-mission question entry has the length 1; at least the two bytes before its text must follow. The file is damaged.</source>
        <translation>Una entrada de pregunta posterior a la misión tiene la longitud 1; deben seguir al menos los dos bytes anteriores a su texto. El archivo está dañado.</translation>
    </message>
    <message>
        <source>A post-mission question entry has the length 1 and cannot be written.</source>
        <translation>Una entrada de pregunta posterior a la misión tiene la longitud 1 y no se puede escribir.</translation>
    </message>
    <message>
        <source>Error reading LFD file!</source>
        <translation>¡Error al leer el archivo LFD!</translation>
    </message>
    <message>
        <source>A battle text holds a zero byte, which would split it in two.</source>
        <translation>Un texto de la batalla contiene un byte nulo, que lo dividiría en dos.</translation>
    </message>
    <message>
        <source>A battle section&apos;s tail holds a zero byte, which would make it a text.</source>
        <translation>El final de una sección de la batalla contiene un byte nulo, que lo convertiría en un texto.</translation>
    </message>
    <message>
        <source>The battle has no picture name (section 2 is empty).</source>
        <translation>La batalla no tiene nombre de imagen (la sección 2 está vacía).</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen no es válida</translation>
    </message>
    <message>
        <source>A picture without pixels cannot be saved as a bitmap.</source>
        <translation>Una imagen sin píxeles no se puede guardar como BMP.</translation>
    </message>
    <message>
        <source>The TIE mission directory is not set. Set it in File &gt; Preferences.</source>
        <translation>La carpeta de misiones de TIE no está definida. Defínala en Archivo &gt; Preferencias.</translation>
    </message>
    <message>
        <source>The TIE resource directory is not set. Set it in File &gt; Preferences.</source>
        <translation>La carpeta de recursos de TIE no está definida. Defínala en Archivo &gt; Preferencias.</translation>
    </message>
    <message>
        <source>the event runs past the end of the briefing section</source>
        <translation>el evento sobrepasa el final de la sección del informe</translation>
    </message>
    <message>
        <source>the table holds at most 200 events</source>
        <translation>la tabla admite como máximo 200 eventos</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it was. Save under another name, or make the file writable first.</source>
        <translation>%1 es de solo lectura, así que se dejó como estaba. Guarde con otro nombre o permita primero escribir en el archivo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>%1 is not a regular file: the system makes its contents as it is read</source>
        <translation>%1 no es un archivo normal: el sistema genera su contenido al leerlo</translation>
    </message>
    <message>
        <source>%1: not a folder, so it holds no %2</source>
        <translation>%1: no es una carpeta, así que no contiene %2</translation>
    </message>
    <message>
        <source>%1: a folder is not a file</source>
        <translation>%1: una carpeta no es un archivo</translation>
    </message>
    <message>
        <source>%1: a named pipe is not a file</source>
        <translation>%1: una tubería con nombre no es un archivo</translation>
    </message>
    <message>
        <source>%1: a device is not a file</source>
        <translation>%1: un dispositivo no es un archivo</translation>
    </message>
    <message>
        <source>%1: a socket is not a file</source>
        <translation>%1: un socket no es un archivo</translation>
    </message>
    <message>
        <source>%1: this is not a file</source>
        <translation>%1: esto no es un archivo</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any mission can be</source>
        <translation>más de %1 bytes, más de lo que puede ocupar una misión</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any battle can be</source>
        <translation>más de %1 bytes, más de lo que puede ocupar una batalla</translation>
    </message>
    <message>
        <source>more than %1 bytes, larger than any battle picture can be</source>
        <translation>más de %1 bytes, más de lo que puede ocupar una imagen de batalla</translation>
    </message>
    <message>
        <source>The briefing was cut at event %1 (word %2): %3. The events before it are shown; the section is saved as it was read until the briefing&apos;s events are edited.</source>
        <translation>El informe se cortó en el evento %1 (palabra %2): %3. Se muestran los eventos anteriores; la sección se guarda tal como se leyó hasta que se editen los eventos del informe.</translation>
    </message>
    <message>
        <source>event code %1 is not a valid event</source>
        <translation>el código de evento %1 no es un evento válido</translation>
    </message>
    <message>
        <source>Unsupported bitmap format: %1</source>
        <translation>Formato de imagen no admitido: %1</translation>
    </message>
    <message>
        <source>header of %1 bytes</source>
        <translation>cabecera de %1 bytes</translation>
    </message>
    <message>
        <source>%1 bits per pixel</source>
        <translation>%1 bits por píxel</translation>
    </message>
    <message>
        <source>compression %1</source>
        <translation>compresión %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other name(s) (hard links), which saving would part from it; save it under another name</source>
        <translation>
            <numerusform>el archivo tiene %n nombre más (enlace duro), del que guardarlo lo separaría; guárdelo con otro nombre</numerusform>
            <numerusform>el archivo tiene %n nombres más (enlaces duros), de los que guardarlo lo separaría; guárdelo con otro nombre</numerusform>
        </translation>
    </message>
    <message>
        <source>it holds no resource at all</source>
        <translation>no contiene ningún recurso</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Este archivo</translation>
    </message>
    <message>
        <source>The mission name &quot;%1&quot; cannot name a mission file: a mission name holds 1 to 8 characters and no &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or &quot;..&quot;.</source>
        <translation>El nombre de misión «%1» no puede nombrar un archivo de misión: un nombre de misión tiene de 1 a 8 caracteres y ningún «/», «\», «:» ni «..».</translation>
    </message>
    <message>
        <source>The resource name &quot;%1&quot; is longer than 8 characters.</source>
        <translation>El nombre de recurso «%1» tiene más de 8 caracteres.</translation>
    </message>
    <message>
        <source>The battle file name &quot;%1&quot; is longer than 8 characters without &quot;.lfd&quot;; the game could not read the battle back.</source>
        <translation>El nombre de archivo de la batalla «%1» tiene más de 8 caracteres sin «.lfd»; el juego no podría volver a leer la batalla.</translation>
    </message>
    <message>
        <source>The picture name &quot;%1&quot; is longer than 8 characters; the game could not find it.</source>
        <translation>El nombre de imagen «%1» tiene más de 8 caracteres; el juego no la encontraría.</translation>
    </message>
    <message>
        <source>The battle&apos;s picture has %1 bytes, more than the %2 a battle holds.</source>
        <translation>La imagen de la batalla tiene %1 bytes, más de los %2 que admite una batalla.</translation>
    </message>
    <message>
        <source>The battle would be %1 bytes with the resources it keeps, more than the %2 a battle file is read at.</source>
        <translation>La batalla tendría %1 bytes con los recursos que conserva, más de los %2 hasta los que se lee un archivo de batalla.</translation>
    </message>
    <message>
        <source>%1 is not a battle: %2.</source>
        <translation>%1 no es una batalla: %2.</translation>
    </message>
    <message>
        <source>Not a battle: %1.</source>
        <translation>No es una batalla: %1.</translation>
    </message>
    <message>
        <source>it holds no TEXT resource (%1)</source>
        <translation>no contiene ningún recurso TEXT (%1)</translation>
    </message>
    <message>
        <source>it holds no TEXT resource named &quot;%1&quot; after the file, and its TEXT resource %2 holds no battle that reads (%3)</source>
        <translation>no contiene ningún recurso TEXT llamado «%1» como el archivo, y su recurso TEXT %2 no contiene ninguna batalla legible (%3)</translation>
    </message>
    <message>
        <source>it holds no TEXT resource named &quot;%1&quot; after the file, and its TEXT resources %2 hold no battle that reads (%3)</source>
        <translation>no contiene ningún recurso TEXT llamado «%1» como el archivo, y sus recursos TEXT %2 no contienen ninguna batalla legible (%3)</translation>
    </message>
    <message>
        <source>%1 holds a battle made as %2: its text is named &quot;%3&quot;, and the game finds a battle&apos;s text only under its file&apos;s own name (&quot;%4&quot;).</source>
        <translation>%1 contiene una batalla creada como %2: su texto se llama «%3», y el juego solo encuentra el texto de una batalla con el nombre de su propio archivo («%4»).</translation>
    </message>
    <message>
        <source>%1 holds a battle made as %2: its text is named &quot;%3&quot;, and the game finds a battle&apos;s text only under its file&apos;s own name (&quot;%4&quot;, longer than the 8 letters a name holds).</source>
        <translation>%1 contiene una batalla creada como %2: su texto se llama «%3», y el juego solo encuentra el texto de una batalla con el nombre de su propio archivo («%4», más largo que las 8 letras que admite un nombre).</translation>
    </message>
    <message>
        <source>%1 Named %2 again it opens; the Battle Manager&apos;s Import puts it in a slot under the slot&apos;s own name.</source>
        <translation>%1 Con el nombre %2 vuelve a abrirse; la importación del Gestor de batallas la coloca en una ranura con el nombre propio de la ranura.</translation>
    </message>
    <message>
        <source>%1

Import it anyway? The slot&apos;s file %2 is written with its text named &quot;%3&quot;, as the game looks for it, so nothing depends on the old name.</source>
        <translation>%1

¿Importarla de todos modos? El archivo %2 de la ranura se escribe con su texto llamado «%3», como lo busca el juego, así que nada depende del nombre antiguo.</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>no RESOURCE or MISSION folder in %1</source>
        <translation>no hay carpeta RESOURCE ni MISSION en %1</translation>
    </message>
    <message>
        <source>no RESOURCE folder in %1</source>
        <translation>no hay carpeta RESOURCE en %1</translation>
    </message>
    <message>
        <source>no MISSION folder in %1</source>
        <translation>no hay carpeta MISSION en %1</translation>
    </message>
    <message>
        <source>no TIE Fighter program (%1) in %2</source>
        <translation>no hay programa de TIE Fighter (%1) en %2</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n resource(s): %1</source>
        <translation>
            <numerusform>contiene %n recurso: %1</numerusform>
            <numerusform>contiene %n recursos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>File %1 already exists.  Overwrite?</source>
        <translation>El archivo %1 ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a mission (%2).</source>
        <translation>%1 no es una misión (%2).</translation>
    </message>
    <message>
        <source>%1 The battle was not imported.</source>
        <translation>%1 La batalla no se ha importado.</translation>
    </message>
    <message>
        <source>%1 The battle was not exported.</source>
        <translation>%1 La batalla no se ha exportado.</translation>
    </message>
    <message>
        <source>Mission file %1 not found!</source>
        <translation>¡No se encontró el archivo de misión %1!</translation>
    </message>
    <message>
        <source>%1 It was not copied.</source>
        <translation>%1 El archivo de misión no se ha copiado.</translation>
    </message>
    <message>
        <source>%1 It was not deleted.</source>
        <translation>%1 No se ha borrado.</translation>
    </message>
    <message>
        <source>Error copying %1 to %2: %3</source>
        <translation>Error al copiar %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>korvane::render::Briefing</name>
    <message>
        <source>Stop Point</source>
        <translation>Punto de parada</translation>
    </message>
    <message>
        <source>Clr FG Boxes</source>
        <translation>Borr. marcos GV</translation>
    </message>
    <message>
        <source>Clr Strs</source>
        <translation>Borr. textos</translation>
    </message>
</context>
<context>
    <name>korvane::render::LogicMap</name>
    <message>
        <source>arrival condition</source>
        <translation>condición de llegada</translation>
    </message>
    <message>
        <source>message condition</source>
        <translation>condición de mensaje</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>condición de salida</translation>
    </message>
    <message>
        <source>mothership</source>
        <translation>nave nodriza</translation>
    </message>
    <message>
        <source>order target</source>
        <translation>blanco de orden</translation>
    </message>
    <message>
        <source>global goal condition</source>
        <translation>condición de objetivo global</translation>
    </message>
    <message>
        <source>flight group&apos;s own goal</source>
        <translation>objetivo propio del grupo de vuelo</translation>
    </message>
    <message>
        <source>Legend (cause → effect)</source>
        <translation>Leyenda (causa → efecto)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Briefing</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>korvane::ui::BriefingMessages</name>
    <message>
        <source>%1 Editing them drops the events from the cut on when the mission is saved. Edit the briefing?</source>
        <translation>%1 Si los edita, al guardar la misión se descartan los eventos a partir del corte. ¿Editar el informe?</translation>
    </message>
    <message>
        <source>The briefing section holds words its events do not account for (after the last event, or a word count of %1); it is saved as it was read until the briefing&apos;s events are edited. Editing them drops those words when the mission is saved. Edit the briefing?</source>
        <translation>La sección del informe contiene palabras que sus eventos no explican (tras el último evento, o un recuento de palabras de %1); se guarda tal como se leyó hasta que se editan los eventos del informe. Si los edita, esas palabras se descartan al guardar la misión. ¿Editar el informe?</translation>
    </message>
    <message>
        <source>%1 : Flight Group Tag  FG: %2 Pos: %3</source>
        <translation>%1 : Marca de grupo de vuelo  GV: %2 Pos.: %3</translation>
    </message>
    <message>
        <source>%1 : Text Tag  Str: %2 Pos: %3 Color: %4 X: %5 Y: %6</source>
        <translation>%1 : Marca de texto  Texto: %2 Pos.: %3 Color: %4 X: %5 Y: %6</translation>
    </message>
    <message>
        <source>%1 : Stop Point</source>
        <translation>%1 : Punto de parada</translation>
    </message>
    <message>
        <source>%1 : Title Text  Str: %2</source>
        <translation>%1 : Título  Texto: %2</translation>
    </message>
    <message>
        <source>%1 : Caption Text  Str: %2</source>
        <translation>%1 : Subtítulo  Texto: %2</translation>
    </message>
    <message>
        <source>%1 : Move Map  X: %2 Y: %3</source>
        <translation>%1 : Mover el mapa  X: %2 Y: %3</translation>
    </message>
    <message>
        <source>%1 : Zoom Map  X: %2 Y: %3</source>
        <translation>%1 : Zoom del mapa  X: %2 Y: %3</translation>
    </message>
    <message>
        <source>%1 : Clear Boxes</source>
        <translation>%1 : Borrar recuadros</translation>
    </message>
    <message>
        <source>%1 : Clear Text Tags</source>
        <translation>%1 : Borrar marcas de texto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::BriefingTab</name>
    <message>
        <source>Move Briefing Text</source>
        <translation>Mover texto del informe</translation>
    </message>
    <message>
        <source>Add Briefing Text</source>
        <translation>Añadir texto al informe</translation>
    </message>
    <message>
        <source>Edit Briefing Text</source>
        <translation>Editar texto del informe</translation>
    </message>
    <message>
        <source>Delete Briefing Text</source>
        <translation>Borrar texto del informe</translation>
    </message>
    <message>
        <source>Delete this flight group tag</source>
        <translation>Borrar esta marca de grupo de vuelo</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>Propiedades de la marca</translation>
    </message>
    <message>
        <source>Delete Flight Group Tag</source>
        <translation>Borrar marca de grupo de vuelo</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Ampliar mapa</translation>
    </message>
    <message>
        <source>Move Map</source>
        <translation>Mover mapa</translation>
    </message>
    <message>
        <source>Add Text On Map</source>
        <translation>Añadir texto en el mapa</translation>
    </message>
    <message>
        <source>Change Title Text</source>
        <translation>Cambiar el título</translation>
    </message>
    <message>
        <source>Change Caption Text</source>
        <translation>Cambiar el subtítulo</translation>
    </message>
    <message>
        <source>Add Flight Group Tag</source>
        <translation>Añadir marca de grupo de vuelo</translation>
    </message>
    <message>
        <source>Clear Text Tags</source>
        <translation>Borrar marcas de texto</translation>
    </message>
    <message>
        <source>Clear Flight Group Tags</source>
        <translation>Borrar marcas de grupo de vuelo</translation>
    </message>
    <message>
        <source>Set/Clear Breakpoint</source>
        <translation>Poner/quitar punto de parada</translation>
    </message>
    <message>
        <source>Briefing Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Rebobinar</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Paso adelante</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zoom Briefing Map</source>
        <translation>Ampliar mapa del informe</translation>
    </message>
    <message>
        <source>Move Briefing Map</source>
        <translation>Mover mapa del informe</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Set Caption Text</source>
        <translation>Poner subtítulo</translation>
    </message>
    <message>
        <source>Set Title Text</source>
        <translation>Poner título</translation>
    </message>
    <message>
        <source>Tag Flight Group</source>
        <translation>Marcar grupo de vuelo</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Borrar el evento «%1»</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Insertar el evento «%1»</translation>
    </message>
    <message>
        <source>Clear ALL text tags from this point on?</source>
        <translation>¿Borrar TODAS las marcas de texto a partir de este punto?</translation>
    </message>
    <message>
        <source>Delete &quot;clear all text tags event&quot; in this frame?</source>
        <translation>¿Borrar el evento «borrar todas las marcas de texto» de este fotograma?</translation>
    </message>
    <message>
        <source>Clear Ship Tags</source>
        <translation>Borrado de marcas de nave</translation>
    </message>
    <message>
        <source>Clear ALL ship tags from this point on?</source>
        <translation>¿Borrar TODAS las marcas de nave a partir de este punto?</translation>
    </message>
    <message>
        <source>Delete &quot;clear fg tags&quot; event in current frame?</source>
        <translation>¿Borrar el evento «borrar marcas de GV» de este fotograma?</translation>
    </message>
    <message>
        <source>Break Point</source>
        <translation>Punto de parada</translation>
    </message>
    <message>
        <source>Insert a break point here?</source>
        <translation>¿Insertar un punto de parada aquí?</translation>
    </message>
    <message>
        <source>Delete break point in current frame?</source>
        <translation>¿Borrar el punto de parada de este fotograma?</translation>
    </message>
    <message>
        <source>Clear entire briefing?</source>
        <translation>¿Borrar todo el informe?</translation>
    </message>
    <message>
        <source>Clear Briefing</source>
        <translation>Borrar informe</translation>
    </message>
    <message>
        <source>Edit Briefing Options</source>
        <translation>Editar opciones del informe</translation>
    </message>
    <message>
        <source>Edit Briefing Questions</source>
        <translation>Editar preguntas del informe</translation>
    </message>
    <message>
        <source>Edit Tags</source>
        <translation>Editar marcas</translation>
    </message>
    <message>
        <source>Edit Strings</source>
        <translation>Editar textos</translation>
    </message>
    <message>
        <source>Edit Briefing Events</source>
        <translation>Editar eventos del informe</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos de archivo</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Crear un archivo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir un archivo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Guardar el archivo actual</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Guardar el archivo actual como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Cerrar el archivo actual</translation>
    </message>
    <message>
        <source>&amp;Battle Manager...</source>
        <translation>Gestor de &amp;batallas...</translation>
    </message>
    <message>
        <source>Manage the battles in the game&apos;s twenty battle slots</source>
        <translation>Gestionar las batallas de las veinte ranuras del juego</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>Set the game&apos;s folders and the editor&apos;s options</source>
        <translation>Establecer las carpetas del juego y las opciones del editor</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>Open one of the files opened or saved last</source>
        <translation>Abrir uno de los últimos archivos abiertos o guardados</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the last change undone</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Cortar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Comandos de ventanas, como Mosaico y Cascada</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Organizar las ventanas sin superponerlas</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Organizar &amp;iconos</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Organizar los iconos de las ventanas en la parte inferior de la ventana principal</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Minimizar &amp;todo</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimizar todas las ventanas</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <translation>Ventana &amp;siguiente</translation>
    </message>
    <message>
        <source>Activate the next window</source>
        <translation>Activar la ventana siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <translation>Ventana &amp;anterior</translation>
    </message>
    <message>
        <source>Activate the previous window</source>
        <translation>Activar la ventana anterior</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>&amp;Contenido de la ayuda...</translation>
    </message>
    <message>
        <source>Open the manual</source>
        <translation>Abrir el manual</translation>
    </message>
    <message>
        <source>&amp;License Information...</source>
        <translation>Información de &amp;licencia...</translation>
    </message>
    <message>
        <source>Show the terms under which Korvane may be used and shared</source>
        <translation>Mostrar las condiciones en las que Korvane puede usarse y compartirse</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Show Korvane&apos;s version</source>
        <translation>Mostrar la versión de Korvane</translation>
    </message>
    <message>
        <source>M&amp;ission</source>
        <translation>&amp;Misión</translation>
    </message>
    <message>
        <source>Commands relating to the mission.</source>
        <translation>Comandos de la misión.</translation>
    </message>
    <message>
        <source>&amp;End of Mission Messages...</source>
        <translation>Mensajes de &amp;fin de misión...</translation>
    </message>
    <message>
        <source>Edits the messages displayed at the end of a mission.</source>
        <translation>Edita los mensajes que se muestran al final de una misión.</translation>
    </message>
    <message>
        <source>&amp;IFF Codes...</source>
        <translation>Códigos &amp;IFF...</translation>
    </message>
    <message>
        <source>Edits the IFF codes used for pirate/neutral groups in the mission.</source>
        <translation>Edita los códigos IFF de los grupos piratas/neutrales de la misión.</translation>
    </message>
    <message>
        <source>&amp;Global Goals...</source>
        <translation>Objetivos &amp;globales...</translation>
    </message>
    <message>
        <source>Edits global goals (50% of X-Wings destroyed) for the mission.</source>
        <translation>Edita los objetivos globales de la misión (50 % de los X-Wing destruidos).</translation>
    </message>
    <message>
        <source>&amp;Player&apos;s Flight Group...</source>
        <translation>Grupo de vuelo del &amp;jugador...</translation>
    </message>
    <message>
        <source>Changes which flight group the player flies with.</source>
        <translation>Cambia el grupo de vuelo con el que vuela el jugador.</translation>
    </message>
    <message>
        <source>&amp;View Mission Goals...</source>
        <translation>&amp;Ver objetivos de la misión...</translation>
    </message>
    <message>
        <source>Displays a listing of mission goals.</source>
        <translation>Muestra una lista de los objetivos de la misión.</translation>
    </message>
    <message>
        <source>Mission &amp;Map...</source>
        <translation>&amp;Mapa de la misión...</translation>
    </message>
    <message>
        <source>Displays the map of all flight groups.</source>
        <translation>Muestra el mapa de todos los grupos de vuelo.</translation>
    </message>
    <message>
        <source>&amp;Logic Map...</source>
        <translation>Mapa &amp;lógico...</translation>
    </message>
    <message>
        <source>Shows who arrives when and why: every condition, mothership and target.</source>
        <translation>Muestra quién llega, cuándo y por qué: cada condición, nave nodriza y blanco.</translation>
    </message>
    <message>
        <source>Ve&amp;rify Mission...</source>
        <translation>Ve&amp;rificar misión...</translation>
    </message>
    <message>
        <source>Checks the mission, and lists every reference that names nothing.</source>
        <translation>Verifica la misión y enumera cada referencia que no nombra nada.</translation>
    </message>
    <message>
        <source>&amp;Test in Game...</source>
        <translation>&amp;Probar en el juego...</translation>
    </message>
    <message>
        <source>Tries the mission in the game in place of one of its own missions, which is put back when the game ends.</source>
        <translation>Prueba la misión en el juego en lugar de una de sus propias misiones, que se restaura al terminar el juego.</translation>
    </message>
    <message>
        <source>&amp;Ships</source>
        <translation>&amp;Naves</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s flight groups.</source>
        <translation>Comandos de los grupos de vuelo de la misión.</translation>
    </message>
    <message>
        <source>&amp;New Ship</source>
        <translation>&amp;Nueva nave</translation>
    </message>
    <message>
        <source>Adds a flight group to the mission.</source>
        <translation>Añade un grupo de vuelo a la misión.</translation>
    </message>
    <message>
        <source>&amp;Edit Ship...</source>
        <translation>&amp;Editar nave...</translation>
    </message>
    <message>
        <source>Edits the selected flight groups in the Ship Editor.</source>
        <translation>Edita los grupos de vuelo seleccionados en el editor de naves.</translation>
    </message>
    <message>
        <source>&amp;Delete Ship</source>
        <translation>&amp;Borrar nave</translation>
    </message>
    <message>
        <source>Deletes the selected flight groups.</source>
        <translation>Borra los grupos de vuelo seleccionados.</translation>
    </message>
    <message>
        <source>&amp;Find References...</source>
        <translation>Buscar &amp;referencias...</translation>
    </message>
    <message>
        <source>Lists every place that names the selected flight group.</source>
        <translation>Enumera cada lugar que nombra el grupo de vuelo seleccionado.</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>Men&amp;sajes</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s messages.</source>
        <translation>Comandos de los mensajes de la misión.</translation>
    </message>
    <message>
        <source>&amp;New Message</source>
        <translation>&amp;Nuevo mensaje</translation>
    </message>
    <message>
        <source>Adds an in-flight message to the mission.</source>
        <translation>Añade un mensaje en vuelo a la misión.</translation>
    </message>
    <message>
        <source>&amp;Edit Message...</source>
        <translation>&amp;Editar mensaje...</translation>
    </message>
    <message>
        <source>Edits the selected messages in the Message Editor.</source>
        <translation>Edita los mensajes seleccionados en el editor de mensajes.</translation>
    </message>
    <message>
        <source>&amp;Delete Message</source>
        <translation>&amp;Borrar mensaje</translation>
    </message>
    <message>
        <source>Deletes the selected messages.</source>
        <translation>Borra los mensajes seleccionados.</translation>
    </message>
    <message>
        <source>&amp;Briefing</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>Commands on the mission&apos;s briefing.</source>
        <translation>Comandos del informe de la misión.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s length and the player&apos;s view of it.</source>
        <translation>Edita la duración del informe y lo que el jugador ve de él.</translation>
    </message>
    <message>
        <source>Briefing &amp;Questions...</source>
        <translation>&amp;Preguntas del informe...</translation>
    </message>
    <message>
        <source>Edits the questions the player may ask before and after the mission.</source>
        <translation>Edita las preguntas que el jugador puede hacer antes y después de la misión.</translation>
    </message>
    <message>
        <source>Edit &amp;Tags...</source>
        <translation>Editar &amp;marcas...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s tags.</source>
        <translation>Edita las marcas del informe.</translation>
    </message>
    <message>
        <source>Edit &amp;Strings...</source>
        <translation>Editar &amp;textos...</translation>
    </message>
    <message>
        <source>Edits the briefing&apos;s strings.</source>
        <translation>Edita los textos del informe.</translation>
    </message>
    <message>
        <source>Briefing &amp;Map...</source>
        <translation>M&amp;apa del informe...</translation>
    </message>
    <message>
        <source>Places the flight groups on the briefing&apos;s map.</source>
        <translation>Coloca los grupos de vuelo en el mapa del informe.</translation>
    </message>
    <message>
        <source>&amp;Event Editor...</source>
        <translation>Editor de &amp;eventos...</translation>
    </message>
    <message>
        <source>Lists the briefing&apos;s events and edits them.</source>
        <translation>Enumera los eventos del informe y los edita.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Moves the selected mission up the list.</source>
        <translation>Sube la misión seleccionada en la lista.</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Moves the selected mission down the list.</source>
        <translation>Baja la misión seleccionada en la lista.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Adds a mission file to the battle.</source>
        <translation>Añade un archivo de misión a la batalla.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Takes the selected mission out of the battle.</source>
        <translation>Quita la misión seleccionada de la batalla.</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Loads the battle&apos;s picture from a bitmap.</source>
        <translation>Carga la imagen de la batalla desde un archivo de imagen.</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Saves the battle&apos;s picture as a bitmap.</source>
        <translation>Guarda la imagen de la batalla como archivo de imagen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clears the battle&apos;s picture.</source>
        <translation>Vacía la imagen de la batalla.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::ConditionRowControls</name>
    <message>
        <source>Depends On</source>
        <translation>Depende de</translation>
    </message>
    <message>
        <source>must</source>
        <translation>debe</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Counted</name>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <translation>
            <numerusform>%n referencia</numerusform>
            <numerusform>%n referencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n referencia nombra ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
            <numerusform>%n referencias nombran ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n blanco</numerusform>
            <numerusform>%n blancos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n blanco nombra ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
            <numerusform>%n blancos nombran ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <translation>
            <numerusform>%n grupo de vuelo</numerusform>
            <numerusform>%n grupos de vuelo</numerusform>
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
            <numerusform>%n no nombra ningún grupo de vuelo</numerusform>
            <numerusform>%n no nombran ningún grupo de vuelo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>korvane::ui::DialogRegistry</name>
    <message>
        <source>Export To</source>
        <translation>Exportar a</translation>
    </message>
</context>
<context>
    <name>korvane::ui::FormControls</name>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestMessages</name>
    <message>
        <source>%1 (battle %2, mission %3)</source>
        <translation>%1 (batalla %2, misión %3)</translation>
    </message>
    <message>
        <source>The game&apos;s own %1 is back in %2.</source>
        <translation>El archivo original del juego %1 vuelve a estar en %2.</translation>
    </message>
    <message>
        <source>The game&apos;s own %1 is back in %2. The game had changed that file during the test; it is kept, beside a copy of the original, in %3.</source>
        <translation>El archivo original del juego %1 vuelve a estar en %2. El juego había cambiado ese archivo durante la prueba; se conserva, junto a una copia del original, en %3.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2 on %3); left as it is.</source>
        <translation>%1 está sustituido para una prueba que sigue en curso (proceso %2 en %3); se deja como está.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2); left as it is.</source>
        <translation>%1 está sustituido para una prueba que sigue en curso (proceso %2); se deja como está.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2 on %3); it was not put back.</source>
        <translation>%1 está sustituido para una prueba que sigue en curso (proceso %2 en %3); no se ha restaurado.</translation>
    </message>
    <message>
        <source>%1 stands in for a test still running (process %2); it was not put back.</source>
        <translation>%1 está sustituido para una prueba que sigue en curso (proceso %2); no se ha restaurado.</translation>
    </message>
    <message>
        <source>%1 is not in the mission folder %2; nothing in the game was changed.</source>
        <translation>%1 no está en la carpeta de misiones %2; no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>The mission folder %1 cannot be written (%2); nothing in the game was changed.</source>
        <translation>No se puede escribir en la carpeta de misiones %1 (%2); no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be written (%3); nothing in the game was changed.</source>
        <translation>No se puede escribir %1 en %2 (%3); no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>A test that was stopped left %1 in the game; put the original back first; nothing in the game was changed.</source>
        <translation>Una prueba detenida dejó %1 en el juego; restaure primero el original; no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>%1 stands in for a test of Korvane&apos;s (process %2) already; stop that test first; nothing in the game was changed.</source>
        <translation>%1 ya está sustituido para una prueba de Korvane (proceso %2); detenga primero esa prueba; no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>%1 stands in for another test (its journal %2 cannot be read) already; stop that test first; nothing in the game was changed.</source>
        <translation>%1 ya está sustituido para otra prueba (su registro %2 no se puede leer); detenga primero esa prueba; no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>%1 is being put in the game by another test of Korvane&apos;s; stop that test first; nothing in the game was changed.</source>
        <translation>Otra prueba de Korvane está poniendo %1 en el juego; detenga primero esa prueba; no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>%1 stands in for another test already; nothing in the game was changed.</source>
        <translation>%1 ya está sustituido para otra prueba; no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>The test folder %1 could not keep the original (%2 cannot be locked); nothing in the game was changed.</source>
        <translation>La carpeta de pruebas %1 no pudo conservar el original (%2 no se puede bloquear); no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>The test folder %1 could not keep the original (%2); nothing in the game was changed.</source>
        <translation>La carpeta de pruebas %1 no pudo conservar el original (%2); no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>%1; nothing in the game was changed.</source>
        <translation>%1; no se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>The copy of %1 in %2 is not the original the test kept; %3 was not put back.</source>
        <translation>La copia de %1 en %2 no es el original que conservó la prueba; %3 no se ha restaurado.</translation>
    </message>
    <message>
        <source>%1 could not be put back byte for byte; the original is kept in %2.</source>
        <translation>%1 no se pudo restaurar byte a byte; el original se conserva en %2.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read, so it was left as it is: %2</source>
        <translation>El registro %1 no se puede leer, así que se ha dejado como está: %2</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data (HOME, XDG_DATA_HOME or LOCALAPPDATA is not set).</source>
        <translation>El sistema no indica ninguna carpeta para los datos del usuario (HOME, XDG_DATA_HOME o LOCALAPPDATA no está definida).</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestSession</name>
    <message>
        <source>Test in Game</source>
        <translation>Probar en el juego</translation>
    </message>
    <message>
        <source>A test in the game that was stopped before it could put the game&apos;s file back had left %1 in the game. %2</source>
        <translation>Una prueba en el juego que se detuvo antes de poder restaurar el archivo del juego había dejado %1 en el juego. %2</translation>
    </message>
    <message>
        <source>Stop and Put Back</source>
        <translation>Detener y restaurar</translation>
    </message>
    <message>
        <source>Testing in the game: this mission stands in for %1</source>
        <translation>Prueba en el juego: esta misión sustituye a %1</translation>
    </message>
    <message>
        <source>%1.

Stop the game and put the original back?</source>
        <translation>%1.

¿Detener el juego y restaurar el original?</translation>
    </message>
    <message>
        <source>Verify Mission</source>
        <translation>Verificar misión</translation>
    </message>
    <message>
        <source>Verify Mission reports:

%1
Test anyway?</source>
        <translation>Verificar misión informa:

%1
¿Probar de todos modos?</translation>
    </message>
    <message>
        <source>Set the game&apos;s folder (TIE Fighter) in File &gt; Preferences first.</source>
        <translation>Indique primero la carpeta del juego (TIE Fighter) en Archivo &gt; Preferencias.</translation>
    </message>
    <message>
        <source>The game&apos;s battle slots (battle1.lfd to battle20.lfd in %1) list no mission to stand in for.</source>
        <translation>Las ranuras de batalla del juego (battle1.lfd a battle20.lfd en %1) no contienen ninguna misión que sustituir.</translation>
    </message>
    <message>
        <source>%1, which this mission stood in for before, is no longer a mission of the game (its battle slot or its file is gone). Choose another.</source>
        <translation>%1, a la que esta misión sustituía antes, ya no es una misión del juego (su ranura de batalla o su archivo ya no existen). Elija otra.</translation>
    </message>
    <message>
        <source>The game cannot be started: %1
Nothing in the game was changed.</source>
        <translation>No se puede iniciar el juego: %1
No se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1
The next start of the editor tries again.</source>
        <translation>%1
El próximo inicio del editor lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>%1.

Stop the game, put the original back and close Korvane?</source>
        <translation>%1.

¿Detener el juego, restaurar el original y cerrar Korvane?</translation>
    </message>
    <message>
        <source>%1.
The Battle Manager opens once the test has ended (Stop and Put Back ends it now).</source>
        <translation>%1.
El gestor de batallas se abre cuando la prueba haya terminado («Detener y restaurar» la termina ahora).</translation>
    </message>
    <message>
        <source>Test in Game works in the editor&apos;s main window only.</source>
        <translation>Probar en el juego solo funciona en la ventana principal del editor.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::GameTestSettings</name>
    <message>
        <source>Choose the game program on the Testing page of File &gt; Preferences.</source>
        <translation>Elija el programa del juego en la página «Pruebas» de Archivo &gt; Preferencias.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; is not a file name of the game folder.</source>
        <translation>El programa del juego «%1» no es un nombre de archivo de la carpeta del juego.</translation>
    </message>
    <message>
        <source>%1: the game program is not in the game folder.</source>
        <translation>%1: el programa del juego no está en la carpeta del juego.</translation>
    </message>
    <message>
        <source>No program is set.</source>
        <translation>No se ha indicado ningún programa.</translation>
    </message>
    <message>
        <source>%1: not found on PATH.</source>
        <translation>%1: no se encuentra en el PATH.</translation>
    </message>
    <message>
        <source>%1: no such file.</source>
        <translation>%1: ese archivo no existe.</translation>
    </message>
    <message>
        <source>%1: a folder, not a program.</source>
        <translation>%1: es una carpeta, no un programa.</translation>
    </message>
    <message>
        <source>%1: not executable.</source>
        <translation>%1: no es ejecutable.</translation>
    </message>
    <message>
        <source>Choose how to start the game on the Testing page of File &gt; Preferences.</source>
        <translation>Elija cómo iniciar el juego en la página «Pruebas» de Archivo &gt; Preferencias.</translation>
    </message>
    <message>
        <source>DOSBox cannot mount a folder whose name holds a quote: %1</source>
        <translation>DOSBox no puede montar una carpeta cuyo nombre contiene comillas: %1</translation>
    </message>
    <message>
        <source>The Windows release runs here through wine, which is not installed (not found on PATH).</source>
        <translation>La versión de Windows funciona aquí con wine, que no está instalado (no se encuentra en el PATH).</translation>
    </message>
    <message>
        <source>The command line on the Testing page of File &gt; Preferences is empty.</source>
        <translation>La línea de comandos de la página «Pruebas» de Archivo &gt; Preferencias está vacía.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Help</name>
    <message>
        <source>The manual is in English for now.</source>
        <translation>Por ahora el manual solo está en inglés.</translation>
    </message>
    <message>
        <source>Korvane Help</source>
        <translation>Ayuda de Korvane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Language</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>korvane::ui::LibraryLines</name>
    <message>
        <source>%1AND</source>
        <translation>%1Y</translation>
    </message>
    <message>
        <source>%1OR</source>
        <translation>%1O</translation>
    </message>
    <message>
        <source>%1 %2 must %3</source>
        <extracomment>A goal: %1 the amount (&quot;100% of&quot;), %2 the ships, %3 what they must do (&quot;be destroyed&quot;).</extracomment>
        <translation>%1 %2 deben %3</translation>
    </message>
    <message>
        <source>ships in %1 group %2</source>
        <extracomment>%1 a craft type as the game names it, %2 the flight group&apos;s name.</extracomment>
        <translation>naves del grupo %2 (%1)</translation>
    </message>
    <message>
        <source>ships in missing flight group %1</source>
        <translation>naves del grupo de vuelo %1, que no existe</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Ships of a craft type: %1 the type as the game names it.</extracomment>
        <translation>naves de tipo %1</translation>
    </message>
    <message>
        <source>%1 craft</source>
        <extracomment>Craft of an IFF: %1 its name (&quot;Rebel&quot;).</extracomment>
        <translation>naves (IFF %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 page)</source>
        <extracomment>A field and the page of the window it is on: &quot;Pilot Skill (General page)&quot;.</extracomment>
        <translation>%1 (página %2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field&apos;s two words: &quot;Primary Goal amount&quot;, &quot;Arrival condition 1 parameter&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Order %1, %2</source>
        <translation>Orden %1, %2</translation>
    </message>
    <message>
        <source>Target %1 %2</source>
        <translation>Blanco %1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A navigation point and its column: &quot;Start Point 1, X Coordinate&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 mothership</source>
        <translation>nave nodriza (%1)</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Desconocido %1</translation>
    </message>
    <message>
        <source>Alternate Arrival Method</source>
        <translation>Modo de llegada alternativo</translation>
    </message>
    <message>
        <source>Alternate Departure Method</source>
        <translation>Modo de salida alternativo</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>Modos lleg./sal.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Arrival Delay minutes</source>
        <translation>Retraso de llegada, minutos</translation>
    </message>
    <message>
        <source>Arrival Delay seconds</source>
        <translation>Retraso de llegada, segundos</translation>
    </message>
    <message>
        <source>Arrival Method</source>
        <translation>Modo de llegada</translation>
    </message>
    <message>
        <source>Arrival condition 1</source>
        <translation>Condición de llegada 1</translation>
    </message>
    <message>
        <source>Arrival condition 2</source>
        <translation>Condición de llegada 2</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Bonus Goal</source>
        <translation>Objetivo de bonificación</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Cargo Name</source>
        <translation>Nombre de la carga</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Departure Method</source>
        <translation>Modo de salida</translation>
    </message>
    <message>
        <source>Departure condition</source>
        <translation>Condición de salida</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Nivel de dificultad</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Grupo de vuelo</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formación</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Group Obeys Player&apos;s Radio Orders</source>
        <translation>El grupo obedece las órdenes de radio del jugador</translation>
    </message>
    <message>
        <source>Markings</source>
        <translation>Distintivos</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Misiles</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Number of Ships in FG</source>
        <translation>Número de naves del GV</translation>
    </message>
    <message>
        <source>Number of Waves</source>
        <translation>Número de oleadas</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Percent of Full Speed</source>
        <translation>Porcentaje de la velocidad máxima</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Pilot Skill</source>
        <translation>Habilidad del piloto</translation>
    </message>
    <message>
        <source>Points for Completing Bonus Goal</source>
        <translation>Puntos por cumplir el objetivo de bonificación</translation>
    </message>
    <message>
        <source>Primary Goal</source>
        <translation>Objetivo primario</translation>
    </message>
    <message>
        <source>Random Special Ship Position</source>
        <translation>Posición aleatoria de la nave especial</translation>
    </message>
    <message>
        <source>Secondary Goal</source>
        <translation>Objetivo secundario</translation>
    </message>
    <message>
        <source>Secret Goal</source>
        <translation>Objetivo secreto</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Tipo de nave</translation>
    </message>
    <message>
        <source>Side/IFF</source>
        <translation>Bando/IFF</translation>
    </message>
    <message>
        <source>Special Ship&apos;s Position</source>
        <translation>Posición de la nave especial</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condición de abandono</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Use This Point</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>X Coordinate</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation>Coordenada Y</translation>
    </message>
    <message>
        <source>Z Coordinate</source>
        <translation>Coordenada Z</translation>
    </message>
    <message>
        <source>action</source>
        <translation>acción</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>category</source>
        <translation>categoría</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condición</translation>
    </message>
    <message>
        <source>first parameter</source>
        <translation>primer parámetro</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>parámetro</translation>
    </message>
    <message>
        <source>second parameter</source>
        <translation>segundo parámetro</translation>
    </message>
    <message>
        <source>Briefing Reset Time</source>
        <translation>Tiempo hasta reinicio</translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation>Opción 1</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Opción 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Opción 3</translation>
    </message>
    <message>
        <source>Time Delay</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>Condition 1</source>
        <translation>Condición 1</translation>
    </message>
    <message>
        <source>Condition 2</source>
        <translation>Condición 2</translation>
    </message>
    <message>
        <source>Primary Goals, condition 1</source>
        <translation>Objetivos primarios, condición 1</translation>
    </message>
    <message>
        <source>Primary Goals, condition 2</source>
        <translation>Objetivos primarios, condición 2</translation>
    </message>
    <message>
        <source>Secondary Goals, condition 1</source>
        <translation>Objetivos secundarios, condición 1</translation>
    </message>
    <message>
        <source>Secondary Goals, condition 2</source>
        <translation>Objetivos secundarios, condición 2</translation>
    </message>
    <message>
        <source>Bonus Goals, condition 1</source>
        <translation>Objetivos de bonificación, condición 1</translation>
    </message>
    <message>
        <source>Bonus Goals, condition 2</source>
        <translation>Objetivos de bonificación, condición 2</translation>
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
        <translation> (Y la otra condición)</translation>
    </message>
    <message>
        <source> (OR the other condition)</source>
        <translation> (O la otra condición)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::LogicWords</name>
    <message>
        <source>Mission start</source>
        <translation>Inicio de la misión</translation>
    </message>
    <message>
        <source>Primary Goals</source>
        <translation>Objetivos primarios</translation>
    </message>
    <message>
        <source>Secondary Goals</source>
        <translation>Objetivos secundarios</translation>
    </message>
    <message>
        <source>Bonus Goals</source>
        <translation>Objetivos de bonificación</translation>
    </message>
    <message>
        <source>Secret Goals</source>
        <translation>Objetivos secretos</translation>
    </message>
    <message>
        <source>Flight group %1: names no flight group</source>
        <translation>Grupo de vuelo %1: no existe</translation>
    </message>
    <message>
        <source>flight group %1 (names no flight group)</source>
        <translation>grupo de vuelo %1 (no existe)</translation>
    </message>
    <message>
        <source>%1 after start</source>
        <translation>%1 tras el inicio</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>tras: %1</translation>
    </message>
    <message>
        <source>%1 after %2</source>
        <translation>%1 tras: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, or at %2 after start</source>
        <translation>%1, o a %2 tras el inicio</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>arrives from</source>
        <translation>llega de</translation>
    </message>
    <message>
        <source>departs to</source>
        <translation>sale hacia</translation>
    </message>
    <message>
        <source>alt. arrives from</source>
        <translation>alt. llega de</translation>
    </message>
    <message>
        <source>alt. departs to</source>
        <translation>alt. sale hacia</translation>
    </message>
    <message>
        <source>order %1 target %2</source>
        <translation>orden %1 blanco %2</translation>
    </message>
    <message>
        <source>goal: %1</source>
        <translation>objetivo: %1</translation>
    </message>
    <message>
        <source>always</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>created</source>
        <translation>creado</translation>
    </message>
    <message>
        <source>destroyed</source>
        <translation>destruido</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>atacado</translation>
    </message>
    <message>
        <source>captured</source>
        <translation>capturado</translation>
    </message>
    <message>
        <source>identified</source>
        <translation>identificado</translation>
    </message>
    <message>
        <source>boarded</source>
        <translation>abordado</translation>
    </message>
    <message>
        <source>docked with</source>
        <translation>acoplado</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>inutilizado</translation>
    </message>
    <message>
        <source>survived</source>
        <translation>sobrevivido</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>completed its mission</source>
        <translation>misión cumplida</translation>
    </message>
    <message>
        <source>completed its primary mission</source>
        <translation>misión primaria cumplida</translation>
    </message>
    <message>
        <source>failed its primary mission</source>
        <translation>misión primaria fallada</translation>
    </message>
    <message>
        <source>completed its secondary mission</source>
        <translation>misión secundaria cumplida</translation>
    </message>
    <message>
        <source>failed its secondary mission</source>
        <translation>misión secundaria fallada</translation>
    </message>
    <message>
        <source>completed its bonus mission</source>
        <translation>misión de bonificación cumplida</translation>
    </message>
    <message>
        <source>failed its bonus mission</source>
        <translation>misión de bonificación fallada</translation>
    </message>
    <message>
        <source>dropped off</source>
        <translation>dejado</translation>
    </message>
    <message>
        <source>reinforced</source>
        <translation>reforzado</translation>
    </message>
    <message>
        <source>started to be captured</source>
        <translation>siendo capturado</translation>
    </message>
    <message>
        <source>blasted to 50% hull strength</source>
        <translation>casco al 50%</translation>
    </message>
    <message>
        <source>run out of missiles</source>
        <translation>sin misiles</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>arrive</source>
        <translation>llegar</translation>
    </message>
    <message>
        <source>completed its Primary Mission</source>
        <translation>Misión primaria cumplida</translation>
    </message>
    <message>
        <source>failed its Primary Mission</source>
        <translation>Misión primaria fallada</translation>
    </message>
    <message>
        <source>completed its Secondary Mission</source>
        <translation>Misión secundaria cumplida</translation>
    </message>
    <message>
        <source>failed its Secondary Mission</source>
        <translation>Misión secundaria fallada</translation>
    </message>
    <message>
        <source>completed its Bonus Mission</source>
        <translation>Misión de bonificación cumplida</translation>
    </message>
    <message>
        <source>failed its Bonus Mission</source>
        <translation>Misión de bonificación fallada</translation>
    </message>
    <message>
        <source>blasted to 50% hull</source>
        <translation>casco al 50%</translation>
    </message>
    <message>
        <source>arrival condition %1</source>
        <translation>condición de llegada %1</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>condición de salida</translation>
    </message>
    <message>
        <source>arrival mothership</source>
        <translation>nave nodriza de llegada</translation>
    </message>
    <message>
        <source>departure mothership</source>
        <translation>nave nodriza de salida</translation>
    </message>
    <message>
        <source>alternate arrival mothership</source>
        <translation>nave nodriza de llegada alternativa</translation>
    </message>
    <message>
        <source>alternate departure mothership</source>
        <translation>nave nodriza de salida alternativa</translation>
    </message>
    <message>
        <source>order %1, target %2</source>
        <translation>orden %1, blanco %2</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>condición %1</translation>
    </message>
    <message>
        <source>primary condition %1</source>
        <translation>condición primaria %1</translation>
    </message>
    <message>
        <source>secondary condition %1</source>
        <translation>condición secundaria %1</translation>
    </message>
    <message>
        <source>bonus condition %1</source>
        <translation>condición de bonificación %1</translation>
    </message>
    <message>
        <source>flight group tag</source>
        <translation>marca de grupo de vuelo</translation>
    </message>
    <message>
        <source>primary goal</source>
        <translation>objetivo primario</translation>
    </message>
    <message>
        <source>secondary goal</source>
        <translation>objetivo secundario</translation>
    </message>
    <message>
        <source>secret goal</source>
        <translation>objetivo secreto</translation>
    </message>
    <message>
        <source>bonus goal</source>
        <translation>objetivo de bonificación</translation>
    </message>
    <message>
        <source>%1 %2 must %3</source>
        <translation>%1 %2 deben %3</translation>
    </message>
    <message>
        <source>%1 of this flight group must %2</source>
        <translation>%1 de este grupo de vuelo deben %2</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot; (%3)</source>
        <translation>Grupo de vuelo %1 «%2» (%3)</translation>
    </message>
    <message>
        <source>Message %1 &quot;%2&quot;</source>
        <translation>Mensaje %1 «%2»</translation>
    </message>
    <message>
        <source>Global goals</source>
        <translation>Objetivos globales</translation>
    </message>
    <message>
        <source>Briefing event %1 at time %2</source>
        <translation>Evento de informe %1 en el tiempo %2</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>Modos lleg./sal.</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>No flight group, message, goal or briefing tag names %1.</source>
        <translation>Ningún grupo de vuelo, mensaje, objetivo ni marca de informe nombra %1.</translation>
    </message>
    <message>
        <source>flight group %1</source>
        <translation>grupo de vuelo %1</translation>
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
        <translation>Mostrar rebeldes</translation>
    </message>
    <message>
        <source>Show Imperial</source>
        <translation>Mostrar imperiales</translation>
    </message>
    <message>
        <source>Show IFF 3</source>
        <translation>Mostrar IFF 3</translation>
    </message>
    <message>
        <source>Show IFF 4</source>
        <translation>Mostrar IFF 4</translation>
    </message>
    <message>
        <source>Show IFF 5</source>
        <translation>Mostrar IFF 5</translation>
    </message>
    <message>
        <source>Show IFF 6</source>
        <translation>Mostrar IFF 6</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::MissionDocument</name>
    <message>
        <source>Edit Ship</source>
        <translation>Editar nave</translation>
    </message>
    <message>
        <source>Edit Ship &apos;%1&apos;</source>
        <translation>Editar nave «%1»</translation>
    </message>
    <message>
        <source>Edit Message %1</source>
        <translation>Editar mensaje %1</translation>
    </message>
    <message>
        <source>Delete Ship</source>
        <translation>Borrar nave</translation>
    </message>
    <message>
        <source>Delete Ship &apos;%1&apos;</source>
        <translation>Borrar nave «%1»</translation>
    </message>
    <message>
        <source>Delete Message %1</source>
        <translation>Borrar mensaje %1</translation>
    </message>
    <message>
        <source>Duplicate Ship</source>
        <translation>Duplicar nave</translation>
    </message>
    <message>
        <source>Duplicate Ship &apos;%1&apos;</source>
        <translation>Duplicar nave «%1»</translation>
    </message>
    <message>
        <source>Duplicate Message %1</source>
        <translation>Duplicar mensaje %1</translation>
    </message>
    <message>
        <source>Cut Ship</source>
        <translation>Cortar nave</translation>
    </message>
    <message>
        <source>Cut Ship &apos;%1&apos;</source>
        <translation>Cortar nave «%1»</translation>
    </message>
    <message>
        <source>Cut Message %1</source>
        <translation>Cortar mensaje %1</translation>
    </message>
    <message>
        <source>New Ship</source>
        <translation>Nueva nave</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>Nuevo mensaje</translation>
    </message>
</context>
<context>
    <name>korvane::ui::MissionReport</name>
    <message>
        <source>WARNING: %1</source>
        <translation>ADVERTENCIA: %1</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>Number of ships may exceed maximum (28).  Only 28 ships can be in the mission arena
concurrently.  However, more ships can be created and used, as long as they do not
cause the number of ships in the arena to go over 28.  Attempting to have more ships
in the arena will cause the last ships to be created to be absent.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>El número de naves puede superar el máximo (28). Solo puede haber 28 naves a la vez en la zona de la misión. Se pueden crear y usar más naves, siempre que con ellas no haya más de 28 naves en la zona. Si se intenta tener más naves en la zona, faltarán las últimas naves creadas.</translation>
    </message>
    <message>
        <source>The flight group %1 &quot;%2&quot; has more than 9 ships.  The additional ships
will not be numbered properly in the CMD.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>El grupo de vuelo %1 «%2» tiene más de 9 naves. Las naves adicionales no se numerarán correctamente en el CMD.</translation>
    </message>
    <message>
        <source>No flight group/position is specified for the player.</source>
        <translation>No se ha indicado ningún grupo de vuelo/posición para el jugador.</translation>
    </message>
    <message>
        <source>More than one flight group/position specified for the player.</source>
        <translation>Se ha indicado más de un grupo de vuelo/posición para el jugador.</translation>
    </message>
    <message>
        <source>%1 names flight group %2, which does not exist.</source>
        <translation>%1 nombra el grupo de vuelo %2, que no existe.</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot; waits for flight group %3 &quot;%4&quot;, which never arrives.</source>
        <translation>El grupo de vuelo %1 «%2» espera al grupo de vuelo %3 «%4», que nunca llega.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names tag %4, which does not exist.</source>
        <translation>El evento del informe %1 (%2 en el tiempo %3) nombra la marca %4, que no existe.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names string %4, which does not exist.</source>
        <translation>El evento del informe %1 (%2 en el tiempo %3) nombra el texto %4, que no existe.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names tag %4, whose text is empty.</source>
        <translation>El evento del informe %1 (%2 en el tiempo %3) nombra la marca %4, cuyo texto está vacío.</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3) names string %4, whose text is empty.</source>
        <translation>El evento del informe %1 (%2 en el tiempo %3) nombra el texto %4, que está vacío.</translation>
    </message>
    <message>
        <source>Flight group %1 &quot;%2&quot;, %3</source>
        <translation>%3 del grupo de vuelo %1 «%2»</translation>
    </message>
    <message>
        <source>Message %1 &quot;%2&quot;, %3</source>
        <translation>%3 del mensaje %1 «%2»</translation>
    </message>
    <message>
        <source>Global goals, %1</source>
        <translation>%1 de los objetivos globales</translation>
    </message>
    <message>
        <source>Briefing event %1 (%2 at time %3)</source>
        <translation>El evento del informe %1 (%2 en el tiempo %3)</translation>
    </message>
    <message>
        <source>arrival condition 1</source>
        <translation>La condición de llegada 1</translation>
    </message>
    <message>
        <source>arrival condition 2</source>
        <translation>La condición de llegada 2</translation>
    </message>
    <message>
        <source>departure condition</source>
        <translation>La condición de salida</translation>
    </message>
    <message>
        <source>arrival mothership</source>
        <translation>La nave nodriza de llegada</translation>
    </message>
    <message>
        <source>departure mothership</source>
        <translation>La nave nodriza de salida</translation>
    </message>
    <message>
        <source>alternate arrival mothership</source>
        <translation>La nave nodriza de llegada alternativa</translation>
    </message>
    <message>
        <source>alternate departure mothership</source>
        <translation>La nave nodriza de salida alternativa</translation>
    </message>
    <message>
        <source>order 1, target 1</source>
        <translation>El blanco 1 de la orden 1</translation>
    </message>
    <message>
        <source>order 1, target 2</source>
        <translation>El blanco 2 de la orden 1</translation>
    </message>
    <message>
        <source>order 1, target 3</source>
        <translation>El blanco 3 de la orden 1</translation>
    </message>
    <message>
        <source>order 1, target 4</source>
        <translation>El blanco 4 de la orden 1</translation>
    </message>
    <message>
        <source>order 2, target 1</source>
        <translation>El blanco 1 de la orden 2</translation>
    </message>
    <message>
        <source>order 2, target 2</source>
        <translation>El blanco 2 de la orden 2</translation>
    </message>
    <message>
        <source>order 2, target 3</source>
        <translation>El blanco 3 de la orden 2</translation>
    </message>
    <message>
        <source>order 2, target 4</source>
        <translation>El blanco 4 de la orden 2</translation>
    </message>
    <message>
        <source>order 3, target 1</source>
        <translation>El blanco 1 de la orden 3</translation>
    </message>
    <message>
        <source>order 3, target 2</source>
        <translation>El blanco 2 de la orden 3</translation>
    </message>
    <message>
        <source>order 3, target 3</source>
        <translation>El blanco 3 de la orden 3</translation>
    </message>
    <message>
        <source>order 3, target 4</source>
        <translation>El blanco 4 de la orden 3</translation>
    </message>
    <message>
        <source>condition 1</source>
        <translation>La condición 1</translation>
    </message>
    <message>
        <source>condition 2</source>
        <translation>La condición 2</translation>
    </message>
    <message>
        <source>primary condition 1</source>
        <translation>La condición primaria 1</translation>
    </message>
    <message>
        <source>primary condition 2</source>
        <translation>La condición primaria 2</translation>
    </message>
    <message>
        <source>secondary condition 1</source>
        <translation>La condición secundaria 1</translation>
    </message>
    <message>
        <source>secondary condition 2</source>
        <translation>La condición secundaria 2</translation>
    </message>
    <message>
        <source>bonus condition 1</source>
        <translation>La condición de bonificación 1</translation>
    </message>
    <message>
        <source>bonus condition 2</source>
        <translation>La condición de bonificación 2</translation>
    </message>
    <message numerus="yes">
        <source>The mission has %n flight groups.  The game corrupts its memory with more than 48;
keep to 48 flight groups or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>La misión tiene %n grupo de vuelo. El juego corrompe su memoria con más de 48; use 48 grupos de vuelo como máximo.</numerusform>
            <numerusform>La misión tiene %n grupos de vuelo. El juego corrompe su memoria con más de 48; use 48 grupos de vuelo como máximo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The mission has %n messages.  The DOS releases of the game crash with more than 16;
keep to 16 messages or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>La misión tiene %n mensaje. Las versiones para DOS del juego fallan con más de 16; use 16 mensajes como máximo.</numerusform>
            <numerusform>La misión tiene %n mensajes. Las versiones para DOS del juego fallan con más de 16; use 16 mensajes como máximo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::NavigationGrid</name>
    <message>
        <source>Use This Point</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>X Coordinate</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation>Coordenada Y</translation>
    </message>
    <message>
        <source>Z Coordinate</source>
        <translation>Coordenada Z</translation>
    </message>
</context>
<context>
    <name>korvane::ui::OrdersEditor</name>
    <message>
        <source>Order Selector</source>
        <translation>Selección de orden</translation>
    </message>
    <message>
        <source>Order 1</source>
        <translation>Orden 1</translation>
    </message>
    <message>
        <source>Order 2</source>
        <translation>Orden 2</translation>
    </message>
    <message>
        <source>Order 3</source>
        <translation>Orden 3</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Número de orden</translation>
    </message>
    <message>
        <source>Copy Order</source>
        <translation>Copiar orden</translation>
    </message>
    <message>
        <source>Paste Order</source>
        <translation>Pegar orden</translation>
    </message>
    <message>
        <source>Order Editor</source>
        <translation>Editor de órdenes</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Percent of Full Speed</source>
        <translation>Porcentaje de la velocidad máxima</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Blancos</translation>
    </message>
    <message>
        <source>Depends On</source>
        <translation>Depende de</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>The flight groups differ in this order, so there is no one order to copy. Copy it from one flight group.</source>
        <translation>Los grupos de vuelo difieren en esta orden, así que no hay una única orden que copiar. Cópiela de un solo grupo de vuelo.</translation>
    </message>
    <message>
        <source>The pasted order has %1 naming %2 of the mission it was copied from.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>La orden pegada tiene %1 que nombran %2 de la misión de la que se copió.

Sí: cada uno nombra el grupo de vuelo de esta misión con el mismo nombre, nave e IFF cuando hay exactamente uno, y ningún grupo de vuelo en otro caso.
No: conservan sus números, que aquí pueden nombrar otros grupos de vuelo.
Cancelar: no se pega nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n blanco</numerusform>
            <numerusform>%n blancos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other flight group(s)</source>
        <translation>
            <numerusform>%n grupo de vuelo distinto</numerusform>
            <numerusform>%n grupos de vuelo distintos</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no order to paste. Copy one with Copy Order.</source>
        <translation>El portapapeles no contiene ninguna orden que pegar. Copie una con «Copiar orden».</translation>
    </message>
    <message>
        <source>Targets that named the flight group the order was copied from now name this flight group.</source>
        <translation>Los blancos que nombraban el grupo de vuelo del que se copió la orden nombran ahora este grupo de vuelo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n blanco nombra ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
            <numerusform>%n blancos nombran ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n no nombra ningún grupo de vuelo</numerusform>
            <numerusform>%n no nombran ningún grupo de vuelo</numerusform>
        </translation>
    </message>
    <message>
        <source>Order %1: %2</source>
        <translation>Orden %1: %2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Preferences</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key Software\Korvane</source>
        <translation>No se pudo crear la clave Software\Korvane</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron escribir los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Prompt</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Este archivo no existe.
¿Crear el archivo?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::RecoveryStore</name>
    <message>
        <source>the note cannot be read</source>
        <translation>la nota no se puede leer</translation>
    </message>
    <message>
        <source>its note is damaged</source>
        <translation>su nota está dañada</translation>
    </message>
    <message>
        <source>the copy itself is missing</source>
        <translation>falta la propia copia</translation>
    </message>
    <message>
        <source>its note is missing</source>
        <translation>falta su nota</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Acerca de Korvane</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Korvane&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;An editor for the mission and battle files of the game TIE Fighter.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 The Korvane developers.&lt;br&gt;Free software under the MIT License.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvane&lt;/h2&gt;&lt;p&gt;Versión %1&lt;/p&gt;&lt;p&gt;Un editor de los archivos de misiones y batallas del juego TIE Fighter.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 Los desarrolladores de Korvane.&lt;br&gt;Software libre bajo la licencia MIT.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAddTextDlg</name>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>You must select a &quot;position&quot; for this text to be in.  If you select a position already in use by another string, that string will disappear and this one will use that &quot;position&quot; instead.</source>
        <translation>Elija una «posición» para este texto. Si ya la ocupa otro texto, ese texto desaparece y este ocupa su «posición».</translation>
    </message>
    <message>
        <source>Text Attributes</source>
        <translation>Atributos del texto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBattleDlg</name>
    <message>
        <source>TIE Battles (*.lfd)</source>
        <translation>Batallas TIE (*.lfd)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Import Battle</source>
        <translation>Importar batalla</translation>
    </message>
    <message>
        <source>Export Battle</source>
        <translation>Exportar batalla</translation>
    </message>
    <message>
        <source>Battle Manager</source>
        <translation>Gestor de batallas</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Batallas</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Delete Battle</source>
        <translation>Borrar batalla</translation>
    </message>
    <message>
        <source>Replace currently selected battle with a new battle.</source>
        <translation>Sustituir la batalla elegida por una batalla nueva.</translation>
    </message>
    <message>
        <source>Copy the currently selected battle&apos;s files to another directory.</source>
        <translation>Copiar los archivos de la batalla elegida a otra carpeta.</translation>
    </message>
    <message>
        <source>Delete all of the currently selected battle&apos;s TIE and LFD files.</source>
        <translation>Borrar todos los archivos TIE y LFD de la batalla elegida.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>InfoBox</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Battle%1 - Empty</source>
        <translation>Battle%1 - vacía</translation>
    </message>
    <message>
        <source>Battle%1 - Unreadable (%2)</source>
        <translation>Battle%1 - ilegible (%2)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBattleWindow</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Misiones</translation>
    </message>
    <message>
        <source>Battle Bitmap</source>
        <translation>Imagen de batalla</translation>
    </message>
    <message>
        <source>Galaxy Bitmap</source>
        <translation>Imagen de galaxia</translation>
    </message>
    <message>
        <source>Edit Battle Name</source>
        <translation>Editar nombre de la batalla</translation>
    </message>
    <message>
        <source>Edit Cutscene Name</source>
        <translation>Editar nombre de la secuencia</translation>
    </message>
    <message>
        <source>Edit Battle Title</source>
        <translation>Editar título de la batalla</translation>
    </message>
    <message>
        <source>Edit Cutscene Title</source>
        <translation>Editar título de la secuencia</translation>
    </message>
    <message>
        <source>Edit System Name</source>
        <translation>Editar nombre del sistema</translation>
    </message>
    <message>
        <source>Move Galaxy Square</source>
        <translation>Mover el cuadro de la galaxia</translation>
    </message>
    <message>
        <source>Edit Mission Description</source>
        <translation>Editar descripción de la misión</translation>
    </message>
    <message>
        <source>There is no battle in this window to save.</source>
        <translation>En esta ventana no hay ninguna batalla que guardar.</translation>
    </message>
    <message>
        <source>Edit Battle Texts</source>
        <translation>Editar textos de la batalla</translation>
    </message>
    <message>
        <source>Battle Name</source>
        <translation>Nombre de la batalla</translation>
    </message>
    <message>
        <source>Cutscene Name</source>
        <translation>Nombre de la secuencia</translation>
    </message>
    <message>
        <source>Battle Titles</source>
        <translation>Títulos de la batalla</translation>
    </message>
    <message>
        <source>Cutscene Titles</source>
        <translation>Títulos de la secuencia</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nombre del sistema</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Decoding bitmap...</source>
        <translation>Descodificando imagen...</translation>
    </message>
    <message>
        <source>This bitmap is shown when this tour is selected in the &quot;Tour of Duty Desk&quot; room.  To modify it, first click save to save it, then modify it, then reload it.  The bitmap must be 91x75x256 and use the palette that will be exported with it.</source>
        <translation>Esta imagen se muestra cuando se elige esta campaña en la sala «Tour of Duty Desk». Para cambiarla, guárdela primero, modifíquela y vuelva a cargarla. La imagen debe ser de 91x75x256 y usar la paleta que se exportará con ella.</translation>
    </message>
    <message>
        <source>This bitmap is on the Tour of Duty Desk screen when you enter the room.  The square that is selected grows into the &quot;Battle Bitmap&quot; when this tour is selected.  The square can be moved and resized.</source>
        <translation>Esta imagen aparece en la pantalla «Tour of Duty Desk» al entrar en la sala. El cuadro elegido crece hasta la «Imagen de batalla» cuando se elige esta campaña. El cuadro se puede mover y cambiar de tamaño.</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Imágenes BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Add Mission</source>
        <translation>Añadir misión</translation>
    </message>
    <message>
        <source>TIE missions (*.tie)</source>
        <translation>Misiones TIE (*.tie)</translation>
    </message>
    <message>
        <source>Add Mission &apos;%1&apos;</source>
        <translation>Añadir la misión «%1»</translation>
    </message>
    <message>
        <source>Delete Mission %1</source>
        <translation>Borrar la misión %1</translation>
    </message>
    <message>
        <source>Move Mission Up</source>
        <translation>Subir misión</translation>
    </message>
    <message>
        <source>Move Mission Down</source>
        <translation>Bajar misión</translation>
    </message>
    <message>
        <source>Open Bitmap File...</source>
        <translation>Abrir archivo de imagen...</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Cargar imagen</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) of the picture had no colour near the game&apos;s palette and became white.</source>
        <translation>
            <numerusform>%n píxel de la imagen no tenía ningún color cercano a la paleta del juego y quedó en blanco.</numerusform>
            <numerusform>%n píxeles de la imagen no tenían ningún color cercano a la paleta del juego y quedaron en blanco.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Save Bitmap As...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the bitmap?</source>
        <translation>¿Seguro que desea vaciar la imagen?</translation>
    </message>
    <message>
        <source>Clear Picture</source>
        <translation>Vaciar imagen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBreifingMapDlg</name>
    <message>
        <source>Briefing Map</source>
        <translation>Mapa del informe</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Elegido</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;rejilla</translation>
    </message>
    <message>
        <source>Current Ship</source>
        <translation>Nave actual</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Mostrar la actual</translation>
    </message>
    <message>
        <source>Inherit Start Points...</source>
        <translation>Heredar puntos de inicio...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the current briefing map with a copy of the start points for each flight group?</source>
        <translation>¿Seguro que quiere sustituir el mapa del informe por una copia de los puntos de inicio de cada grupo de vuelo?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBreifingOptionsDialog</name>
    <message>
        <source>Briefing Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>Briefing Questions</source>
        <translation>Preguntas del informe</translation>
    </message>
    <message>
        <source>Officers Present at Briefing</source>
        <translation>Oficiales presentes en el informe</translation>
    </message>
    <message>
        <source>Briefing Timing Options</source>
        <translation>Opciones de tiempo del informe</translation>
    </message>
    <message>
        <source>Briefing Reset Time</source>
        <translation>Tiempo hasta reinicio</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>.01 seconds</source>
        <translation>centésimas</translation>
    </message>
    <message>
        <source>Unknown Parameters</source>
        <translation>Parámetros desconocidos</translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation>Opción 1</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Opción 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Opción 3</translation>
    </message>
    <message>
        <source>It is presently unknown what these values do to the briefing.  They all affect the briefing in some manner, but leaving them set to zero allows the briefing to run just fine for now.</source>
        <translation>Aún se desconoce qué hacen estos valores en el informe. Todos lo afectan de algún modo, pero dejándolos a cero el informe funciona bien.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfChangeZoomDialog</name>
    <message>
        <source>Change Briefing Zoom</source>
        <translation>Cambiar zoom del informe</translation>
    </message>
    <message>
        <source>Zoom Map</source>
        <translation>Ampliar mapa</translation>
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
        <translation>Mover mapa</translation>
    </message>
    <message>
        <source>X-Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y-Position</source>
        <translation>Posición Y</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfEventDlg</name>
    <message>
        <source>Briefing Event Editor</source>
        <translation>Editor de eventos del informe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventos:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBrfStringPropsDlg</name>
    <message>
        <source>Briefing String Properties</source>
        <translation>Propiedades del texto del informe</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propiedades del texto</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Delete This String</source>
        <translation>Borrar este texto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCaptionTitleDlg</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text enclosed in brackets ( &quot;[&quot; and &quot;]&quot; ) will be highlighted.</source>
        <translation>El texto entre corchetes ( «[» y «]» ) se resalta.</translation>
    </message>
    <message>
        <source>Putting a &quot;&gt;&quot; before the text will cause the line to be centered and highlighted.</source>
        <translation>Un «&gt;» delante del texto centra la línea y la resalta.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCopyPointsDlg</name>
    <message>
        <source>Copy Points</source>
        <translation>Copiar puntos</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Grupo de vuelo</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hacia</translation>
    </message>
    <message>
        <source>Overwrite Used Points</source>
        <translation>Sobrescribir puntos usados</translation>
    </message>
    <message>
        <source>Flight Group(s)</source>
        <translation>Grupo(s) de vuelo</translation>
    </message>
    <message>
        <source>All Flight Groups</source>
        <translation>Todos los grupos de vuelo</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEWHDlg</name>
    <message>
        <source>Save Mission Results</source>
        <translation>Resultados de la verificación</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEditPointSetDialog</name>
    <message>
        <source>Edit Point Set</source>
        <translation>Editar conjunto de puntos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Show Points</source>
        <translation>Mostrar puntos</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEndofMissionDlg</name>
    <message>
        <source>Primary Mission Success</source>
        <translation>Éxito de los objetivos primarios</translation>
    </message>
    <message>
        <source>Primary Mission Failure</source>
        <translation>Fracaso de los objetivos primarios</translation>
    </message>
    <message>
        <source>Secondary Mission Success</source>
        <translation>Éxito de los objetivos secundarios</translation>
    </message>
    <message>
        <source>End of Mission Messages</source>
        <translation>Mensajes de fin de misión</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Mensaje 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Mensaje 2</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventEditDlg</name>
    <message>
        <source>Event Properties</source>
        <translation>Propiedades del evento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Tag/FG</source>
        <translation>Marca/GV</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <translation>Seleccione primero un grupo de vuelo.</translation>
    </message>
    <message>
        <source>Find References</source>
        <translation>Buscar referencias</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Ir a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Places that name %1:</source>
        <translation>&amp;Lugares que nombran %1:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TGlobalGoalsDlg</name>
    <message>
        <source>Global Mission Goals</source>
        <translation>Objetivos globales de la misión</translation>
    </message>
    <message>
        <source>Goal Selector</source>
        <translation>Selección de objetivo</translation>
    </message>
    <message>
        <source>Primary Goals</source>
        <translation>Objetivos primarios</translation>
    </message>
    <message>
        <source>Secondary Goals</source>
        <translation>Objetivos secundarios</translation>
    </message>
    <message>
        <source>Bonus Goals</source>
        <translation>Objetivos de bonificación</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Goal Depends On</source>
        <translation>El objetivo depende de</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TIFFCodesDlg</name>
    <message>
        <source>IFF Code 3 - Blue</source>
        <translation>Código IFF 3 – Azul</translation>
    </message>
    <message>
        <source>IFF Code 4 - Purple</source>
        <translation>Código IFF 4 – Púrpura</translation>
    </message>
    <message>
        <source>IFF Code 5 - Red</source>
        <translation>Código IFF 5 – Rojo</translation>
    </message>
    <message>
        <source>IFF Code 6 - Purple</source>
        <translation>Código IFF 6 – Púrpura</translation>
    </message>
    <message>
        <source>IFF Codes</source>
        <translation>Códigos IFF</translation>
    </message>
    <message>
        <source>Enemy/Hostile IFF</source>
        <translation>IFF enemiga/hostil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TLicenseDlg</name>
    <message>
        <source>License Information</source>
        <translation>Información de licencia</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TLogicMapWindow</name>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Arrivals only</source>
        <translation>Solo llegadas</translation>
    </message>
    <message>
        <source>All references</source>
        <translation>Todas las referencias</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>Aj&amp;ustar</translation>
    </message>
    <message>
        <source>&amp;Export as PNG...</source>
        <translation>&amp;Exportar como PNG...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Show &amp;legend</source>
        <translation>Mostrar leye&amp;nda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Logic Map</source>
        <translation>Mapa lógico</translation>
    </message>
    <message>
        <source>Logic Map - %1</source>
        <translation>Mapa lógico - %1</translation>
    </message>
    <message>
        <source>Export Logic Map</source>
        <translation>Exportar mapa lógico</translation>
    </message>
    <message>
        <source>PNG images (*.png);;PDF documents (*.pdf)</source>
        <translation>Imágenes PNG (*.png);;Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The Logic Map could not be written to %1.</source>
        <translation>No se pudo escribir el mapa lógico en %1.</translation>
    </message>
    <message>
        <source>The map is too large for one image at full size; %1 shows it at %2%. Export as PDF to keep it whole at full size.</source>
        <translation>El mapa es demasiado grande para una sola imagen a tamaño completo; %1 lo muestra al %2 %. Exporte como PDF para conservarlo entero a tamaño completo.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMapDialog</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;rejilla</translation>
    </message>
    <message>
        <source>Current Ship</source>
        <translation>Nave actual</translation>
    </message>
    <message>
        <source>Show Only Current</source>
        <translation>Mostrar solo la actual</translation>
    </message>
    <message>
        <source>Show All for Current</source>
        <translation>Mostrar todo de la actual</translation>
    </message>
    <message>
        <source>Points to &amp;Use...</source>
        <translation>Puntos a &amp;usar...</translation>
    </message>
    <message>
        <source>Relative Dot Sizing</source>
        <translation>Tamaño relativo de puntos</translation>
    </message>
    <message>
        <source>Point Set %1</source>
        <translation>Conjunto %1</translation>
    </message>
    <message>
        <source>&amp;Copy Points...</source>
        <translation>&amp;Copiar puntos...</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Elegido</translation>
    </message>
    <message>
        <source>Points to Use</source>
        <translation>Puntos a usar</translation>
    </message>
    <message>
        <source>There are no ships to copy points from.</source>
        <translation>No hay naves de las que copiar puntos.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Waypoints</source>
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMessageEditDlg</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Message Editor</source>
        <translation>Editor de mensajes</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Short Message</source>
        <translation>Mensaje corto</translation>
    </message>
    <message>
        <source>Message Color</source>
        <translation>Color del mensaje</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Time Delay</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>Message appears </source>
        <translation>El mensaje aparece </translation>
    </message>
    <message>
        <source>seconds after conditions are met.</source>
        <translation>segundos después de cumplirse las condiciones.</translation>
    </message>
    <message numerus="yes">
        <source>Message Editor - %n message(s)</source>
        <translation>
            <numerusform>Editor de mensajes - %n mensaje</numerusform>
            <numerusform>Editor de mensajes - %n mensajes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMissionGoalsDlg</name>
    <message>
        <source>Mission Goals</source>
        <translation>Objetivos de la misión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNewTIEObjectDlg</name>
    <message>
        <source>New TIE Object</source>
        <translation>Nuevo objeto TIE</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>TIE Mission</source>
        <translation>Misión TIE</translation>
    </message>
    <message>
        <source>TIE Battle</source>
        <translation>Batalla TIE</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlayerFGDialog</name>
    <message>
        <source>Player&apos;s Flight Group</source>
        <translation>Grupo de vuelo del jugador</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Grupo de vuelo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>There are no ships.</source>
        <translation>No hay naves.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPrefDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>El idioma cambia en el próximo inicio.</translation>
    </message>
    <message>
        <source>TIE Fighter (c:\tie)</source>
        <translation>TIE Fighter (c:\tie)</translation>
    </message>
    <message>
        <source>Resource (c:\tie\resource)</source>
        <translation>Recursos (c:\tie\resource)</translation>
    </message>
    <message>
        <source>Mission (c:\tie\mission)</source>
        <translation>Misiones (c:\tie\mission)</translation>
    </message>
    <message>
        <source>Delete Preferences From Registry</source>
        <translation>Borrar las preferencias del registro</translation>
    </message>
    <message>
        <source>Click this button to delete all of this program&apos;s data from the registry.  You will lose all recorded preferences, but the program itself will not be deleted.</source>
        <translation>Pulse este botón para borrar del registro todos los datos de este programa. Perderá todas las preferencias guardadas, pero el programa en sí no se borrará.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all registry entries for Korvane?</source>
        <translation>¿Seguro que desea borrar todas las entradas del registro de Korvane?</translation>
    </message>
    <message>
        <source>TIE Fighter (~/tie)</source>
        <translation>TIE Fighter (~/tie)</translation>
    </message>
    <message>
        <source>Resource (~/tie/resource)</source>
        <translation>Recursos (~/tie/resource)</translation>
    </message>
    <message>
        <source>Mission (~/tie/mission)</source>
        <translation>Misiones (~/tie/mission)</translation>
    </message>
    <message>
        <source>Delete Preferences</source>
        <translation>Borrar las preferencias</translation>
    </message>
    <message>
        <source>Click this button to delete all of this program&apos;s stored preferences.  You will lose all recorded preferences, but the program itself will not be deleted.</source>
        <translation>Pulse este botón para borrar todas las preferencias guardadas de este programa. Perderá todas las preferencias guardadas, pero el programa en sí no se borrará.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all stored preferences of Korvane?</source>
        <translation>¿Seguro que desea borrar todas las preferencias guardadas de Korvane?</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>&amp;Find Game</source>
        <translation>&amp;Buscar juego</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Display FG Names in Briefing</source>
        <translation>Mostrar los nombres de GV en el informe</translation>
    </message>
    <message>
        <source>Display FG Types in Briefing</source>
        <translation>Mostrar los tipos de GV en el informe</translation>
    </message>
    <message>
        <source>Stop Briefing Playback on Stop Points</source>
        <translation>Detener la reproducción del informe en los puntos de parada</translation>
    </message>
    <message>
        <source>Check Mission for Errors during Save</source>
        <translation>Comprobar errores de la misión al guardar</translation>
    </message>
    <message>
        <source>Use Short IDs in Message List Box when available</source>
        <translation>Usar ID cortos en la lista de mensajes cuando los haya</translation>
    </message>
    <message>
        <source>Uninstallation</source>
        <translation>Desinstalación</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Testing</source>
        <translation>&amp;Pruebas</translation>
    </message>
    <message>
        <source>The game&apos;s folders are not right: %1.

Correct them now? No keeps them as they are.</source>
        <translation>Las carpetas del juego no son correctas: %1.

¿Corregirlas ahora? No las deja como están.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>This is not the game&apos;s folder: %1.
The game&apos;s folder holds its program (TIE95.EXE or TIE.EXE) with its RESOURCE and MISSION folders.</source>
        <translation>Esta no es la carpeta del juego: %1.
La carpeta del juego contiene su programa (TIE95.EXE o TIE.EXE) con sus carpetas RESOURCE y MISSION.</translation>
    </message>
    <message>
        <source>TIE Fighter was not found. Korvane looked for the game&apos;s program with its RESOURCE and MISSION folders beside it in:
%1

Browse... sets the game&apos;s folder by hand.</source>
        <translation>No se encontró TIE Fighter. Korvane buscó el programa del juego con sus carpetas RESOURCE y MISSION al lado en:
%1

Examinar... indica la carpeta del juego a mano.</translation>
    </message>
    <message>
        <source>TIE Fighter found in %1 (%2): its three folders are filled in.</source>
        <translation>TIE Fighter encontrado en %1 (%2): sus tres carpetas se han rellenado.</translation>
    </message>
    <message>
        <source>

Also found in:
%1
Browse... beside the TIE Fighter folder picks one of them instead.</source>
        <translation>

También encontrado en:
%1
Examinar... junto a la carpeta TIE Fighter elige otra de ellas.</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TProgressWin</name>
    <message>
        <source>Encoding DELT Resource...</source>
        <translation>Codificando recurso DELT...</translation>
    </message>
    <message>
        <source>Decoding DELT Resource...</source>
        <translation>Descodificando recurso DELT...</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TQuestionDlg</name>
    <message>
        <source>Briefing Questions</source>
        <translation>Preguntas del informe</translation>
    </message>
    <message>
        <source>Question Category</source>
        <translation>Categoría de pregunta</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Número de pregunta:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Displays When:</source>
        <translation>Se muestra cuando:</translation>
    </message>
    <message>
        <source>are</source>
        <translation>están</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TRecoveryDlg</name>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Recuperar el trabajo sin guardar</translation>
    </message>
    <message>
        <source>Korvane ended without closing these documents, and kept their unsaved changes.
Recover opens each as a window with its changes, not yet saved; Discard throws the changes away; Later keeps them for the next start.</source>
        <translation>Korvane terminó sin cerrar estos documentos y conservó sus cambios sin guardar.
Recuperar abre cada uno en una ventana con sus cambios, aún sin guardar; Descartar tira los cambios; Más tarde los conserva para el próximo inicio.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Where it was</source>
        <translation>Dónde estaba</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservado</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nunca guardado</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>no battle</source>
        <translation>no hay batalla</translation>
    </message>
    <message>
        <source>a document</source>
        <translation>un documento</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 kept %2 could not be read back (%3).
The copy was moved to %4, where it stays until you remove it.</source>
        <translation>Los cambios sin guardar de %1, conservados el %2, no se pudieron volver a leer (%3).
La copia se ha movido a %4, donde permanece hasta que usted la quite.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TShipDlg</name>
    <message>
        <source>Ship Editor</source>
        <translation>Editor de naves</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Win Conditions</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Arr/Dep Methods</source>
        <translation>Modos lleg./sal.</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Ship Editor - %1</source>
        <translation>Editor de naves - %1</translation>
    </message>
    <message numerus="yes">
        <source>Ship Editor - %n flight group(s)</source>
        <translation>
            <numerusform>Editor de naves - %n grupo de vuelo</numerusform>
            <numerusform>Editor de naves - %n grupos de vuelo</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Nivel de dificultad</translation>
    </message>
    <message>
        <source>Flight Group Arrives Only in This Difficulty Level:</source>
        <translation>El grupo de vuelo solo llega en este nivel de dificultad:</translation>
    </message>
    <message>
        <source>Arrival Conditions</source>
        <translation>Condiciones de llegada</translation>
    </message>
    <message>
        <source>Arrival Delay</source>
        <translation>Retraso de llegada</translation>
    </message>
    <message>
        <source>Flight group will arrive</source>
        <translation>El grupo de vuelo llegará</translation>
    </message>
    <message>
        <source>minutes,</source>
        <translation>minutos y</translation>
    </message>
    <message>
        <source>seconds after the condition is met.</source>
        <translation>segundos después de cumplirse la condición.</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condición de abandono</translation>
    </message>
    <message>
        <source>Flight Group will stop its mission when</source>
        <translation>El grupo de vuelo abandona su misión cuando</translation>
    </message>
    <message>
        <source>Departure Condition</source>
        <translation>Condición de salida</translation>
    </message>
    <message>
        <source>The flight group will leave the area when this condition is met.</source>
        <translation>El grupo de vuelo sale de la zona cuando se cumple esta condición.</translation>
    </message>
    <message>
        <source>Arrival Method</source>
        <translation>Modo de llegada</translation>
    </message>
    <message>
        <source>Alternate Arrival Method</source>
        <translation>Modo de llegada alternativo</translation>
    </message>
    <message>
        <source>Departure Method</source>
        <translation>Modo de salida</translation>
    </message>
    <message>
        <source>Alternate Departure Method</source>
        <translation>Modo de salida alternativo</translation>
    </message>
    <message>
        <source>Hyperspace</source>
        <translation>Hiperespacio</translation>
    </message>
    <message>
        <source>Mothership</source>
        <translation>Nave nodriza</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Desconocido %1</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nombres</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Grupo de vuelo</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>&amp;Special Cargo</source>
        <translation>Carga e&amp;special</translation>
    </message>
    <message>
        <source>Cargo Name</source>
        <translation>Nombre de la carga</translation>
    </message>
    <message>
        <source>Special Ship&apos;s Position</source>
        <translation>Posición de la nave especial</translation>
    </message>
    <message>
        <source>Random Special Ship Position</source>
        <translation>Posición aleatoria de la nave especial</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>Cantida&amp;des</translation>
    </message>
    <message>
        <source>Number of Ships in FG</source>
        <translation>Número de naves del GV</translation>
    </message>
    <message>
        <source>Number of Waves</source>
        <translation>Número de oleadas</translation>
    </message>
    <message>
        <source>&amp;Flight Group Attributes</source>
        <translation>Atributos del &amp;grupo de vuelo</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Tipo de nave</translation>
    </message>
    <message>
        <source>Side/IFF</source>
        <translation>Bando/IFF</translation>
    </message>
    <message>
        <source>Pilot Skill</source>
        <translation>Habilidad del piloto</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formación</translation>
    </message>
    <message>
        <source>Markings</source>
        <translation>Distintivos</translation>
    </message>
    <message>
        <source>Group Obeys Player&apos;s Radio Orders</source>
        <translation>El grupo obedece las órdenes de radio del jugador</translation>
    </message>
    <message>
        <source>Ship S&amp;tatus</source>
        <translation>Es&amp;tado de la nave</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Misiles</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Primary Goal</source>
        <translation>Objetivo primario</translation>
    </message>
    <message>
        <source>Secondary Goal</source>
        <translation>Objetivo secundario</translation>
    </message>
    <message>
        <source>Secret Goal</source>
        <translation>Objetivo secreto</translation>
    </message>
    <message>
        <source>Bonus Goal</source>
        <translation>Objetivo de bonificación</translation>
    </message>
    <message>
        <source>of this flight group must</source>
        <translation>de este grupo de vuelo debe</translation>
    </message>
    <message>
        <source>Points for Completing Bonus Goal</source>
        <translation>Puntos por cumplir el objetivo de bonificación</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSplashScreen</name>
    <message>
        <source>Program Initializing ...</source>
        <translation>Iniciando el programa ...</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStandInDlg</name>
    <message>
        <source>Battle %1</source>
        <translation>Batalla %1</translation>
    </message>
    <message>
        <source>Battle %1 &quot;%2&quot;</source>
        <translation>Batalla %1 «%2»</translation>
    </message>
    <message>
        <source>%1, mission %2: %3</source>
        <translation>%1, misión %2: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>a mission and its title</comment>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>%1 (not in the mission folder)</source>
        <translation>%1 (no está en la carpeta de misiones)</translation>
    </message>
    <message>
        <source>Stand In For</source>
        <translation>Sustituir a</translation>
    </message>
    <message>
        <source>The mission is tried in the game in place of one of the game&apos;s own missions, which is put back, byte for byte, when the game ends. &amp;Stand in for:</source>
        <translation>La misión se prueba en el juego en lugar de una de las misiones del propio juego, que se restaura byte a byte cuando termina el juego. &amp;Sustituir a:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTIEMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>TIE files (*.tie *.lfd)</source>
        <translation>Archivos TIE (*.tie *.lfd)</translation>
    </message>
    <message>
        <source>TIE battles (%1)</source>
        <translation>Batallas TIE (%1)</translation>
    </message>
    <message>
        <source>TIE missions (%1)</source>
        <translation>Misiones TIE (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>«%1» aún no está disponible.</translation>
    </message>
    <message>
        <source>Unknown File Type!</source>
        <translation>¡Tipo de archivo desconocido!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1
is open in another window. Close that window first, or save under another name.</source>
        <translation>%1
está abierto en otra ventana. Cierre primero esa ventana o guarde con otro nombre.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Battle Manager</source>
        <translation>Gestor de batallas</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>%1
has been changed by another program since this window read it.

Yes reloads it: this window&apos;s changes and its undo history are lost, and nothing is saved.
No saves this window&apos;s version over it.
Cancel saves nothing.</source>
        <translation>%1
ha sido cambiado por otro programa desde que esta ventana lo leyó.

Sí lo vuelve a cargar: los cambios de esta ventana y su historial de deshacer se pierden, y no se guarda nada.
No guarda encima la versión de esta ventana.
Cancelar no guarda nada.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program since this window read it.

Yes reloads it (this window has no changes of its own) and saves nothing.
No saves this window&apos;s version over it.
Cancel saves nothing.</source>
        <translation>%1
ha sido cambiado por otro programa desde que esta ventana lo leyó.

Sí lo vuelve a cargar (esta ventana no tiene cambios propios) y no guarda nada.
No guarda encima la versión de esta ventana.
Cancelar no guarda nada.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program.

Reload it? This window&apos;s changes and its undo history are lost.
No keeps this window&apos;s version; Save then replaces the file.</source>
        <translation>%1
ha sido cambiado por otro programa.

¿Volver a cargarlo? Los cambios de esta ventana y su historial de deshacer se pierden.
No conserva la versión de esta ventana; Guardar reemplaza entonces el archivo.</translation>
    </message>
    <message>
        <source>%1
has been changed by another program.

Reload it? This window has no changes of its own to lose.
No keeps this window&apos;s version; Save then replaces the file.</source>
        <translation>%1
ha sido cambiado por otro programa.

¿Volver a cargarlo? Esta ventana no tiene cambios propios que perder.
No conserva la versión de esta ventana; Guardar reemplaza entonces el archivo.</translation>
    </message>
    <message>
        <source>%1
has been removed or renamed by another program since this window read it.

Save this window&apos;s version there again?</source>
        <translation>%1
ha sido eliminado o renombrado por otro programa desde que esta ventana lo leyó.

¿Guardar de nuevo allí la versión de esta ventana?</translation>
    </message>
    <message>
        <source>%1
has been removed or renamed by another program.

This window keeps its version; Save writes it there again.</source>
        <translation>%1
ha sido eliminado o renombrado por otro programa.

Esta ventana conserva su versión; Guardar la vuelve a escribir allí.</translation>
    </message>
    <message>
        <source>the editor opens no document of the kind &quot;%1&quot;</source>
        <translation>el editor no abre documentos del tipo «%1»</translation>
    </message>
    <message>
        <source>the copy cannot be read</source>
        <translation>la copia no se puede leer</translation>
    </message>
    <message>
        <source>%1
It has been removed from Recent Files.</source>
        <translation>%1
Se ha quitado de los archivos recientes.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTIEMissionWindow</name>
    <message>
        <source>Verify Mission found nothing to report.</source>
        <translation>Verificar misión no encontró nada que informar.</translation>
    </message>
    <message>
        <source>Verify Mission</source>
        <translation>Verificar misión</translation>
    </message>
    <message>
        <source>Edit End of Mission Messages</source>
        <translation>Editar los mensajes de fin de misión</translation>
    </message>
    <message>
        <source>Edit IFF Codes</source>
        <translation>Editar los códigos IFF</translation>
    </message>
    <message>
        <source>Edit Global Goals</source>
        <translation>Editar los objetivos globales</translation>
    </message>
    <message>
        <source>Change Player&apos;s Flight Group</source>
        <translation>Cambiar el grupo de vuelo del jugador</translation>
    </message>
    <message>
        <source>Move Points</source>
        <translation>Mover puntos</translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Ship(s)</source>
        <translation>
            <numerusform>Editar %n nave</numerusform>
            <numerusform>Editar %n naves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Message(s)</source>
        <translation>
            <numerusform>Editar %n mensaje</numerusform>
            <numerusform>Editar %n mensajes</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Briefing Positions</source>
        <translation>Mover posiciones del informe</translation>
    </message>
    <message>
        <source>Select a flight group first.</source>
        <translation>Seleccione primero un grupo de vuelo.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Arrives: %1</source>
        <translation>Llegada: %1</translation>
    </message>
    <message>
        <source>Flight Groups:</source>
        <translation>Grupos de vuelo:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Mensajes:</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Naves</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Briefing</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Save Mission Results</source>
        <translation>Resultados de la verificación</translation>
    </message>
    <message>
        <source>Too many ships.  Delete one and try again.</source>
        <translation>Demasiadas naves. Borre una e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Too many messages.  Delete one and try again.</source>
        <translation>Demasiados mensajes. Borre uno e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Paste Message</source>
        <translation>Pegar mensaje</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Message(s)</source>
        <translation>
            <numerusform>Pegar %n mensaje</numerusform>
            <numerusform>Pegar %n mensajes</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste Ship &apos;%1&apos;</source>
        <translation>Pegar la nave «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Ship(s)</source>
        <translation>
            <numerusform>Pegar %n nave</numerusform>
            <numerusform>Pegar %n naves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <comment>held by pasted records</comment>
        <translation>
            <numerusform>%n referencia</numerusform>
            <numerusform>%n referencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <comment>named by references</comment>
        <translation>
            <numerusform>%n grupo de vuelo</numerusform>
            <numerusform>%n grupos de vuelo</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted flight groups hold %1 to %2 of the mission they were copied from that were not copied with them.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>Los grupos de vuelo pegados contienen %1 a %2 de la misión de la que se copiaron, que no se copiaron con ellos.

Sí: cada una nombra el grupo de vuelo de esta misión con el mismo nombre, nave e IFF cuando hay exactamente uno, y ningún grupo de vuelo en otro caso.
No: conservan sus números, que aquí pueden nombrar otros grupos de vuelo.
Cancelar: no se pega nada.</translation>
    </message>
    <message>
        <source>The pasted messages hold %1 to %2 of the mission they were copied from that were not copied with them.

Yes: each names this mission&apos;s flight group of the same name, craft and IFF where there is exactly one, and no flight group otherwise.
No: they keep their numbers, which here may name other flight groups.
Cancel: nothing is pasted.</source>
        <translation>Los mensajes pegados contienen %1 a %2 de la misión de la que se copiaron, que no se copiaron con ellos.

Sí: cada una nombra el grupo de vuelo de esta misión con el mismo nombre, nave e IFF cuando hay exactamente uno, y ningún grupo de vuelo en otro caso.
No: conservan sus números, que aquí pueden nombrar otros grupos de vuelo.
Cancelar: no se pega nada.</translation>
    </message>
    <message>
        <source>%1; %2 (Verify Mission lists them).</source>
        <translation>%1; %2 («Verificar misión» las enumera).</translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n referencia nombra ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
            <numerusform>%n referencias nombran ahora el grupo de vuelo del mismo nombre de esta misión</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n no nombra ningún grupo de vuelo</numerusform>
            <numerusform>%n no nombran ningún grupo de vuelo</numerusform>
        </translation>
    </message>
    <message>
        <source>This mission has a player&apos;s flight group already: the pasted one is not the player&apos;s.</source>
        <translation>Esta misión ya tiene un grupo de vuelo del jugador: el pegado no es el del jugador.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>«%1» aún no está disponible.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Ship(s)</source>
        <translation>
            <numerusform>Cortar %n nave</numerusform>
            <numerusform>Cortar %n naves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Ship(s)</source>
        <translation>
            <numerusform>Borrar %n nave</numerusform>
            <numerusform>Borrar %n naves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Ship(s)</source>
        <translation>
            <numerusform>Duplicar %n nave</numerusform>
            <numerusform>Duplicar %n naves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Message(s)</source>
        <translation>
            <numerusform>Cortar %n mensaje</numerusform>
            <numerusform>Cortar %n mensajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Message(s)</source>
        <translation>
            <numerusform>Borrar %n mensaje</numerusform>
            <numerusform>Borrar %n mensajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Message(s)</source>
        <translation>
            <numerusform>Duplicar %n mensaje</numerusform>
            <numerusform>Duplicar %n mensajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n deleted flight group(s)</source>
        <translation>
            <numerusform>el grupo de vuelo borrado</numerusform>
            <numerusform>los %n grupos de vuelo borrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) %1</source>
        <translation>
            <numerusform>%n referencia nombra %1</numerusform>
            <numerusform>%n referencias nombran %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) flight groups after %1</source>
        <translation>
            <numerusform>%n referencia nombra grupos de vuelo tras %1</numerusform>
            <numerusform>%n referencias nombran grupos de vuelo tras %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Renumber those that name flight groups after %1, so each keeps naming its flight group</source>
        <translation>Renumerar las que nombran grupos de vuelo tras %1, para que cada una siga nombrando su grupo de vuelo</translation>
    </message>
    <message>
        <source>Point them at no flight group (255)</source>
        <translation>Hacer que no apunten a ningún grupo de vuelo (255)</translation>
    </message>
    <message>
        <source>Point them at no flight group (255); renumber those that name flight groups after %1, so each keeps naming its flight group</source>
        <translation>Hacer que no apunten a ningún grupo de vuelo (255); renumerar las que nombran grupos de vuelo tras %1, para que cada una siga nombrando su grupo de vuelo</translation>
    </message>
    <message>
        <source>%1.

Yes: %2.
No: Leave them as they are: each keeps its number and then names whatever flight group moves into its place.
Cancel: Delete nothing.</source>
        <translation>%1.

Sí: %2.
No: dejarlas como están: cada una conserva su número y nombra entonces el grupo de vuelo que pase a ocupar ese lugar.
Cancelar: no borrar nada.</translation>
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
        <translation>Marcar nave</translation>
    </message>
    <message>
        <source>Flight Group</source>
        <translation>Grupo de vuelo</translation>
    </message>
    <message>
        <source>Flight Group to Tag</source>
        <translation>Grupo de vuelo a marcar</translation>
    </message>
    <message>
        <source>Tag Position</source>
        <translation>Posición de la marca</translation>
    </message>
    <message>
        <source>You must select a &quot;position&quot; for this tag to occupy.  If you select a position that is already in use, the flight group that is currently in that position will be un-tagged and this flight group will be tagged in its place.</source>
        <translation>Elija una «posición» para esta marca. Si ya está ocupada, el grupo de vuelo que la ocupa pierde su marca y este grupo de vuelo se marca en su lugar.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTagStrEditDialog</name>
    <message>
        <source>Tag/Str Editor</source>
        <translation>Editor de marcas/textos</translation>
    </message>
    <message>
        <source>Tag Editor</source>
        <translation>Editor de marcas</translation>
    </message>
    <message>
        <source>String Editor</source>
        <translation>Editor de textos</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TVisiblePointsDialog</name>
    <message>
        <source>Visible Points</source>
        <translation>Puntos visibles</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TestingPage</name>
    <message>
        <source>How Mission &gt; Test in Game (F9) starts the game, once the mission stands in for one of the game&apos;s own:</source>
        <translation>Cómo inicia el juego Misión &gt; Probar en el juego (F9), una vez que la misión sustituye a una de las del propio juego:</translation>
    </message>
    <message>
        <source>&amp;DOS release in DOSBox</source>
        <translation>Versión &amp;DOS en DOSBox</translation>
    </message>
    <message>
        <source>&amp;Windows release</source>
        <translation>Versión &amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Comando</translation>
    </message>
    <message>
        <source>dosbox (found on PATH)</source>
        <translation>dosbox (encontrado en el PATH)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>program {game} {program} {mission}</source>
        <translation>programa {game} {program} {mission}</translation>
    </message>
    <message>
        <source>DOSBo&amp;x program:</source>
        <translation>Programa de DOSBo&amp;x:</translation>
    </message>
    <message>
        <source>Command &amp;line:</source>
        <translation>&amp;Línea de comandos:</translation>
    </message>
    <message>
        <source>Game &amp;program:</source>
        <translation>P&amp;rograma del juego:</translation>
    </message>
    <message>
        <source>DOSBox starts with the game folder mounted as C: and runs the game program. The Windows release runs the game program itself (on Linux through wine). A command runs without a shell; {game}, {program} and {mission} are put into its words.</source>
        <translation>DOSBox se inicia con la carpeta del juego montada como C: y ejecuta el programa del juego. La versión de Windows ejecuta el programa del juego directamente (en Linux con wine). Un comando se ejecuta sin shell; {game}, {program} y {mission} se sustituyen en sus palabras.</translation>
    </message>
    <message>
        <source>T&amp;ry</source>
        <translation>Pr&amp;obar</translation>
    </message>
    <message>
        <source>Starts the game once this way, touching no file.</source>
        <translation>Inicia el juego una vez de esta forma, sin tocar ningún archivo.</translation>
    </message>
    <message>
        <source>DOSBox Program</source>
        <translation>Programa de DOSBox</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>Started %1; no file was changed.</source>
        <translation>%1 iniciado; no se ha cambiado ningún archivo.</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Probar</translation>
    </message>
</context>
</TS>
