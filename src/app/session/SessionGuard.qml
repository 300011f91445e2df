// The play-time guard around every routed screen. Once the time is over it puts a sleeping cat
// in the corner of a busy screen (a game, a music toy, the adventure: the child may finish) and
// the good-night screen over any other. It checks on every tick, every restart and whenever the
// screen is shown again or resized.
import QtQuick
import Lunaroo

Item {
    id: guard

    required property string path
    default property alias screen: content.data
    // Where the good-night screen hangs: a routed screen puts it beside what it covers, so a
    // screen reader finds it in place of the screen (see AccessibleScreen.cover).
    property Item coverParent: guard
    // The good-night screen while it shows, else null.
    readonly property Item cover: goodNight.item as Item

    objectName: "sessionGuard"
    onVisibleChanged: if (visible)
        check.recheck()
    onWidthChanged: check.recheck()
    onHeightChanged: check.recheck()

    SessionGuardState {
        id: check

        timer: App.sessionTimer
        path: guard.path
    }

    Item {
        id: content

        anchors.fill: parent
        // Covered, it takes no input of any kind (a screen reader's Press included).
        enabled: !goodNight.item
    }

    // Lets every tap through to the game below.
    Mascot {
        objectName: "sleepingCat"
        visible: check.sleepingCat
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        mood: MascotMood.Sleep
        size: 56
        reduceMotion: false
    }

    Loader {
        id: goodNight

        objectName: "goodNightLoader"
        anchors.fill: parent
        active: check.goodNight
        sourceComponent: GoodNightScreen {}
        onLoaded: {
            item.parent = guard.coverParent;
            (item as GoodNightScreen).takeKeys();
        }
    }
}
