// The small key label beside a choice; shown only on windows 700 points wide or more.
import QtQuick
import Lunaroo

Rectangle {
    id: badge

    property string label
    // The window's width by default; a caller may pass another measure.
    property real windowWidth: Window.width

    visible: windowWidth >= 700
    implicitWidth: visible ? Math.max(22, text.implicitWidth + 12) : 0
    implicitHeight: visible ? text.implicitHeight + 4 : 0
    radius: 6
    color: Theme.fade(Theme.ink, 0.12)
    Accessible.ignored: true

    Text {
        id: text

        anchors.centerIn: parent
        text: badge.label
        color: Theme.fade(Theme.ink, 0.75)
        font.pixelSize: 13
        font.bold: true
    }
}
