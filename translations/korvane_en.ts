<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>korvane::Library</name>
    <message numerus="yes">
        <source>the file has %n other name(s) (hard links), which saving would part from it; save it under another name</source>
        <translation>
            <numerusform>the file has %n other name (hard links), which saving would part from it; save it under another name</numerusform>
            <numerusform>the file has %n other names (hard links), which saving would part from it; save it under another name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds %n resource(s): %1</source>
        <translation>
            <numerusform>it holds %n resource: %1</numerusform>
            <numerusform>it holds %n resources: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::Counted</name>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <translation>
            <numerusform>%n reference</numerusform>
            <numerusform>%n references</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n reference now names this mission&apos;s flight group of the same name</numerusform>
            <numerusform>%n references now name this mission&apos;s flight group of the same name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n target</numerusform>
            <numerusform>%n targets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n target now names this mission&apos;s flight group of the same name</numerusform>
            <numerusform>%n targets now name this mission&apos;s flight group of the same name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <translation>
            <numerusform>%n flight group</numerusform>
            <numerusform>%n flight groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n names no flight group</numerusform>
            <numerusform>%n name no flight group</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::MissionReport</name>
    <message numerus="yes">
        <source>The mission has %n flight groups.  The game corrupts its memory with more than 48;
keep to 48 flight groups or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>The mission has %n flight group.  The game corrupts its memory with more than 48;
keep to 48 flight groups or fewer.</numerusform>
            <numerusform>The mission has %n flight groups.  The game corrupts its memory with more than 48;
keep to 48 flight groups or fewer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The mission has %n messages.  The DOS releases of the game crash with more than 16;
keep to 16 messages or fewer.</source>
        <extracomment>A line break is where the English report breaks its line; a translation is one paragraph (the window wraps it).</extracomment>
        <translation>
            <numerusform>The mission has %n message.  The DOS releases of the game crash with more than 16;
keep to 16 messages or fewer.</numerusform>
            <numerusform>The mission has %n messages.  The DOS releases of the game crash with more than 16;
keep to 16 messages or fewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::OrdersEditor</name>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n target</numerusform>
            <numerusform>%n targets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other flight group(s)</source>
        <translation>
            <numerusform>%n other flight group</numerusform>
            <numerusform>%n other flight groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n target now names this mission&apos;s flight group of the same name</numerusform>
            <numerusform>%n targets now name this mission&apos;s flight group of the same name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n names no flight group</numerusform>
            <numerusform>%n name no flight group</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBattleWindow</name>
    <message numerus="yes">
        <source>%n pixel(s) of the picture had no colour near the game&apos;s palette and became white.</source>
        <translation>
            <numerusform>%n pixel of the picture had no colour near the game&apos;s palette and became white.</numerusform>
            <numerusform>%n pixels of the picture had no colour near the game&apos;s palette and became white.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMessageEditDlg</name>
    <message numerus="yes">
        <source>Message Editor - %n message(s)</source>
        <translation>
            <numerusform>Message Editor - %n message</numerusform>
            <numerusform>Message Editor - %n messages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TShipDlg</name>
    <message numerus="yes">
        <source>Ship Editor - %n flight group(s)</source>
        <translation>
            <numerusform>Ship Editor - %n flight group</numerusform>
            <numerusform>Ship Editor - %n flight groups</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTIEMissionWindow</name>
    <message numerus="yes">
        <source>Edit %n Ship(s)</source>
        <translation>
            <numerusform>Edit %n Ship</numerusform>
            <numerusform>Edit %n Ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %n Message(s)</source>
        <translation>
            <numerusform>Edit %n Message</numerusform>
            <numerusform>Edit %n Messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Message(s)</source>
        <translation>
            <numerusform>Paste %n Message</numerusform>
            <numerusform>Paste %n Messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Ship(s)</source>
        <translation>
            <numerusform>Paste %n Ship</numerusform>
            <numerusform>Paste %n Ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s)</source>
        <comment>held by pasted records</comment>
        <translation>
            <numerusform>%n reference</numerusform>
            <numerusform>%n references</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flight group(s)</source>
        <comment>named by references</comment>
        <translation>
            <numerusform>%n flight group</numerusform>
            <numerusform>%n flight groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) now name(s) this mission&apos;s flight group of the same name</source>
        <translation>
            <numerusform>%n reference now names this mission&apos;s flight group of the same name</numerusform>
            <numerusform>%n references now name this mission&apos;s flight group of the same name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) no flight group</source>
        <translation>
            <numerusform>%n names no flight group</numerusform>
            <numerusform>%n name no flight group</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Ship(s)</source>
        <translation>
            <numerusform>Cut %n Ship</numerusform>
            <numerusform>Cut %n Ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Ship(s)</source>
        <translation>
            <numerusform>Delete %n Ship</numerusform>
            <numerusform>Delete %n Ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Ship(s)</source>
        <translation>
            <numerusform>Duplicate %n Ship</numerusform>
            <numerusform>Duplicate %n Ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Message(s)</source>
        <translation>
            <numerusform>Cut %n Message</numerusform>
            <numerusform>Cut %n Messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Message(s)</source>
        <translation>
            <numerusform>Delete %n Message</numerusform>
            <numerusform>Delete %n Messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Message(s)</source>
        <translation>
            <numerusform>Duplicate %n Message</numerusform>
            <numerusform>Duplicate %n Messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n deleted flight group(s)</source>
        <translation>
            <numerusform>the deleted flight group</numerusform>
            <numerusform>the %n deleted flight groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) %1</source>
        <translation>
            <numerusform>%n reference names %1</numerusform>
            <numerusform>%n references name %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reference(s) name(s) flight groups after %1</source>
        <translation>
            <numerusform>%n reference names flight groups after %1</numerusform>
            <numerusform>%n references name flight groups after %1</numerusform>
        </translation>
    </message>
</context>
</TS>
