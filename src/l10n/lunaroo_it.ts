<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>GamesMenuPage</name>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="9"/>
        <source>Grown-up</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="12"/>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="20"/>
        <source>Find the pairs</source>
        <translation>Trova le coppie</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="21"/>
        <source>What&apos;s missing?</source>
        <translation>Chi è sparito?</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="22"/>
        <source>Follow me</source>
        <translation>Segui me</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="23"/>
        <source>Where is it?</source>
        <translation>Dov&apos;è?</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="24"/>
        <source>%1 says</source>
        <translation>%1 dice</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="25"/>
        <source>The basket</source>
        <translation>Il cestino</translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="26"/>
        <source>Repeat with me</source>
        <translation>Ripeti con me</translation>
    </message>
</context>
<context>
    <name>GoodNightScreen</name>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="63"/>
        <source>Time to say goodbye</source>
        <translation>È ora di salutarsi</translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="76"/>
        <source>The mascot is going to sleep. See you tomorrow!</source>
        <translation>La mascotte va a dormire. A domani!</translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="91"/>
        <source>Grown-ups only</source>
        <translation>Solo per adulti</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../features/home/HomePage.qml" line="27"/>
        <source>Parents area</source>
        <translation>Area genitori</translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="72"/>
        <source>Who is playing today?</source>
        <translation>Chi gioca oggi?</translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="122"/>
        <source>Today&apos;s adventure</source>
        <translation>Avventura del giorno</translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="123"/>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="124"/>
        <source>Let&apos;s play music!</source>
        <translation>Suoniamo!</translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="125"/>
        <source>Sticker album</source>
        <translation>Album delle figurine</translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="126"/>
        <source>My style</source>
        <translation>Il mio stile</translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="127"/>
        <source>My garden</source>
        <translation>Il mio giardino</translation>
    </message>
</context>
<context>
    <name>KidScaffold</name>
    <message>
        <location filename="../core/widgets/KidScaffold.qml" line="87"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>MusicMenuPage</name>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="11"/>
        <source>Let&apos;s play music!</source>
        <translation>Suoniamo!</translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="20"/>
        <source>Xylophone</source>
        <translation>Xilofono</translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="21"/>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="22"/>
        <source>Drums</source>
        <translation>Tamburi</translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="23"/>
        <source>Animal sounds</source>
        <translation>Versi</translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="24"/>
        <source>Learn the songs</source>
        <translation>Impara le canzoni</translation>
    </message>
</context>
<context>
    <name>ParentalGate</name>
    <message>
        <location filename="../app/session/ParentalGate.qml" line="44"/>
        <source>Grown-ups only</source>
        <translation>Solo per adulti</translation>
    </message>
    <message>
        <location filename="../app/session/ParentalGate.qml" line="81"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ParentalGateHold</name>
    <message>
        <location filename="../app/session/ParentalGateHold.qml" line="20"/>
        <location filename="../app/session/ParentalGateHold.qml" line="37"/>
        <source>Hold for 3 seconds</source>
        <translation>Tieni premuto 3 secondi</translation>
    </message>
</context>
<context>
    <name>ParentalGateNumbers</name>
    <message>
        <location filename="../app/session/ParentalGateNumbers.qml" line="29"/>
        <source>Tap the number %1</source>
        <extracomment>{word} is the Italian word of a number, also in the English interface.</extracomment>
        <translation>Tocca il numero %1</translation>
    </message>
</context>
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
        <location filename="../app/theme/TitleBar.qml" line="40"/>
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
