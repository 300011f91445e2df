// The child's garden: the counters, the decorations the stars have unlocked, and a plant for
// every word learned well (a tap says it); under the stars in the evening. Garden holds the
// rules; this page draws them.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    // Set by the route host: false once another screen covers this one.
    property bool shown: true
    readonly property Garden garden: Garden {
        shown: page.shown && page.visible
    }
    readonly property var decorations: garden.decorations
    readonly property var plants: garden.plants
    readonly property int columns: width > 700 ? 6 : 3

    objectName: "gardenPage"
    title: qsTr("My garden")
    background: garden.night ? "space" : "forest"
    showBack: true

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 4
        spacing: 12

        RewardBar {
            objectName: "gardenRewards"
            Layout.alignment: Qt.AlignHCenter
            stars: page.garden.stars
            seeds: page.garden.seeds
            stickers: page.garden.stickers
        }

        Row {
            objectName: "gardenDecorations"
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Repeater {
                model: page.decorations

                delegate: EmojiArt {
                    required property var modelData

                    objectName: "decoration_" + modelData.stars
                    emoji: modelData.emoji
                    size: 34
                    opacity: modelData.unlocked ? 1 : 0.25
                    Accessible.role: Accessible.Graphic
                    Accessible.name: modelData.label
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Mascot {
                objectName: "gardenMascot"
                anchors.centerIn: parent
                visible: page.garden.empty
                mood: MascotMood.Think
                size: 88
                speech: qsTr("The words you learn will grow here")
            }

            GridView {
                id: grid

                readonly property real gap: 12

                objectName: "plantGrid"
                anchors.fill: parent
                anchors.leftMargin: 16 - gap / 2
                anchors.rightMargin: 16 - gap / 2
                visible: !page.garden.empty
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                cellWidth: width / page.columns
                cellHeight: Math.min(cellWidth, 150)
                model: page.plants

                delegate: Item {
                    id: cell

                    required property var modelData
                    required property int index

                    width: grid.cellWidth
                    height: grid.cellHeight

                    Rectangle {
                        id: tile

                        objectName: "plant_" + cell.modelData.id
                        anchors.fill: parent
                        anchors.margins: grid.gap / 2
                        radius: 16
                        color: Theme.fade(Theme.cream, 0.9)
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: cell.modelData.accessibleName
                        function accessiblePressAction() {
                            page.garden.say(cell.index);
                        }

                        Column {
                            anchors.centerIn: parent
                            scale: Math.min(1, (tile.width - 12) / Math.max(1, implicitWidth), (tile.height - 12) / Math.max(1, implicitHeight))
                            spacing: 0

                            EmojiArt {
                                anchors.horizontalCenter: parent.horizontalCenter
                                emoji: cell.modelData.emoji
                                size: 40
                            }

                            EmojiArt {
                                anchors.horizontalCenter: parent.horizontalCenter
                                emoji: "🌱"
                                size: 22
                            }

                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: text !== ""
                                text: cell.modelData.word
                                color: Theme.ink
                                font.pixelSize: 14
                                font.family: Theme.fontFamily
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.garden.say(cell.index)
                        }
                    }
                }
            }
        }
    }
}
