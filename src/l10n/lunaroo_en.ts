<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../app/PlaceholderPage.qml" line="34"/>
        <source>This screen is on its way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PlaceholderPage.qml" line="43"/>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouterErrorPage</name>
    <message>
        <location filename="../app/RouterErrorPage.qml" line="18"/>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/RouterErrorPage.qml" line="37"/>
        <source>This page does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/RouterErrorPage.qml" line="45"/>
        <source>Back home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../app/theme/TitleBar.qml" line="29"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
