// The basket: the app names a property in the target language and the child puts every picture
// that has it into the basket, by tapping it or, from four years on, by dragging it there.
// BasketGame holds the rounds; this page draws the prompt, the tray, the basket and the copy
// of a picture being dragged.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

GamePage {
    id: page

    // The tray position being dragged (-1: none), its face, and where the pointer is (in the
    // coordinates of the dragged copy's parent).
    property int dragIndex: -1
    property var dragFace: ({})
    property point dragPoint
    readonly property var trayFaces: controller.tray
    readonly property bool overBasket: dragIndex >= 0 && basket.contains(basket.mapFromItem(dragCopy.parent, dragPoint))

    function follow(tile: TrayItem, index: int) {
        if (tile.dragging) {
            dragIndex = index;
            dragFace = tile.item;
            dragPoint = tile.mapToItem(dragCopy.parent, tile.dragPoint);
        }
    }

    function drop(index: int) {
        const inBasket = overBasket;
        dragIndex = -1;
        if (inBasket)
            controller.choose(index);
    }

    objectName: "basketGamePage"
    title: qsTr("The basket")
    background: "meadow"
    calm: true
    hasSpaceAction: true
    onSpacePressed: controller.sayPrompt()
    game: BasketGame {
        id: controller

        config: page.routeEntry.extra
    }

    SpeechBanner {
        objectName: "basketNoWords"
        anchors.centerIn: parent
        maxWidth: parent.width - 32
        visible: controller.noCriteria
        emoji: "🙈"
        text: qsTr("This theme has no words in the chosen language yet")
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8
        visible: !controller.noCriteria

        SpeechBanner {
            id: banner

            objectName: "basketBanner"
            Layout.alignment: Qt.AlignHCenter
            maxWidth: page.width - 32
            emoji: controller.criterionIcon !== "" ? controller.criterionIcon : "🧺"
            //: %1 is the property in the language being learned, such as "brown"
            text: controller.hasCriterion ? qsTr("Put %1 in the basket").arg(controller.criterionLabel) : qsTr("The basket")
            Accessible.role: Accessible.Button

            TapHandler {
                onTapped: controller.sayPrompt()
            }
        }

        Flickable {
            id: trayArea

            readonly property int perRow: Math.max(1, Math.floor((width + 14) / (110 + 14)))
            readonly property int rows: Math.ceil(controller.tray.length / perRow)

            // The pictures of one row of the tray.
            function row(index: int): var {
                return page.trayFaces.slice(index * perRow, (index + 1) * perRow);
            }

            objectName: "basketTray"
            Layout.fillWidth: true
            Layout.preferredHeight: (column.height - banner.height - column.spacing * 2) * 3 / 5
            contentHeight: trayRows.implicitHeight + 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: page.dragIndex < 0

            Column {
                id: trayRows

                width: trayArea.width
                y: Math.max(8, (trayArea.height - implicitHeight) / 2)
                spacing: 14

                Repeater {
                    model: trayArea.rows

                    delegate: Row {
                        id: trayRow

                        required property int index

                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 14

                        Repeater {
                            model: trayArea.row(trayRow.index)

                            delegate: TrayItem {
                                id: tile

                                required property var modelData
                                required property int index
                                readonly property int position: trayRow.index * trayArea.perRow + index

                                objectName: "trayItem" + position
                                item: modelData
                                showWords: controller.showWords
                                draggable: controller.draggable
                                wrong: controller.wrongId === modelData.id
                                keyNumber: position < 9 ? position + 1 : 0
                                onClicked: controller.choose(position)
                                onDraggingChanged: page.follow(tile, position)
                                onDragPointChanged: page.follow(tile, position)
                                onDropped: page.drop(position)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: basket

            objectName: "basket"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            radius: 28
            color: page.overBasket ? Theme.sun : Theme.fade(Theme.cream, 0.85)
            border.width: 5
            border.color: Theme.leaf
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("The basket")

            Behavior on color {
                ColorAnimation {
                    duration: 200
                }
            }

            Flickable {
                anchors.fill: parent
                anchors.margins: 10
                contentHeight: inBasket.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: inBasket

                    width: parent.width
                    spacing: 6

                    EmojiArt {
                        anchors.horizontalCenter: parent.horizontalCenter
                        emoji: "🧺"
                        size: 44
                    }

                    Text {
                        objectName: "basketCaption"
                        width: parent.width
                        visible: text !== ""
                        text: controller.full ? qsTr("The basket is full!") : controller.basket.length > 0 ? "" : controller.youngest ? qsTr("The basket") : qsTr("Put %1 in the basket").arg(controller.criterionLabel)
                        color: Theme.ink
                        font.pixelSize: controller.full ? 22 : 16
                        font.bold: controller.full
                        font.family: Theme.fontFamily
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }

                    Flow {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(parent.width, controller.basket.length * 48)
                        spacing: 6

                        Repeater {
                            model: controller.basket

                            delegate: ItemFace {
                                required property var modelData

                                item: modelData
                                size: 34
                            }
                        }
                    }
                }
            }
        }
    }

    // The copy of the picture being dragged, above everything.
    Rectangle {
        id: dragCopy

        objectName: "dragCopy"
        visible: page.dragIndex >= 0
        z: 10
        x: page.dragPoint.x - width / 2
        y: page.dragPoint.y - height / 2
        width: 110
        height: 110
        radius: 22
        opacity: 0.9
        color: Theme.cream

        ItemFace {
            anchors.centerIn: parent
            item: page.dragFace
            size: 56
        }
    }
}
