// The gate's hold stage: the circle fills from cream to yellow over three seconds of pressing
// and counts the seconds; letting go empties it at once.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Column {
    id: stage

    property ParentalGateState gateState: null
    readonly property real progress: gateState ? gateState.progress : 0

    spacing: 16

    Label {
        objectName: "gateHoldPrompt"
        width: stage.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Hold for 3 seconds")
        color: Theme.ink
        font.pixelSize: 20
    }

    function holdsOn(key: int): bool {
        return key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter;
    }

    // The circle takes the keys when the stage shows.
    function takeFocus() {
        circle.forceActiveFocus(Qt.TabFocusReason);
    }

    Rectangle {
        id: circle

        objectName: "gateHoldCircle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        height: 140
        radius: 70
        border.width: 4
        border.color: Theme.berry
        color: Qt.rgba(Theme.cream.r + (Theme.sun.r - Theme.cream.r) * stage.progress, Theme.cream.g + (Theme.sun.g - Theme.cream.g) * stage.progress, Theme.cream.b + (Theme.sun.b - Theme.cream.b) * stage.progress, 1)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Hold for 3 seconds")
        //: How to hold the gate's circle from the keyboard; then what a held circle says, once.
        Accessible.description: stage.gateState && stage.gateState.holding ? qsTr("Keep holding") : qsTr("Hold the space bar")
        // The space bar or Enter held on the focused circle holds it, like a press; the
        // repeats of a held key change nothing, and letting go or leaving the circle lets go.
        Keys.onPressed: event => {
            if (!stage.holdsOn(event.key))
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                stage.gateState?.press();
        }
        Keys.onReleased: event => {
            if (!stage.holdsOn(event.key))
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                stage.gateState?.release();
        }
        onActiveFocusChanged: if (!activeFocus)
            stage.gateState?.release()

        Label {
            objectName: "gateHoldSeconds"
            // Read once as "Keep holding", not at every second.
            Accessible.ignored: true
            anchors.centerIn: parent
            text: stage.gateState ? stage.gateState.secondsShown : 0
            color: Theme.ink
            font.pixelSize: 40
            font.weight: Font.Bold
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: stage.gateState?.press()
            onReleased: stage.gateState?.release()
            onCanceled: stage.gateState?.release()
            // Sliding off the circle counts as letting go.
            onContainsMouseChanged: if (pressed && !containsMouse)
                stage.gateState?.release()
        }
    }
}
