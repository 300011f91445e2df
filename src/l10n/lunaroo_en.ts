<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GamesMenuPage</name>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="9"/>
        <source>Grown-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="12"/>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="20"/>
        <source>Find the pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="21"/>
        <source>What&apos;s missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="22"/>
        <source>Follow me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="23"/>
        <source>Where is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="24"/>
        <source>%1 says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="25"/>
        <source>The basket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/GamesMenuPage.qml" line="26"/>
        <source>Repeat with me</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoodNightScreen</name>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="63"/>
        <source>Time to say goodbye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="76"/>
        <source>The mascot is going to sleep. See you tomorrow!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="91"/>
        <source>Grown-ups only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../features/home/HomePage.qml" line="27"/>
        <source>Parents area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="72"/>
        <source>Who is playing today?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="122"/>
        <source>Today&apos;s adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="123"/>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="124"/>
        <source>Let&apos;s play music!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="125"/>
        <source>Sticker album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="126"/>
        <source>My style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="127"/>
        <source>My garden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidScaffold</name>
    <message>
        <location filename="../core/widgets/KidScaffold.qml" line="87"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicMenuPage</name>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="11"/>
        <source>Let&apos;s play music!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="20"/>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="21"/>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="22"/>
        <source>Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="23"/>
        <source>Animal sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/MusicMenuPage.qml" line="24"/>
        <source>Learn the songs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentalGate</name>
    <message>
        <location filename="../app/session/ParentalGate.qml" line="44"/>
        <source>Grown-ups only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/ParentalGate.qml" line="81"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentalGateHold</name>
    <message>
        <location filename="../app/session/ParentalGateHold.qml" line="20"/>
        <location filename="../app/session/ParentalGateHold.qml" line="37"/>
        <source>Hold for 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentalGateNumbers</name>
    <message>
        <location filename="../app/session/ParentalGateNumbers.qml" line="29"/>
        <source>Tap the number %1</source>
        <extracomment>{word} is the Italian word of a number, also in the English interface.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>ProfileEditorPage</name>
    <message>
        <source>Child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi! Shall we make your profile?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileForm</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-3 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-5 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-7 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How shall we cheer you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>She</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grandpa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auntie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you are called</source>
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
        <location filename="../app/theme/TitleBar.qml" line="40"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhoPlaysPage</name>
    <message>
        <source>Who is playing today?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming soon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
