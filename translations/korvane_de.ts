<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
