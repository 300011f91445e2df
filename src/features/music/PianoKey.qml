// One key of the on-screen piano: cream or dark, yellow when it is the expected note, tinted
// towards sky blue for a moment when played; the computer-key label and, on wide white keys,
// the note's coloured dot and name at the bottom. Announced as a button with its full name.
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
    readonly property color own: black ? "#2e2b27" : Theme.cream
    readonly property color shown: highlighted ? Theme.sun : lit ? Qt.tint(own, Qt.rgba(0.31, 0.765, 0.902, 0.45)) : own

    function flash() {
        lit = true;
        unlight.restart();
    }

    objectName: "pianoKey" + midi
    z: black ? 1 : 0
    Accessible.role: Accessible.Button
    Accessible.name: fullName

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
