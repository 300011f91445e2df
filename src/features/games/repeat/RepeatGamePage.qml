// Repeat with me: the app shows a picture and says its word; the child holds the big button,
// says the word, lets go and hears their own voice, then praise. RepeatGame holds the deck and
// the recorder; this page draws the mascot, the word, the button and the row below it.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

GamePage {
    id: page

    readonly property bool recording: controller.phase === RepeatGame.Recording
    readonly property var word: controller.current

    objectName: "repeatGamePage"
    title: qsTr("Repeat with me")
    background: "strawberry"
    calm: true
    hasSpaceAction: true
    onSpacePressed: controller.toggle()
    game: RepeatGame {
        id: controller

        config: page.routeEntry.extra
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 16
        spacing: 12

        Mascot {
            objectName: "repeatMascot"
            Layout.alignment: Qt.AlignHCenter
            size: 88
            mood: controller.phase === RepeatGame.Recording ? MascotMood.Think : controller.phase === RepeatGame.Playing ? MascotMood.Happy : MascotMood.Idle
            // One message at a time: the reason below, when there is one, says it all.
            speech: !controller.permissionRefused ? qsTr("Repeat after me!") : controller.microphoneHint === "" ? qsTr("The microphone permission is needed") : ""
        }

        // Why recording could not start, for the grown-up beside the child.
        Text {
            objectName: "microphoneHint"
            Layout.fillWidth: true
            visible: controller.microphoneHint !== ""
            text: controller.microphoneHint
            color: Theme.error
            font.pixelSize: Theme.bodySize
            font.family: Theme.fontFamily
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8
                visible: controller.hasCurrent && !controller.finished

                ItemFace {
                    objectName: "repeatPicture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    item: controller.current
                    size: 120
                }

                Text {
                    objectName: "repeatWord"
                    width: parent.width
                    text: page.word.targetWord ?? ""
                    color: Theme.ink
                    font.pixelSize: 32
                    font.bold: true
                    font.family: Theme.fontFamily
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }

            // The deck is done: once more, or back to the games.
            Column {
                objectName: "repeatEndPanel"
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 16
                visible: controller.finished

                EmojiArt {
                    anchors.horizontalCenter: parent.horizontalCenter
                    emoji: "🎉"
                    size: 72
                }

                Text {
                    width: parent.width
                    text: qsTr("That was every word!")
                    color: Theme.ink
                    font.pixelSize: 26
                    font.bold: true
                    font.family: Theme.fontFamily
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16

                    PinkButton {
                        objectName: "repeatAgainButton"
                        text: qsTr("Again!")
                        onClicked: controller.again()
                    }

                    OutlinedButton {
                        objectName: "repeatMenuButton"
                        text: qsTr("Menu")
                        onClicked: App.router.pop()
                    }
                }
            }

            Text {
                objectName: "repeatNoWords"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: controller.noWords
                text: qsTr("This theme has no words in the chosen language yet")
                color: Theme.ink
                font.pixelSize: 20
                font.family: Theme.fontFamily
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        AbstractButton {
            id: talk

            objectName: "holdToTalkButton"
            visible: !controller.finished
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            implicitHeight: Math.max(88, implicitContentHeight + topPadding + bottomPadding)
            padding: 16
            enabled: controller.hasCurrent
            focusPolicy: Qt.TabFocus
            text: page.recording ? "🔴 " + qsTr("I'm listening") : "🎤 " + qsTr("Hold and speak")
            Accessible.role: Accessible.Button
            Accessible.name: page.recording ? qsTr("I'm listening") : qsTr("Hold and speak")
            Accessible.pressed: page.recording

            // A screen reader cannot hold: its first Press starts, the next one stops, and a
            // recording that cannot start says why as a held press does.
            function accessiblePressAction() {
                if (talk.enabled)
                    controller.toggle();
            }
            onPressed: controller.press()
            onReleased: controller.release()
            onCanceled: controller.release()

            background: Rectangle {
                radius: 32
                color: page.recording ? Theme.berry : Theme.sun
                opacity: talk.enabled ? 1 : 0.5

                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }
            }

            contentItem: Text {
                // The button itself carries the name.
                Accessible.ignored: true

                text: talk.text
                color: page.recording ? "white" : Theme.ink
                font.pixelSize: 24
                font.bold: true
                font.family: Theme.fontFamily
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }
        }

        Flow {
            visible: !controller.finished
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: page.width - 24
            spacing: 12

            OutlinedButton {
                objectName: "listenAgainButton"
                text: "🔊  " + qsTr("Listen again")
                enabled: controller.hasCurrent
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTr("Listen again")
                onClicked: controller.listenAgain()
            }

            OutlinedButton {
                objectName: "hearYourVoiceButton"
                visible: controller.hasRecording
                text: "😄  " + qsTr("Hear your voice")
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTr("Hear your voice")
                onClicked: controller.hearYourVoice()
            }

            PinkButton {
                objectName: "nextButton"
                text: qsTr("Next")
                enabled: controller.hasCurrent
                onClicked: controller.next()
            }
        }
    }
}
