// A command as a cream card: its picture, its text in the target language and, smaller, in
// Italian; scaled down to fit its space.
import QtQuick
import Lunaroo

Item {
    id: card

    property var command: ({})
    // The big card while the app chooses, the small one under the grid.
    property bool big: true

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: card.command.targetText ?? ""

    Rectangle {
        id: box

        readonly property real padding: card.big ? 24 : 12

        anchors.centerIn: parent
        implicitWidth: Math.max(column.implicitWidth, card.big ? 240 : 120) + 2 * padding
        implicitHeight: column.implicitHeight + 2 * padding
        scale: Math.min(1, card.width / implicitWidth, card.height / implicitHeight)
        radius: 28
        color: Theme.cream
        border.width: 1
        border.color: Theme.fade(Theme.ink, 0.08)

        Column {
            id: column

            anchors.centerIn: parent
            spacing: 4

            EmojiArt {
                anchors.horizontalCenter: parent.horizontalCenter
                emoji: card.command.emoji ?? ""
                size: card.big ? 110 : 44
            }

            Text {
                objectName: "commandTargetText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.command.targetText ?? ""
                color: Theme.ink
                font.pixelSize: card.big ? 34 : 22
                font.bold: true
                font.family: Theme.fontFamily
                horizontalAlignment: Text.AlignHCenter
            }

            Text {
                objectName: "commandItalianText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.command.italianText ?? ""
                color: Theme.fade(Theme.ink, 0.7)
                font.pixelSize: 18
                font.family: Theme.fontFamily
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
