// What's missing: the objects on the table are named one by one, the curtain falls, one object
// goes away, the curtain rises and the child picks it among the options. MissingGame holds the
// rounds; this page draws the table, the curtain and the options.
pragma ComponentBehavior: Bound

import QtQuick
import Lunaroo

GamePage {
    id: page

    readonly property bool guessing: controller.phase === MissingGame.Guessing
    readonly property bool curtainDown: controller.phase === MissingGame.Closing || controller.phase === MissingGame.Hidden
    // The option that was the missing object, once found; -1 before.
    readonly property int foundOption: {
        if (!controller.found || controller.missingIndex < 0)
            return -1;
        const missing = controller.table[controller.missingIndex];
        return controller.options.findIndex(option => option.id === missing.id);
    }

    function bannerText(): string {
        switch (controller.phase) {
        case MissingGame.Closing:
        case MissingGame.Hidden:
            return qsTr("Close your eyes");
        case MissingGame.Opening:
            return qsTr("Open your eyes");
        case MissingGame.Guessing:
            return qsTr("What is missing?");
        default:
            return qsTr("What's missing?");
        }
    }

    objectName: "missingGamePage"
    title: qsTr("What's missing?")
    background: "sunset"
    calm: true
    game: MissingGame {
        id: controller

        config: page.routeEntry.extra
    }

    SpeechBanner {
        objectName: "missingNoWords"
        anchors.centerIn: parent
        maxWidth: parent.width - 32
        visible: controller.noWords
        emoji: "🙈"
        text: qsTr("This theme has no words yet")
    }

    Item {
        id: play

        anchors.fill: parent
        visible: !controller.noWords
        clip: true

        SpeechBanner {
            id: banner

            objectName: "missingBanner"
            // Above the curtain: "Close your eyes" is said while it falls.
            z: 1
            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            maxWidth: play.width - 32
            emoji: "🐱"
            text: page.bannerText()
        }

        // Three fifths of what is left for the table, two for the options.
        Item {
            id: tableArea

            readonly property real slot: 110
            readonly property real gap: 14
            readonly property int columns: Math.max(1, Math.floor((width + gap) / (slot + gap)))

            anchors.top: banner.bottom
            anchors.topMargin: 8
            width: parent.width
            height: (play.height - banner.height - 16) * 3 / 5

            Flow {
                objectName: "missingTable"
                anchors.centerIn: parent
                width: Math.min(controller.table.length, tableArea.columns) * (tableArea.slot + tableArea.gap) - tableArea.gap
                spacing: tableArea.gap

                Repeater {
                    model: controller.table

                    delegate: Rectangle {
                        id: slot

                        required property var modelData
                        required property int index
                        // Found: the object is back, ringed in green, until the next round.
                        readonly property bool back: index === controller.missingIndex && controller.found
                        readonly property bool gone: index === controller.missingIndex && !back

                        objectName: "missingSlot" + index
                        width: tableArea.slot
                        height: tableArea.slot
                        radius: 20
                        color: Theme.cream
                        border.width: 5
                        border.color: slot.back ? Theme.leaf : index === controller.highlighted ? Theme.sun : "transparent"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: gone ? "?" : ((modelData.word ?? "") !== "" ? modelData.word : modelData.id)

                        scale: slot.back && !App.reduceMotion ? 1.1 : 1

                        Behavior on border.color {
                            ColorAnimation {
                                duration: 200
                            }
                        }

                        Behavior on scale {
                            NumberAnimation {
                                duration: 220
                                easing.type: Easing.OutBack
                            }
                        }

                        Column {
                            anchors.centerIn: parent
                            spacing: 2

                            ItemFace {
                                anchors.horizontalCenter: parent.horizontalCenter
                                item: slot.gone ? null : slot.modelData
                                emoji: slot.gone ? "❓" : (slot.modelData.emoji ?? "")
                                size: 54
                            }

                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: controller.showWords && !slot.gone
                                text: slot.modelData.word ?? ""
                                color: Theme.ink
                                font.pixelSize: 16
                                font.family: Theme.fontFamily
                            }
                        }
                    }
                }
            }
        }

        Item {
            anchors.top: tableArea.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            Row {
                objectName: "missingOptions"
                anchors.centerIn: parent
                visible: page.guessing
                spacing: Math.max(16, Math.min(48, (play.width - controller.options.length * 104) / (controller.options.length + 1)))

                Repeater {
                    model: page.guessing ? controller.options : []

                    delegate: ItemOption {
                        required property var modelData
                        required property int index

                        objectName: "missingOption" + index
                        item: modelData
                        showWords: controller.showWords
                        wrong: controller.wrongId === modelData.id
                        // The right one turns green as the object comes back to the table.
                        fill: controller.found && index === page.foundOption ? Theme.leaf : Theme.sun
                        onClicked: controller.choose(index)
                    }
                }
            }
        }

        // The curtain: pink, with rounded lower corners and a sleeping face near its top.
        Rectangle {
            id: curtain

            readonly property real drop: page.curtainDown ? 1000 : 0

            objectName: "missingCurtain"
            y: -radius
            width: parent.width
            height: drop > 0 ? drop + radius : 0
            radius: 40
            color: Theme.berry
            visible: height > 0
            Accessible.ignored: true

            Behavior on height {
                NumberAnimation {
                    duration: App.reduceMotion ? 120 : 600
                    easing.type: Easing.InOutQuad
                }
            }

            EmojiArt {
                anchors.horizontalCenter: parent.horizontalCenter
                // Under the banner, which stays in front of the curtain.
                y: banner.y + banner.height + 24 - curtain.y
                emoji: "😴"
                size: 64
            }
        }
    }
}
