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
    <name>ProfileEditorPage</name>
    <message>
        <source>Child</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Grown-up</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Hi! Shall we make your profile?</source>
        <translation>Ciao! Facciamo il tuo profilo?</translation>
    </message>
</context>
<context>
    <name>ProfileForm</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age band</source>
        <translation>Fascia d&apos;età</translation>
    </message>
    <message>
        <source>2-3 years</source>
        <translation>2-3 anni</translation>
    </message>
    <message>
        <source>4-5 years</source>
        <translation>4-5 anni</translation>
    </message>
    <message>
        <source>6-7 years</source>
        <translation>6-7 anni</translation>
    </message>
    <message>
        <source>How shall we cheer you</source>
        <translation>Come ti chiamiamo</translation>
    </message>
    <message>
        <source>She</source>
        <translation>Arrivata</translation>
    </message>
    <message>
        <source>He</source>
        <translation>Arrivato</translation>
    </message>
    <message>
        <source>They</source>
        <translation>Ce l&apos;hai fatta</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Mum</source>
        <translation>Mamma</translation>
    </message>
    <message>
        <source>Dad</source>
        <translation>Papà</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Nonna</translation>
    </message>
    <message>
        <source>Grandpa</source>
        <translation>Nonno</translation>
    </message>
    <message>
        <source>Auntie</source>
        <translation>Zia</translation>
    </message>
    <message>
        <source>Uncle</source>
        <translation>Zio</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>What you are called</source>
        <translation>Come ti chiama</translation>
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
<context>
    <name>WhoPlaysPage</name>
    <message>
        <source>Who is playing today?</source>
        <translation>Chi gioca oggi?</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Grown-up</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <source>Coming soon!</source>
        <translation>Arriva presto!</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>Si gioca!</translation>
    </message>
</context>
</TS>
