<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../app/PlaceholderPage.qml" line="34"/>
        <source>This screen is on its way.</source>
        <translation>Questa schermata sta arrivando.</translation>
    </message>
    <message>
        <location filename="../app/PlaceholderPage.qml" line="43"/>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
</context>
<context>
    <name>RouterErrorPage</name>
    <message>
        <location filename="../app/RouterErrorPage.qml" line="18"/>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <location filename="../app/RouterErrorPage.qml" line="37"/>
        <source>This page does not exist.</source>
        <translation>Questa pagina non esiste.</translation>
    </message>
    <message>
        <location filename="../app/RouterErrorPage.qml" line="45"/>
        <source>Back home</source>
        <translation>Torna a casa</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../app/theme/TitleBar.qml" line="29"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
</TS>
