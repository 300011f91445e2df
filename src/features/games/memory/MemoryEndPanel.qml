// The end of a memory game: the stars won, the players' scores, "Again!" and "Menu".
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

Flickable {
    id: panel

    property MemoryGame game

    objectName: "memoryEndPanel"
    contentHeight: Math.max(height, column.implicitHeight + 32)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column

        width: panel.width
        y: Math.max(16, (panel.height - implicitHeight) / 2)
        spacing: 12

        EmojiArt {
            Layout.alignment: Qt.AlignHCenter
            emoji: "🎉"
            size: 72
        }

        Row {
            objectName: "endStars"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Repeater {
                model: panel.game ? panel.game.stars : 0

                delegate: EmojiArt {
                    emoji: "⭐"
                    size: 34
                }
            }
        }

        Text {
            objectName: "endStarCount"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("%n star(s)", "", panel.game ? panel.game.stars : 0)
            color: Theme.ink
            font.pixelSize: 26
            font.bold: true
        }

        Flow {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: panel.width - 32
            visible: panel.game !== null && panel.game.players.length >= 2
            spacing: 10

            Repeater {
                model: panel.game ? panel.game.players : []

                delegate: AvatarChip {
                    required property var modelData

                    avatar: modelData.avatar
                    name: modelData.name + "  " + modelData.score
                    selected: true
                }
            }
        }

        // Inside the adventure the stop goes back to the path by itself.
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            spacing: 16
            visible: !(panel.game && panel.game.endsAfterReward)

            PinkButton {
                objectName: "againButton"
                text: qsTr("Again!")
                onClicked: panel.game.deal()
            }

            OutlinedButton {
                objectName: "menuButton"
                text: qsTr("Menu")
                onClicked: App.router.pop()
            }
        }
    }
}
