// Simon says: the app (or the grown-up, from the grid) gives a command in the target language,
// the child does it, and a grown-up confirms with "Done!". The roles can be swapped.
// SimonSaysGame holds the commands and the count; this page draws the card, the grid, the
// buttons and the mode chips.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

GamePage {
    id: page

    objectName: "simonSaysPage"
    //: %1 is the name of whoever gives the orders
    title: qsTr("%1 says").arg(controller.who)
    background: "forest"
    calm: true
    game: SimonSaysGame {
        id: controller
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 12
        spacing: 10

        SpeechBanner {
            objectName: "simonSaysBanner"
            Layout.alignment: Qt.AlignHCenter
            maxWidth: page.width - 32
            emoji: "🐱"
            // "Grown-up" is no name to put in a sentence.
            text: controller.swapped || controller.adultNamed ? qsTr("Do what %1 says").arg(controller.who) : qsTr("Do what the grown-up says")
        }

        Item {
            id: main

            Layout.fillWidth: true
            Layout.fillHeight: true

            GridView {
                id: grid

                readonly property int columns: page.width > 700 ? 4 : 3

                objectName: "commandGrid"
                anchors.fill: parent
                anchors.margins: 12
                visible: controller.choosing
                clip: true
                cellWidth: width / columns
                cellHeight: 122
                model: controller.commands
                boundsBehavior: Flickable.StopAtBounds

                delegate: Item {
                    id: cell

                    required property var modelData
                    required property int index

                    width: grid.cellWidth
                    height: grid.cellHeight

                    BigTile {
                        objectName: "commandTile_" + cell.modelData.id
                        anchors.fill: parent
                        anchors.margins: 6
                        emoji: cell.modelData.emoji
                        label: cell.modelData.text
                        tileColor: cell.modelData.id === controller.current.id ? Theme.sun : Theme.cream
                        Accessible.selectable: true
                        Accessible.selected: cell.modelData.id === controller.current.id
                        onClicked: controller.pick(cell.index)
                    }
                }
            }

            CommandCard {
                objectName: "bigCommandCard"
                anchors.fill: parent
                anchors.margins: 12
                visible: !controller.choosing && controller.hasCurrent
                command: controller.current
                big: true
            }

            Text {
                objectName: "simonSaysNoWords"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: !controller.choosing && !controller.hasCurrent && page.started
                text: qsTr("This theme has no words in the chosen language yet")
                color: Theme.ink
                font.pixelSize: 20
                font.family: Theme.fontFamily
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        CommandCard {
            objectName: "smallCommandCard"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            // Shrinks on a low window so that the grid keeps a row.
            Layout.preferredHeight: Math.min(implicitHeight, page.height * 0.2)
            visible: controller.choosing && controller.hasCurrent
            command: controller.current
            big: false
        }

        Row {
            // One line, shrunk to fit a narrow window.
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: implicitWidth * scale
            Layout.preferredHeight: implicitHeight * scale
            scale: Math.min(1, (page.width - 24) / implicitWidth)
            transformOrigin: Item.TopLeft
            spacing: 12

            OutlinedButton {
                objectName: "listenAgainButton"
                text: "🔊  " + qsTr("Listen again")
                enabled: controller.hasCurrent
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTr("Listen again")
                onClicked: controller.listenAgain()
            }

            PinkButton {
                objectName: "doneButton"
                text: "👍  " + qsTr("Done!")
                enabled: controller.canConfirm
                opacity: enabled ? 1 : 0.5
                Accessible.name: qsTr("Done!")
                onClicked: controller.confirm()
            }

            OutlinedButton {
                objectName: "oneMoreButton"
                visible: controller.choosing
                text: qsTr("One more")
                enabled: controller.canDrawAnother
                focusPolicy: Qt.TabFocus
                onClicked: controller.drawAnother()
            }
        }

        Row {
            id: modes

            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: implicitWidth * scale
            Layout.preferredHeight: implicitHeight * scale
            scale: Math.min(1, (page.width - 24) / implicitWidth)
            transformOrigin: Item.TopLeft
            spacing: 12

            Text {
                objectName: "commandsDone"
                height: 64
                verticalAlignment: Text.AlignVCenter
                text: qsTr("%n command(s) done", "", controller.done)
                color: Theme.ink
                font.pixelSize: 18
                font.family: Theme.fontFamily
            }

            BigChoiceChip {
                objectName: "optionChip_app"
                text: qsTr("The app chooses")
                selected: !controller.choosing
                onClicked: controller.choosing = false
            }

            BigChoiceChip {
                objectName: "optionChip_me"
                text: qsTr("I choose")
                selected: controller.choosing
                onClicked: controller.choosing = true
            }

            BigChoiceChip {
                objectName: "optionChip_swap"
                //: %1 is the name of whoever gives the orders next
                text: qsTr("Now %1 gives the orders").arg(controller.other)
                selected: controller.swapped
                onClicked: controller.swapped = !controller.swapped
            }
        }
    }
}
