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

        SpeechBanner {
            objectName: "memoryBanner"
            Layout.alignment: Qt.AlignHCenter
            maxWidth: page.width - 32
            visible: controller.banner !== MemoryGame.NoBanner
            emoji: "🐱"
            text: controller.banner === MemoryGame.PairBanner ? qsTr("A pair!") : controller.banner === MemoryGame.TurnBackBanner ? qsTr("Tap to turn them back") : ""
        }

        SpeechBanner {
            objectName: "memoryTurnBanner"
            Layout.alignment: Qt.AlignHCenter
            maxWidth: page.width - 32
            visible: controller.players.length >= 2 && controller.banner === MemoryGame.NoBanner && !controller.finished
            emoji: "🐱"
            //: %1 is the name of the player whose turn it is
            text: qsTr("%1's turn!").arg(controller.currentPlayerName)
        }

        Item {
            id: cardsArea

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !controller.finished

            Grid {
                objectName: "memoryGrid"
                anchors.centerIn: parent
                columns: controller.columns
                spacing: 10
                padding: 10

                Repeater {
                    model: controller.cards

                    delegate: FlipCard {
                        required property int index
                        required property var model
                        readonly property string itemId: model.itemId

                        objectName: "memoryCard" + index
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
