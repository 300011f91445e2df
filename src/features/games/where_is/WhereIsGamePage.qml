// Where is it: pictures scattered over a landscape, a question in the target language, and the
// child taps the one asked for. WhereIsGame holds the rounds; this page draws the question,
// the grown-up's line, "Listen again" and the scene.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

GamePage {
    id: page

    objectName: "whereIsGamePage"
    title: controller.reviewing ? qsTr("Let's remember!") : qsTr("Where is it?")
    background: "sea"
    calm: true
    hasSpaceAction: true
    onSpacePressed: controller.listenAgain()
    game: WhereIsGame {
        id: controller

        config: page.routeEntry.extra
        area: Qt.size(playArea.width, playArea.height)
    }

    SpeechBanner {
        objectName: "whereIsNoWords"
        anchors.centerIn: parent
        maxWidth: parent.width - 32
        visible: controller.notEnough
        emoji: "🙈"
        text: qsTr("This theme has no words in the chosen language yet")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8
        visible: !controller.notEnough

        SpeechBanner {
            objectName: "whereIsQuestion"
            Layout.alignment: Qt.AlignHCenter
            maxWidth: page.width - 32
            emoji: "👂"
            text: controller.question !== "" ? controller.question : qsTr("Where is it?")
        }

        Text {
            objectName: "whereIsAdultLine"
            Layout.alignment: Qt.AlignHCenter
            visible: controller.grownUpWord !== ""
            //: %1 is the word of the picture to find, in the interface language
            text: qsTr("Where is %1?").arg(controller.grownUpWord)
            color: Theme.fade(Theme.ink, 0.7)
            font.pixelSize: 16
            font.family: Theme.fontFamily
        }

        Button {
            id: listen

            objectName: "listenAgainButton"
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
            leftPadding: 24
            rightPadding: 24
            text: "🔊  " + qsTr("Listen again")
            font.pixelSize: 20
            font.weight: Font.DemiBold
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("Listen again")

            // A screen reader's Press acts as a tap.
            function accessiblePressAction() {
                if (listen.enabled)
                    listen.clicked();
            }
            onClicked: controller.listenAgain()

            contentItem: Label {
                // The button itself carries the name.
                Accessible.ignored: true

                text: listen.text
                font: listen.font
                color: Theme.onSecondaryContainer
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                radius: 24
                color: listen.down ? Qt.darker(Theme.secondaryContainer, 1.08) : Theme.secondaryContainer
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12

            Rectangle {
                id: frame

                anchors.fill: parent
                radius: 24
                color: "transparent"
                clip: true

                SceneBackground {
                    objectName: "sceneBackground"
                    anchors.fill: parent
                    kind: controller.sceneKind
                }
            }

            Item {
                id: playArea

                anchors.fill: parent

                Repeater {
                    model: controller.scene

                    delegate: SceneItem {
                        required property var modelData
                        required property int index
                        readonly property var corner: controller.positions[index]

                        objectName: "sceneItem" + index
                        x: corner ? corner.x : 0
                        y: corner ? corner.y : 0
                        width: controller.side
                        height: controller.side
                        item: modelData
                        showWords: controller.showWords
                        keyNumber: index < 9 ? index + 1 : 0
                        glowing: controller.hint && modelData.id === controller.targetId
                        found: controller.foundId === modelData.id
                        wrong: controller.wrongId === modelData.id
                        onClicked: controller.choose(index)
                    }
                }
            }
        }
    }
}
