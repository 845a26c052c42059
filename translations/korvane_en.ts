<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</context>
</TS>
