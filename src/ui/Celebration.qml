// What a game wraps around its screen to celebrate: fireworks and a burst of paper pieces
// from the top, both driven by one controller (play() on it). Nothing moves with reduced motion.
import QtQuick
import Lunaroo

Item {
    id: celebration

    default property alias content: fireworks.content
    property BurstController controller
    property bool reduceMotion: App.reduceMotion
    readonly property alias fireworkLayer: fireworks.fireworkLayer
    readonly property alias paper: paper

    Fireworks {
        id: fireworks

        anchors.fill: parent
        controller: celebration.controller
        active: !celebration.reduceMotion
        launchWhilePlayingOnly: true
    }

    PaperBurst {
        id: paper

        objectName: "paperBurst"
        Accessible.ignored: true
        anchors.fill: parent
        controller: celebration.reduceMotion ? null : celebration.controller
        enabled: !celebration.reduceMotion
        visible: !celebration.reduceMotion && running
    }
}
