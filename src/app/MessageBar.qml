// The short message at the bottom of the window ("Save: Ada"): it stays a few seconds, above
// every screen, so that a screen may close right after showing it.
import QtQuick
import Lunaroo

Rectangle {
    id: bar

    property alias text: label.text
    readonly property bool shown: hideTimer.running

    function show(message: string) {
        label.text = message;
        hideTimer.restart();
    }

    objectName: "messageBar"
    anchors.horizontalCenter: parent.horizontalCenter
    // At the top, over the title: at the bottom it hid the labels of the last row of tiles.
    anchors.top: parent.top
    anchors.topMargin: 8
    width: Math.min(parent.width - 32, label.implicitWidth + 48)
    height: label.implicitHeight + 28
    radius: 16
    color: Theme.ink
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    Text {
        id: label

        objectName: "messageText"
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        color: Theme.cream
        font.pixelSize: 18
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    Timer {
        id: hideTimer

        interval: 4000
    }
}
