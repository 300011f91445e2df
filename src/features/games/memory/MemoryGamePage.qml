// The pairs game: the players and their turn, the banner, the cards grid and, at the end, the
// end panel and the sticker surprise, all under the celebration. MemoryGame holds the rules.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

GamePage {
    id: page

    objectName: "memoryGamePage"
    title: qsTr("Find the pairs")
    calm: true
    game: MemoryGame {
        id: controller

        config: page.routeEntry.extra
        area: Qt.size(cardsArea.width, cardsArea.height)
    }

    // A tap anywhere on the game area turns unmatched cards back.
    MouseArea {
        objectName: "memoryGameArea"
        anchors.fill: parent
        onClicked: controller.tapArea()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        Row {
            objectName: "memoryPlayers"
            Layout.alignment: Qt.AlignHCenter
            visible: controller.players.length >= 2
            spacing: 10

            Repeater {
                model: controller.players

                delegate: AvatarChip {
                    required property var modelData
                    required property int index

                    objectName: "memoryPlayer" + index
                    avatar: modelData.avatar
                    name: modelData.name + "  " + modelData.score
                    selected: index === controller.currentPlayer
                    highlighted: index === controller.currentPlayer
                }
            }
        }

        // One slot for either banner, kept while both are hidden, so the cards keep their
        // layout when "A pair!" comes and goes.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: pairBanner.implicitHeight
            visible: !controller.finished || pairBanner.visible

            SpeechBanner {
                id: pairBanner

                objectName: "memoryBanner"
                anchors.horizontalCenter: parent.horizontalCenter
                maxWidth: page.width - 32
                visible: controller.banner !== MemoryGame.NoBanner
                emoji: "🐱"
                text: controller.banner === MemoryGame.PairBanner ? qsTr("A pair!") : controller.banner === MemoryGame.TurnBackBanner ? qsTr("Tap to turn them back") : ""
            }

            SpeechBanner {
                objectName: "memoryTurnBanner"
                anchors.horizontalCenter: parent.horizontalCenter
                maxWidth: page.width - 32
                visible: controller.players.length >= 2 && controller.banner === MemoryGame.NoBanner && !controller.finished
                emoji: "🐱"
                //: %1 is the name of the player whose turn it is
                text: qsTr("%1's turn!").arg(controller.currentPlayerName)
            }
        }

        Item {
            id: cardsArea

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !controller.finished

            Item {
                id: grid

                readonly property var origins: controller.cellOrigins

                objectName: "memoryGrid"
                anchors.centerIn: parent
                width: controller.columns * (controller.side + 10) + 10
                height: controller.rows * (controller.side + 10) + 10

                Repeater {
                    model: controller.cards

                    delegate: FlipCard {
                        required property int index
                        required property var model
                        readonly property string itemId: model.itemId

                        readonly property point origin: grid.origins[index] ?? Qt.point(0, 0)

                        objectName: "memoryCard" + index
                        number: index + 1
                        x: origin.x
                        y: origin.y
                        emoji: model.emoji
                        image: model.image
                        word: model.word
                        label: model.label
                        faceUp: model.faceUp
                        matched: model.matched
                        width: controller.side
                        height: controller.side
                        margin: controller.cardMargin
                        showWords: controller.showWords
                        backColor: controller.cardBackColor
                        backSymbol: controller.cardBackSymbol
                        backPattern: controller.cardBackPattern
                        onClicked: controller.tap(index)
                    }
                }
            }
        }

        MemoryEndPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: controller.finished
            game: controller
        }
    }
}
