// Follow me: big coloured buttons, each with its note; a sequence lights up and sounds, and the
// child repeats it. FollowGame holds the sequences; this page draws the buttons and the row of
// actions.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

GamePage {
    id: page

    function bannerText(): string {
        if (controller.message !== "")
            return controller.message;
        switch (controller.phase) {
        case FollowGame.Showing:
            return "👀";
        case FollowGame.Waiting:
            //: %1 is the child's name
            return qsTr("%1's turn!").arg(controller.childName);
        case FollowGame.Recording:
            //: %1 is the grown-up's name
            return qsTr("%1 chooses").arg(controller.adultName);
        default:
            return controller.adultMode ? qsTr("%1 chooses").arg(controller.adultName) : qsTr("%n step(s)", "", controller.steps);
        }
    }

    objectName: "followGamePage"
    title: qsTr("Follow me")
    background: "sea"
    calm: true
    hasSpaceAction: true
    onSpacePressed: controller.replay()
    game: FollowGame {
        id: controller

        config: page.routeEntry.extra
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12
        // Nothing until the round is set: no empty stage with "0 steps" and "Next".
        visible: controller.buttons.length > 0

        SpeechBanner {
            objectName: "followBanner"
            Layout.alignment: Qt.AlignHCenter
            maxWidth: page.width - 32
            emoji: "🐱"
            text: page.bannerText()
        }

        Item {
            id: buttonsArea

            readonly property real side: 130
            readonly property real gap: 16
            readonly property int columns: Math.max(1, Math.floor((width + gap) / (side + gap)))

            Layout.fillWidth: true
            Layout.fillHeight: true

            Flow {
                objectName: "followButtons"
                anchors.centerIn: parent
                width: Math.min(controller.buttons.length, buttonsArea.columns) * (buttonsArea.side + buttonsArea.gap) - buttonsArea.gap
                spacing: buttonsArea.gap

                Repeater {
                    model: controller.buttons

                    delegate: FollowButton {
                        required property var modelData
                        required property int index

                        objectName: "followButton" + index
                        item: modelData
                        colour: modelData.colour
                        lit: controller.lit === index
                        showWords: controller.showWords
                        onClicked: controller.choose(index)
                    }
                }
            }
        }

        Row {
            objectName: "followActions"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            spacing: 12

            OutlinedButton {
                objectName: "watchAgainButton"
                text: "👀  " + qsTr("Watch again")
                enabled: controller.canWatchAgain
                onClicked: controller.watchAgain()
            }

            PinkButton {
                objectName: "nextButton"
                visible: !controller.adultMode && controller.phase === FollowGame.Ready
                text: qsTr("Next")
                onClicked: controller.next()
            }

            PinkButton {
                objectName: "adultButton"
                visible: controller.adultMode && controller.phase !== FollowGame.Waiting
                //: %1 is the child's name, then the grown-up's
                text: controller.phase === FollowGame.Recording ? qsTr("Now it's %1's turn").arg(controller.childName) : qsTr("%1 chooses").arg(controller.adultName)
                onClicked: controller.adultAction()
            }
        }
    }
}
