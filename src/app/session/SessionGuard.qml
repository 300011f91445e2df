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
        objectName: "goodNightLoader"
        anchors.fill: parent
        active: check.goodNight
        sourceComponent: GoodNightScreen {}
        onLoaded: (item as GoodNightScreen).takeKeys()
    }
}
