// The frame every game screen shares: the child's scaffold (title, background, back button),
// the celebration and its burst, the sticker surprise, the digit keys that choose options, the
// first round once the screen has drawn, and the game told whether its screen is shown.
import QtQuick
import Lunaroo

Item {
    id: page

    property var routeEntry: ({})
    // Set by the route host: false once another screen covers this one.
    property bool shown: true
    // The game's controller, declared by the page that builds on this one.
    required property GameController game
    property alias title: scaffold.title
    property alias background: scaffold.background
    property alias calm: scaffold.calm
    property alias burst: burst
    default property alias body: scaffold.body
    // Which keys choose the options: the digits, or the lower letter row of the toys.
    property alias keyList: shortcuts.keys
    // The space bar's action, for games that have one.
    property bool hasSpaceAction: false
    // The first round has been started.
    property bool started: false

    signal spacePressed
    // A key chose the option at `position` (within range).
    signal chosen(int position)

    function startOnce() {
        if (started || !game.shown)
            return;
        started = true;
        shortcuts.forceActiveFocus();
        game.start();
    }

    Binding {
        target: page.game
        property: "shown"
        value: page.shown && page.visible
    }

    Connections {
        function onCelebrate() {
            burst.play();
        }

        // An adventure's stop, done: back to the path.
        function onCloseRequested() {
            if (page.shown)
                App.router.pop("rewarded");
        }

        target: page.game
    }

    BurstController {
        id: burst

        duration: 2000
    }

    KeyShortcuts {
        id: shortcuts

        objectName: "gameKeys"
        anchors.fill: parent
        count: page.game.optionCount
        hasSpaceAction: page.hasSpaceAction
        onTriggered: position => {
            page.game.choose(position);
            page.chosen(position);
        }
        onSpaceTriggered: page.spacePressed()

        Celebration {
            anchors.fill: parent
            controller: burst

            KidScaffold {
                id: scaffold

                anchors.fill: parent
                showBack: true
            }
        }
    }

    SurpriseDialog {
        presenter: page.game.surprise
    }

    // The first round comes after the screen is drawn and its opening transition is over.
    // The screen on top takes the keys back (the stack gives focus to the screen it shows).
    Connections {
        function onShownChanged() {
            if (page.game.shown)
                shortcuts.forceActiveFocus();
            page.startOnce();
        }

        target: page.game
    }

    Timer {
        interval: 0
        running: true
        onTriggered: page.startOnce()
    }
}
