<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AdultTip</name>
    <message>
        <location filename="../features/games/common/AdultTip.qml" line="44"/>
        <source>For whoever plays along</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdultTopBar</name>
    <message>
        <location filename="../ui/adult/AdultTopBar.qml" line="37"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdventurePage</name>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="43"/>
        <source>Let&apos;s remember!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventurePage.qml" line="14"/>
        <source>Today&apos;s adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventurePage.qml" line="70"/>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventurePage.qml" line="158"/>
        <source>Adventure complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventurePage.qml" line="164"/>
        <source>Another adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventurePage.qml" line="215"/>
        <source>Look!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="29"/>
        <source>Find the pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="31"/>
        <source>What&apos;s missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="33"/>
        <source>Follow me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="35"/>
        <source>Where is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="37"/>
        <source>The basket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="39"/>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="41"/>
        <source>Mission together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/adventure/AdventureController.cpp" line="88"/>
        <source>Week %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <location filename="../features/rewards/AlbumPage.qml" line="19"/>
        <source>Given to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/rewards/AlbumPage.qml" line="28"/>
        <source>Sticker album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/rewards/AlbumPage.qml" line="74"/>
        <source>Stickers arrive while you play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/rewards/AlbumPage.qml" line="148"/>
        <source>Give</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlreadyOpenWindow</name>
    <message>
        <location filename="../app/AlreadyOpenWindow.qml" line="32"/>
        <source>Lunaroo is already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AlreadyOpenWindow.qml" line="47"/>
        <source>Its window could not be brought forward.</source>
        <extracomment>The copy already open did not come forward when asked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AlreadyOpenWindow.qml" line="60"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalSoundsPage</name>
    <message>
        <location filename="../features/music/AnimalSoundsPage.qml" line="13"/>
        <source>Animal sounds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasketGamePage</name>
    <message>
        <location filename="../features/games/basket/BasketGamePage.qml" line="38"/>
        <location filename="../features/games/basket/BasketGamePage.qml" line="74"/>
        <location filename="../features/games/basket/BasketGamePage.qml" line="158"/>
        <location filename="../features/games/basket/BasketGamePage.qml" line="189"/>
        <source>The basket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/basket/BasketGamePage.qml" line="55"/>
        <source>This theme has no words in the chosen language yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/basket/BasketGamePage.qml" line="74"/>
        <location filename="../features/games/basket/BasketGamePage.qml" line="189"/>
        <source>Put %1 in the basket</source>
        <extracomment>%1 is the property in the language being learned, such as &quot;brown&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/basket/BasketGamePage.qml" line="189"/>
        <source>The basket is full!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasketSetup</name>
    <message>
        <location filename="../features/games/basket/BasketSetup.qml" line="8"/>
        <source>The basket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/basket/BasketSetup.qml" line="9"/>
        <source>How many pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/basket/BasketSetup.qml" line="10"/>
        <source>Ask “why does this one go here?” and wait for the answer, however long it takes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../ui/adult/ConfirmDialog.qml" line="14"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/adult/ConfirmDialog.qml" line="87"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomThemeEditorPage</name>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="21"/>
        <source>Create a theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="28"/>
        <source>Delete theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="29"/>
        <source>Delete this theme?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="29"/>
        <source>The theme will be deleted with its photos and recorded voices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="35"/>
        <source>Theme name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="46"/>
        <source>Write a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="69"/>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="101"/>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="103"/>
        <source>Add photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="109"/>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="111"/>
        <source>Take one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="121"/>
        <source>At least 4 photos are needed for the theme to show up in games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="132"/>
        <source>Remove this photo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="132"/>
        <source>The photo will be deleted with its words and its recorded voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="139"/>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="145"/>
        <source>Use for languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="140"/>
        <source>Home photos have no native-speaker pronunciation: turn this on only if you are fine with them entering the language games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="153"/>
        <location filename="../features/parents/CustomThemeEditorPage.qml" line="155"/>
        <source>Try the theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/DesktopPhotoSource.cpp" line="35"/>
        <source>No camera found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/DesktopPhotoSource.cpp" line="39"/>
        <source>The camera did not take the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/DesktopPhotoSource.cpp" line="44"/>
        <source>The photo picker could not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/DesktopPhotoSource.cpp" line="166"/>
        <source>Images (%1)</source>
        <extracomment>The file type offered by the photo picker; %1 lists the patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/DesktopPhotoSource.cpp" line="191"/>
        <source>The photo is too big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/DesktopPhotoSource.cpp" line="197"/>
        <source>The photo could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/DesktopPhotoSource.cpp" line="221"/>
        <source>Choose a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorController.cpp" line="344"/>
        <source>This photo could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemeEditorController.cpp" line="451"/>
        <source>The recording could not be played</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomThemesPage</name>
    <message>
        <location filename="../features/parents/CustomThemesPage.qml" line="17"/>
        <source>Home-made themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemesPage.qml" line="26"/>
        <source>Photos and voices stay on this device, with no date or location, and disappear with the theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemesPage.qml" line="63"/>
        <location filename="../features/parents/CustomThemesPage.qml" line="64"/>
        <source>Create a theme</source>
        <extracomment>An extended floating button; the camera before it is its icon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemesController.cpp" line="17"/>
        <source>At least 4 photos are needed for the theme to show up in games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/CustomThemesController.cpp" line="23"/>
        <source>No photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/CustomThemesController.cpp" line="24"/>
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoneWithDialog</name>
    <message>
        <location filename="../features/parents/DoneWithDialog.qml" line="39"/>
        <source>Done with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrumsPage</name>
    <message>
        <location filename="../features/music/DrumsPage.qml" line="10"/>
        <source>Drums</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlipCard</name>
    <message>
        <location filename="../features/games/memory/FlipCard.qml" line="38"/>
        <source>covered card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/FlipCard.qml" line="38"/>
        <source>covered card %1</source>
        <extracomment>A screen reader&apos;s name of a card face down; %1 is its place in the grid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowGamePage</name>
    <message>
        <location filename="../features/games/follow/FollowGamePage.qml" line="21"/>
        <source>%1&apos;s turn!</source>
        <extracomment>%1 is the child&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowGamePage.qml" line="24"/>
        <location filename="../features/games/follow/FollowGamePage.qml" line="26"/>
        <location filename="../features/games/follow/FollowGamePage.qml" line="115"/>
        <source>%1 chooses</source>
        <extracomment>%1 is the grown-up&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/games/follow/FollowGamePage.qml" line="26"/>
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowGamePage.qml" line="31"/>
        <source>Follow me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowGamePage.qml" line="99"/>
        <source>Watch again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowGamePage.qml" line="107"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowGamePage.qml" line="115"/>
        <source>Now it&apos;s %1&apos;s turn</source>
        <extracomment>%1 is the child&apos;s name, then the grown-up&apos;s</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowSetup</name>
    <message>
        <location filename="../features/games/follow/FollowSetup.qml" line="10"/>
        <source>Follow me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowSetup.qml" line="11"/>
        <source>How many buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowSetup.qml" line="12"/>
        <source>Sing the sequence while it is played back: your voice helps hold it in mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowSetup.qml" line="13"/>
        <source>Who makes the sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowSetup.qml" line="17"/>
        <source>The game chooses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowSetup.qml" line="22"/>
        <source>%1 chooses</source>
        <extracomment>%1 is the first grown-up playing, or &quot;Grown-up&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/follow/FollowSetup.qml" line="22"/>
        <source>Grown-up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSetupPage</name>
    <message>
        <location filename="../features/games/common/GameSetupPage.qml" line="88"/>
        <source>Choose the theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/common/GameSetupPage.qml" line="171"/>
        <source>Let&apos;s play!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
        <location filename="../features/Catalog.h" line="54"/>
        <source>Find the pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="59"/>
        <source>What&apos;s missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="64"/>
        <source>Follow me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="69"/>
        <source>Where is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="74"/>
        <source>%1 says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="79"/>
        <source>The basket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="84"/>
        <source>Repeat with me</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GardenPage</name>
    <message>
        <location filename="../features/rewards/GardenPage.qml" line="24"/>
        <source>My garden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/rewards/GardenPage.qml" line="72"/>
        <source>The words you learn will grow here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoodNightScreen</name>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="18"/>
        <location filename="../app/session/GoodNightScreen.qml" line="83"/>
        <source>Time to say goodbye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="96"/>
        <source>The mascot is going to sleep. See you tomorrow!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="112"/>
        <source>Grown-ups only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="159"/>
        <source>What shall we do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../app/session/GoodNightScreen.qml" line="176"/>
        <source>%n more minute(s)</source>
        <extracomment>A new play period of the parents&apos; limit, in minutes.</extracomment>
        <translation>
            <numerusform>%n more minute</numerusform>
            <numerusform>%n more minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/session/GoodNightScreen.qml" line="180"/>
        <source>%n more minute(s) of play</source>
        <translation>
            <numerusform>%n more minute of play</numerusform>
            <numerusform>%n more minutes of play</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="186"/>
        <source>Parents&apos; area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/GoodNightScreen.qml" line="196"/>
        <source>Good night</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../features/home/HomePage.qml" line="28"/>
        <source>Parents area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="93"/>
        <source>Who is playing today?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="145"/>
        <source>Today&apos;s adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="146"/>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="147"/>
        <source>Let&apos;s play music!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="148"/>
        <source>Sticker album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="149"/>
        <source>My style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/home/HomePage.qml" line="150"/>
        <source>My garden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidScaffold</name>
    <message>
        <location filename="../ui/KidScaffold.qml" line="99"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicencesPage</name>
    <message>
        <location filename="../features/parents/LicencesPage.qml" line="10"/>
        <source>All licences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryEndPanel</name>
    <message numerus="yes">
        <location filename="../features/games/memory/MemoryEndPanel.qml" line="49"/>
        <source>%n star(s)</source>
        <translation>
            <numerusform>%n star</numerusform>
            <numerusform>%n stars</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemoryEndPanel.qml" line="81"/>
        <source>Again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemoryEndPanel.qml" line="87"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryGamePage</name>
    <message>
        <location filename="../features/games/memory/MemoryGamePage.qml" line="13"/>
        <source>Find the pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemoryGamePage.qml" line="71"/>
        <source>A pair!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemoryGamePage.qml" line="71"/>
        <source>Tap to turn them back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemoryGamePage.qml" line="81"/>
        <source>%1&apos;s turn!</source>
        <extracomment>%1 is the name of the player whose turn it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemorySetup</name>
    <message>
        <location filename="../features/games/memory/MemorySetup.qml" line="10"/>
        <source>Find the pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemorySetup.qml" line="11"/>
        <source>How many cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemorySetup.qml" line="12"/>
        <source>When a card turns over, wait a moment, then ask “what is it?”. If no answer comes, say it yourself and have it repeated back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemorySetup.qml" line="13"/>
        <source>How shall we play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemorySetup.qml" line="17"/>
        <source>Together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/memory/MemorySetup.qml" line="21"/>
        <source>Taking turns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <location filename="../app/AppFacade.cpp" line="34"/>
        <source>Could not save. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissingGamePage</name>
    <message>
        <location filename="../features/games/missing/MissingGamePage.qml" line="26"/>
        <source>Close your eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/missing/MissingGamePage.qml" line="28"/>
        <source>Open your eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/missing/MissingGamePage.qml" line="30"/>
        <source>What is missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/missing/MissingGamePage.qml" line="32"/>
        <location filename="../features/games/missing/MissingGamePage.qml" line="37"/>
        <source>What&apos;s missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/missing/MissingGamePage.qml" line="52"/>
        <source>This theme has no words yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissingSetup</name>
    <message>
        <location filename="../features/games/missing/MissingSetup.qml" line="8"/>
        <source>What&apos;s missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/missing/MissingSetup.qml" line="9"/>
        <source>How many objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/missing/MissingSetup.qml" line="10"/>
        <source>Before covering them, look together and name each one. Then ask “what is missing now?”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissionsPage</name>
    <message>
        <location filename="../features/parents/MissionsController.cpp" line="83"/>
        <source>All weeks done: now reviewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsPage.qml" line="18"/>
        <source>Missions together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsPage.qml" line="40"/>
        <source>All this week&apos;s missions are done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsPage.qml" line="67"/>
        <source>Listen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsPage.qml" line="74"/>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsPage.qml" line="76"/>
        <source>Done: %1</source>
        <extracomment>A screen reader&apos;s name of a mission&apos;s Done button; %1 is the mission.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsPage.qml" line="87"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsPage.qml" line="96"/>
        <source>Missions done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsController.cpp" line="84"/>
        <source>Current week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsController.cpp" line="100"/>
        <source>Phrase to say</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsController.cpp" line="102"/>
        <source>Counts double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/MissionsController.cpp" line="133"/>
        <source>Done with</source>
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
        <location filename="../features/Catalog.h" line="87"/>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="90"/>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="93"/>
        <source>Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="96"/>
        <source>Animal sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/Catalog.h" line="100"/>
        <source>Learn the songs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyStylePage</name>
    <message>
        <location filename="../features/style/MyStylePage.qml" line="17"/>
        <source>My style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/style/MyStyleController.cpp" line="20"/>
        <source>My avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/style/MyStyleController.cpp" line="22"/>
        <source>Card back colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/style/MyStyleController.cpp" line="24"/>
        <source>Card back symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/style/MyStyleController.cpp" line="26"/>
        <source>Card back pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/style/MyStyleController.cpp" line="28"/>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/style/MyStyleController.cpp" line="30"/>
        <source>Mouse pointer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentalGate</name>
    <message>
        <location filename="../app/session/ParentalGate.qml" line="45"/>
        <source>Grown-ups only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/ParentalGate.qml" line="82"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentalGateBody</name>
    <message>
        <location filename="../app/session/ParentalGateBody.qml" line="12"/>
        <source>Hold for 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentalGateHold</name>
    <message>
        <location filename="../app/session/ParentalGateHold.qml" line="20"/>
        <location filename="../app/session/ParentalGateHold.qml" line="47"/>
        <source>Hold for 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/ParentalGateHold.qml" line="49"/>
        <source>Hold the space bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/session/ParentalGateHold.qml" line="49"/>
        <source>Keep holding</source>
        <extracomment>How to hold the gate&apos;s circle from the keyboard; then what a held circle says, once.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentalGateNumbers</name>
    <message>
        <location filename="../app/session/ParentalGateNumbers.qml" line="15"/>
        <source>Tap the number %1</source>
        <extracomment>{word} is the Italian word of a number, also in the English interface.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentsPage</name>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="14"/>
        <source>Parents area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="23"/>
        <source>Restore this copy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="33"/>
        <source>The family&apos;s data could not be read: it was set aside, and Lunaroo started afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="44"/>
        <source>Restore the newest automatic copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="51"/>
        <source>Keep the fresh start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="1"/>
        <source>Restore the file set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="1"/>
        <source>The family&apos;s data is in use by another program: Lunaroo opened none of it and saves nothing. Close that program and start Lunaroo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="57"/>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="78"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="80"/>
        <source>Edit %1</source>
        <extracomment>A screen reader&apos;s name of a profile&apos;s edit button; %1 is the name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="87"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="89"/>
        <source>Delete %1</source>
        <extracomment>A screen reader&apos;s name of a profile&apos;s delete button; %1 is the name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="90"/>
        <source>Delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="102"/>
        <source>Add a child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="108"/>
        <source>Add a grown-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="114"/>
        <source>Progress and missions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="120"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="128"/>
        <source>Missions together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="129"/>
        <source>Counts double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="137"/>
        <source>Home-made themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="138"/>
        <source>Photos and voices stay on this device, with no date or location, and disappear with the theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="144"/>
        <source>Languages and age band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="150"/>
        <location filename="../features/parents/ParentsPage.qml" line="163"/>
        <location filename="../features/parents/ParentsPage.qml" line="244"/>
        <source>Language to learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="194"/>
        <location filename="../features/parents/ParentsPage.qml" line="195"/>
        <source>Try the voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="203"/>
        <location filename="../features/parents/ParentsPage.qml" line="216"/>
        <source>System voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="225"/>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="240"/>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="248"/>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="255"/>
        <source>Audio and accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="259"/>
        <location filename="../features/parents/ParentsPage.qml" line="265"/>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="271"/>
        <location filename="../features/parents/ParentsPage.qml" line="277"/>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="283"/>
        <location filename="../features/parents/ParentsPage.qml" line="288"/>
        <source>Reduce motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="294"/>
        <location filename="../features/parents/ParentsPage.qml" line="300"/>
        <source>Sing-along words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="295"/>
        <source>The songs show their words under the notes, to sing with your child.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="306"/>
        <source>Play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="322"/>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="322"/>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="330"/>
        <source>Family data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="336"/>
        <location filename="../features/parents/ParentsPage.qml" line="402"/>
        <source>Save a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="337"/>
        <source>Everything in one file: children, progress, rewards, home-made themes and settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="349"/>
        <source>Restore a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="350"/>
        <source>From a saved file or one of the automatic copies of the last days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="368"/>
        <source>All data stays on this device. No account, no ads, no tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="375"/>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="380"/>
        <source>Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="381"/>
        <source>The pictures are Microsoft Fluent Emoji, MIT licensed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="387"/>
        <source>All licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="406"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="410"/>
        <source>Lunaroo copies (*.lunaroo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsPage.qml" line="426"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="35"/>
        <source>female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="37"/>
        <source>male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="39"/>
        <source>neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="48"/>
        <source>mom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="50"/>
        <source>dad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="52"/>
        <source>grandma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="54"/>
        <source>grandpa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="56"/>
        <source>aunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="58"/>
        <source>uncle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="60"/>
        <source>other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="113"/>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="115"/>
        <source>English (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="117"/>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="119"/>
        <source>Spanish (Latin America)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="121"/>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="123"/>
        <source>Portuguese (Brazil)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="192"/>
        <source>System voice ready for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="197"/>
        <source>Voice used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="200"/>
        <source>The system voice is not answering: words stay silent for now, and Lunaroo keeps trying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="204"/>
        <source>No system voice for %1: words stay silent until you install it in the device settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="220"/>
        <source>Automatic</source>
        <extracomment>The voice the app picks by itself; %1 names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="221"/>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="293"/>
        <source>%1 will no longer be part of the family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="297"/>
        <source>%1&apos;s stars, stickers and words will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="302"/>
        <source>1 home-made theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="303"/>
        <source>%1 home-made themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="308"/>
        <source>with 1 photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="309"/>
        <source>with %1 photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="312"/>
        <source>and 1 recorded voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="313"/>
        <source>and %1 recorded voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ParentsController.cpp" line="315"/>
        <source>%1&apos;s stars, stickers, words and %2 will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="34"/>
        <source>This file is not a Lunaroo copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="37"/>
        <source>This copy was made by a newer Lunaroo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="39"/>
        <source>This copy is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="43"/>
        <source>Could not save. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="50"/>
        <source>no children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="52"/>
        <source>Made on %1: %2, %3 stars, %4 photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="101"/>
        <source>Automatic copy of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="88"/>
        <source>Kept before a restore, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="1"/>
        <source>It replaces the fresh start Lunaroo made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="139"/>
        <source>Copy saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="155"/>
        <source>The copy could not be saved there. Try another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="162"/>
        <source>It replaces everything Lunaroo holds now; what it replaces is kept in the list as “Kept before a restore”, apart from the daily copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/FamilyDataController.cpp" line="218"/>
        <source>The copy is back in place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoRow</name>
    <message>
        <location filename="../features/parents/PhotoRow.qml" line="45"/>
        <source>What is it called</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/PhotoRow.qml" line="52"/>
        <source>In the language being learned (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/PhotoRow.qml" line="69"/>
        <source>I&apos;m listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/PhotoRow.qml" line="69"/>
        <source>Record the voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/PhotoRow.qml" line="110"/>
        <source>Voice recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/PhotoRow.qml" line="121"/>
        <source>Remove photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PianoKey</name>
    <message>
        <location filename="../features/music/PianoKey.qml" line="40"/>
        <source>sharp</source>
        <extracomment>How a screen reader says a sharp note: &quot;Do#4&quot; is read &quot;Do sharp 4&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PianoPage</name>
    <message>
        <location filename="../features/music/PianoPage.qml" line="14"/>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/PianoPage.qml" line="62"/>
        <source>Lower octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/PianoPage.qml" line="68"/>
        <source>Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/PianoPage.qml" line="81"/>
        <source>Higher octave</source>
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
        <location filename="../features/family/ProfileEditorPage.qml" line="35"/>
        <source>Child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileEditorPage.qml" line="35"/>
        <source>Grown-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileEditorPage.qml" line="51"/>
        <location filename="../features/family/ProfileEditorPage.qml" line="124"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileEditorPage.qml" line="92"/>
        <source>Hi! Shall we make your profile?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileForm</name>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="29"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="42"/>
        <source>Write a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="82"/>
        <source>Age band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="92"/>
        <source>2-3 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="93"/>
        <source>4-5 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="94"/>
        <source>6-7 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="103"/>
        <source>How shall we cheer you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="114"/>
        <source>She</source>
        <extracomment>How the child is cheered: the feminine form of &quot;you made it&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="116"/>
        <source>He</source>
        <extracomment>The masculine form of &quot;you made it&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="118"/>
        <source>They</source>
        <extracomment>A form of &quot;you made it&quot; without grammatical gender.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="127"/>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="137"/>
        <source>Mum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="138"/>
        <source>Dad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="139"/>
        <source>Grandma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="140"/>
        <source>Grandpa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="141"/>
        <source>Auntie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="142"/>
        <source>Uncle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="143"/>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/ProfileForm.qml" line="152"/>
        <source>What you are called</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="96"/>
        <location filename="../features/parents/ProgressHistory.cpp" line="139"/>
        <source>All weeks done: now reviewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressController.cpp" line="93"/>
        <source>, %n to review</source>
        <translation>
            <numerusform>, %n to review</numerusform>
            <numerusform>, %n to review</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="18"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="39"/>
        <source>Words learned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="51"/>
        <source>Time played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="65"/>
        <source>Print a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="67"/>
        <source>An A4 page to print or share: words learned, play time, missions, stars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="75"/>
        <source>Words by state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="80"/>
        <location filename="../features/parents/ProgressPage.qml" line="103"/>
        <source>Words will show up here as you play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="98"/>
        <source>Words to review together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="133"/>
        <source>Listen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressPage.qml" line="146"/>
        <source>All data stays on this device. No account, no ads, no tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="57"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="58"/>
        <source>Seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="59"/>
        <source>Recognised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="60"/>
        <source>Consolidated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="61"/>
        <source>Learned</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressController.cpp" line="89"/>
        <source>%n word(s) learned</source>
        <translation>
            <numerusform>%n word learned</numerusform>
            <numerusform>%n words learned</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="98"/>
        <location filename="../features/parents/ProgressHistory.cpp" line="141"/>
        <source>Current week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="154"/>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressController.cpp" line="160"/>
        <location filename="../features/parents/ProgressHistory.cpp" line="51"/>
        <source>limit: %n minute(s)</source>
        <translation>
            <numerusform>limit: %n minute</numerusform>
            <numerusform>limit: %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="197"/>
        <source>Choose a child first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="203"/>
        <source>Making the report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="219"/>
        <source>The report could not be saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressController.cpp" line="225"/>
        <source>Report saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressHistory.cpp" line="21"/>
        <source>%n word(s) learned or consolidated this week</source>
        <translation>
            <numerusform>%n word learned or consolidated this week</numerusform>
            <numerusform>%n words learned or consolidated this week</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressHistory.cpp" line="24"/>
        <source>%n more than last week</source>
        <translation>
            <numerusform>%n more than last week</numerusform>
            <numerusform>%n more than last week</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressHistory.cpp" line="28"/>
        <source>%n fewer than last week</source>
        <translation>
            <numerusform>%n fewer than last week</numerusform>
            <numerusform>%n fewer than last week</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressHistory.cpp" line="33"/>
        <source>as many as last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressHistory.cpp" line="44"/>
        <source>%n minute(s) played today</source>
        <translation>
            <numerusform>%n minute played today</numerusform>
            <numerusform>%n minutes played today</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressHistory.cpp" line="46"/>
        <source>%n minute(s) a day on average over two weeks</source>
        <translation>
            <numerusform>%n minute a day on average over two weeks</numerusform>
            <numerusform>%n minutes a day on average over two weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressHistory.cpp" line="88"/>
        <source>week of %1: %n word(s)</source>
        <translation>
            <numerusform>week of %1: %n word</numerusform>
            <numerusform>week of %1: %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressHistory.cpp" line="95"/>
        <source>%1: %n minute(s)</source>
        <translation>
            <numerusform>%1: %n minute</numerusform>
            <numerusform>%1: %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="110"/>
        <source>Lunaroo report, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="116"/>
        <source>Learning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressReport.cpp" line="124"/>
        <source>%n star(s)</source>
        <translation>
            <numerusform>%n star</numerusform>
            <numerusform>%n stars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressReport.cpp" line="125"/>
        <source>%n sticker(s)</source>
        <translation>
            <numerusform>%n sticker</numerusform>
            <numerusform>%n stickers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressReport.cpp" line="126"/>
        <source>%n mission(s) done</source>
        <translation>
            <numerusform>%n mission done</numerusform>
            <numerusform>%n missions done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressReport.cpp" line="128"/>
        <source>%n word(s) learned or consolidated</source>
        <translation>
            <numerusform>%n word learned or consolidated</numerusform>
            <numerusform>%n words learned or consolidated</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="158"/>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/parents/ProgressReport.cpp" line="160"/>
        <source>Limit: %n minute(s)</source>
        <translation>
            <numerusform>Limit: %n minute</numerusform>
            <numerusform>Limit: %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="172"/>
        <source>Learned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="173"/>
        <source>Consolidated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="185"/>
        <source>Missions done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="193"/>
        <source>with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="204"/>
        <location filename="../features/parents/ProgressReport.cpp" line="340"/>
        <source>Words learned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="208"/>
        <source>No word is learned yet: they will show up here as the child plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="218"/>
        <source>continued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="257"/>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="332"/>
        <source>Lunaroo report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/ProgressReport.cpp" line="342"/>
        <source>Time played</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepeatGamePage</name>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="18"/>
        <source>Repeat with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="41"/>
        <source>The microphone permission is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="41"/>
        <source>Repeat after me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="105"/>
        <source>That was every word!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="120"/>
        <source>Again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="126"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="137"/>
        <source>This theme has no words in the chosen language yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="158"/>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="160"/>
        <source>I&apos;m listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="158"/>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="160"/>
        <source>Hold and speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="208"/>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="211"/>
        <source>Listen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="218"/>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="220"/>
        <source>Hear your voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGamePage.qml" line="226"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGameController.cpp" line="145"/>
        <source>The microphone would not start: another program may be using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatGameController.cpp" line="148"/>
        <source>No microphone was found: connect one to record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepeatSetup</name>
    <message>
        <location filename="../features/games/repeat/RepeatSetup.qml" line="8"/>
        <source>Repeat with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatSetup.qml" line="9"/>
        <source>How many pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/repeat/RepeatSetup.qml" line="10"/>
        <source>Say the word together, face to face: a moving mouth teaches more than a loudspeaker.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreChooser</name>
    <message>
        <location filename="../features/parents/RestoreChooser.qml" line="36"/>
        <source>Restore a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/RestoreChooser.qml" line="82"/>
        <source>No automatic copy yet: Lunaroo makes one each day it is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/RestoreChooser.qml" line="95"/>
        <source>Choose a file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/RestoreChooser.qml" line="104"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/RestoreChooser.qml" line="113"/>
        <source>Choose a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/parents/RestoreChooser.qml" line="116"/>
        <source>Lunaroo copies (*.lunaroo)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RewardBar</name>
    <message>
        <location filename="../ui/RewardBar.qml" line="17"/>
        <source>stars: %1</source>
        <extracomment>A screen reader&apos;s name of the star counter; %1 is the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RewardBar.qml" line="19"/>
        <source>stickers: %1</source>
        <extracomment>A screen reader&apos;s name of the sticker counter; %1 is the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RewardBar.qml" line="21"/>
        <source>seeds: %1</source>
        <extracomment>A screen reader&apos;s name of the seed counter; %1 is the number.</extracomment>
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
    <name>SimonSaysPage</name>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="16"/>
        <source>%1 says</source>
        <extracomment>%1 is the name of whoever gives the orders</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="35"/>
        <source>Do what %1 says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="35"/>
        <source>Do what the grown-up says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="96"/>
        <source>This theme has no words in the chosen language yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="128"/>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="131"/>
        <source>Listen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="137"/>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="140"/>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="147"/>
        <source>One more</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="168"/>
        <source>%n command(s) done</source>
        <translation>
            <numerusform>%n command done</numerusform>
            <numerusform>%n commands done</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="176"/>
        <source>The app chooses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="183"/>
        <source>I choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/simon_says/SimonSaysPage.qml" line="191"/>
        <source>Now %1 gives the orders</source>
        <extracomment>%1 is the name of whoever gives the orders next</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SongPlayerPage</name>
    <message>
        <location filename="../features/music/SongPlayerPage.qml" line="16"/>
        <source>Learn the songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/SongPlayerPage.qml" line="104"/>
        <source>Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/SongPlayerPage.qml" line="112"/>
        <source>Yellow key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/SongPlayerPage.qml" line="120"/>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/SongPlayerPage.qml" line="128"/>
        <source>From the start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SongsPage</name>
    <message>
        <location filename="../features/music/SongsPage.qml" line="12"/>
        <source>Learn the songs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StickerSlot</name>
    <message>
        <location filename="../features/rewards/StickerSlot.qml" line="92"/>
        <location filename="../features/rewards/StickerSlot.qml" line="100"/>
        <source>Give</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopBubble</name>
    <message>
        <location filename="../features/adventure/StopBubble.qml" line="71"/>
        <source>Go!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleTile</name>
    <message numerus="yes">
        <location filename="../features/style/StyleTile.qml" line="20"/>
        <source>%n stars</source>
        <translation>
            <numerusform>%n star</numerusform>
            <numerusform>%n stars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SurpriseDialog</name>
    <message>
        <location filename="../features/games/common/SurpriseDialog.qml" line="41"/>
        <source>A new sticker!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/common/SurpriseDialog.qml" line="41"/>
        <source>A new medal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/common/SurpriseDialog.qml" line="69"/>
        <source>Look!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../app/theme/TitleBar.qml" line="43"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhereIsGamePage</name>
    <message>
        <source>Let&apos;s remember!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/where_is/WhereIsGamePage.qml" line="15"/>
        <location filename="../features/games/where_is/WhereIsGamePage.qml" line="47"/>
        <source>Where is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/where_is/WhereIsGamePage.qml" line="33"/>
        <source>This theme has no words in the chosen language yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/where_is/WhereIsGamePage.qml" line="55"/>
        <source>Where is %1?</source>
        <extracomment>%1 is the word of the picture to find, in the interface language</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/where_is/WhereIsGamePage.qml" line="69"/>
        <location filename="../features/games/where_is/WhereIsGamePage.qml" line="73"/>
        <source>Listen again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhereIsSetup</name>
    <message>
        <location filename="../features/games/where_is/WhereIsSetup.qml" line="8"/>
        <source>Where is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/where_is/WhereIsSetup.qml" line="9"/>
        <source>How many pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/games/where_is/WhereIsSetup.qml" line="10"/>
        <source>Once it is found, ask “what is it like? what colour is it?”. Those are the questions that widen vocabulary.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhoPlaysPage</name>
    <message>
        <location filename="../features/family/WhoPlaysPage.qml" line="22"/>
        <source>Who is playing today?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/WhoPlaysPage.qml" line="51"/>
        <source>Child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/WhoPlaysPage.qml" line="73"/>
        <source>Grown-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/WhoPlaysPage.qml" line="94"/>
        <source>Grown-ups are added in the parents&apos; area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/family/WhoPlaysPage.qml" line="108"/>
        <source>Let&apos;s play!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XylophonePage</name>
    <message>
        <location filename="../features/music/XylophonePage.qml" line="13"/>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../features/music/XylophonePage.qml" line="65"/>
        <source>sharp</source>
        <extracomment>How a screen reader says a sharp note: &quot;Do#4&quot; is read &quot;Do sharp 4&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
