// One key of the on-screen piano: cream or dark, yellow when it is the expected note, tinted
// towards sky blue for a moment when played; the computer-key label and, on wide white keys,
// the note's coloured dot and name at the bottom. Announced as a button with its full name; a Tab
// stop that Enter, the space bar or a screen reader's press plays, and the arrows leave for
// the next key.
import QtQuick
import Lunaroo

Item {
    id: key

    property int midi: 60
    property bool black: false
    property string noteName
    property string fullName
    property color noteColour
    property bool showName: false
    property string label
    property bool highlighted: false
    property bool lit: false
    // Enter or the space bar is down on this key.
    property bool keyHeld: false
    readonly property color own: black ? "#2e2b27" : Theme.cream
    readonly property color shown: highlighted ? Theme.sun : lit ? Qt.tint(own, Qt.rgba(0.31, 0.765, 0.902, 0.45)) : own

    // Played from the keyboard focus or a screen reader; `step` −1 or +1 asks for a neighbour.
    signal played
    signal moved(int step)

    function flash() {
        lit = true;
        unlight.restart();
    }

    objectName: "pianoKey" + midi
    z: black ? 1 : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    //: How a screen reader says a sharp note: "Do#4" is read "Do sharp 4".
    Accessible.name: fullName.replace(/#(\d+)$/, " " + qsTr("sharp") + " $1")
    function accessiblePressAction() {
        key.played();
    }
    // Held, Enter and the space bar repeat: a key plays once per press.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            key.moved(event.key === Qt.Key_Left ? -1 : 1);
            event.accepted = true;
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            if (!event.isAutoRepeat && !key.keyHeld)
                key.played();
            key.keyHeld = true;
            event.accepted = true;
        }
    }
    Keys.onReleased: event => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space))
            key.keyHeld = false;
    }
    onActiveFocusChanged: keyHeld = false

    // Rounded at the bottom only: a rounded body under a square top.
    Rectangle {
        anchors.fill: parent
        radius: key.black ? 6 : 10
        color: key.shown
        border.width: key.black ? 0 : 1
        border.color: Theme.fade(Theme.ink, 0.15)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.min(parent.height / 2, 12)
        color: key.shown
        border.width: key.black ? 0 : 1
        border.color: Theme.fade(Theme.ink, 0.15)

        // The border's lower edge would show across the key.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: parent.border.width
            anchors.rightMargin: parent.border.width
            height: 1
            color: key.shown
        }
    }

    Timer {
        id: unlight

        interval: 180
        onTriggered: key.lit = false
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        spacing: 3

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: key.label !== ""
            text: key.label
            color: key.black ? "white" : Theme.ink
            font.pixelSize: 12
            font.bold: true
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: key.showName
            width: 12
            height: 12
            radius: 6
            color: key.noteColour
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: key.showName
            text: key.noteName
            color: Theme.ink
            font.pixelSize: 12
        }
    }
}
