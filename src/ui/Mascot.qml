// The cat mascot: a glyph per mood that moves back and forth without end (still when motion is
// reduced), with an optional speech bubble to its right.
import QtQuick
import Lunaroo

Row {
    id: mascot

    property int mood: MascotMood.Idle
    property real size: 64
    property string speech
    property bool reduceMotion: App.reduceMotion
    // 0 at rest, 1 at the far end of the movement.
    property real phase: 0
    readonly property bool moving: motion.running
    readonly property var glyphs: ["🐱", "😺", "🤔", "😴", "😸"]
    readonly property var durations: [1200, 320, 900, 1500, 260]
    readonly property var curves: [Easing.InOutQuad, Easing.OutQuad, Easing.Linear, Easing.Linear, Easing.Linear]

    spacing: 8
    Accessible.role: Accessible.Graphic
    Accessible.name: speech

    onReduceMotionChanged: if (reduceMotion) phase = 0
    onMoodChanged: phase = 0

    Item {
        implicitWidth: glyph.implicitWidth
        implicitHeight: glyph.implicitHeight
        anchors.verticalCenter: parent.verticalCenter

        EmojiArt {
            id: glyph

            readonly property real p: mascot.reduceMotion ? 0 : mascot.phase

            anchors.centerIn: parent
            emoji: mascot.glyphs[mascot.mood] ?? "🐱"
            size: mascot.size
            transformOrigin: Item.Bottom
            anchors.verticalCenterOffset: mascot.mood === MascotMood.Idle ? -6 * p : mascot.mood === MascotMood.Dance ? -10 * p : 0
            rotation: mascot.mood === MascotMood.Think ? 0.04 * 360 * p : mascot.mood === MascotMood.Dance ? 0.08 * 360 * p : 0
            scale: mascot.mood === MascotMood.Happy ? 1 + 0.12 * p : mascot.mood === MascotMood.Sleep && !mascot.reduceMotion ? 1 - 0.04 * p : 1
            opacity: mascot.mood === MascotMood.Sleep && !mascot.reduceMotion ? p : 1
        }
    }

    Rectangle {
        visible: mascot.speech !== ""
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: bubbleText.implicitWidth + 28
        implicitHeight: bubbleText.implicitHeight + 16
        radius: 24
        color: Theme.cream

        Text {
            id: bubbleText

            anchors.centerIn: parent
            text: mascot.speech
            color: Theme.ink
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
    }

    SequentialAnimation {
        id: motion

        running: !mascot.reduceMotion && mascot.visible
        loops: Animation.Infinite

        NumberAnimation {
            target: mascot
            property: "phase"
            from: 0
            to: 1
            duration: mascot.durations[mascot.mood] ?? 1200
            easing.type: mascot.curves[mascot.mood] ?? Easing.Linear
        }

        NumberAnimation {
            target: mascot
            property: "phase"
            from: 1
            to: 0
            duration: mascot.durations[mascot.mood] ?? 1200
            easing.type: mascot.curves[mascot.mood] ?? Easing.Linear
        }
    }
}
