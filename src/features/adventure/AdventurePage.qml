// Today's adventure: the week's banner, how far the child has come, the zigzag path of stops
// (only the current one opens, on top of this screen), the mission card, and at the end the
// dancing cat, another adventure, the burst and the surprise.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Item {
    id: page

    // The screen's name, also for a screen reader.
    readonly property string title: qsTr("Today's adventure")

    property var routeEntry: ({})
    property bool shown: true
    readonly property Adventure adventure: Adventure {
        shown: page.shown
        onCelebrate: burst.play()
    }

    objectName: "adventurePage"
    // Enter or Space opens the current stop, or plans another adventure at the end.
    Keys.onPressed: event => {
        if (event.isAutoRepeat || (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space))
            return;
        event.accepted = true;
        if (page.adventure.finished)
            page.adventure.makePlan();
        else
            page.adventure.openStop(page.adventure.current);
    }
    onShownChanged: if (shown)
        forceActiveFocus()
    Component.onCompleted: forceActiveFocus()

    BurstController {
        id: burst

        duration: 3000
    }

    Celebration {
        anchors.fill: parent
        controller: burst

        KidScaffold {
            anchors.fill: parent
            title: page.title
            showBack: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12

                SpeechBanner {
                    objectName: "weekBanner"
                    Layout.alignment: Qt.AlignHCenter
                    maxWidth: parent.width
                    visible: page.adventure.bannerText !== ""
                    emoji: page.adventure.bannerEmoji
                    text: page.adventure.bannerText
                }

                Label {
                    objectName: "adventureProgress"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("%1 of %2").arg(page.adventure.current).arg(page.adventure.total)
                    color: Theme.ink
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Flickable {
                    id: path

                    objectName: "adventurePath"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !page.adventure.finished
                    contentWidth: width
                    contentHeight: bubbles.implicitHeight + 16
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // More stops below than the window shows: say so.
                    readonly property bool moreBelow: contentY + height < contentHeight - 1

                    ScrollIndicator.vertical: ScrollIndicator {}

                    // Scrolls just enough for the current stop to be seen in a small window. From
                    // the index, as the bubbles may not be placed yet when the stops change.
                    function revealCurrent() {
                        const pitch = bubbles.bubbleHeight + bubbles.spacing;
                        const top = page.adventure.current * pitch;
                        const end = page.adventure.total * pitch + 16 - bubbles.spacing;
                        if (top < contentY)
                            contentY = top;
                        else if (top + bubbles.bubbleHeight > contentY + height)
                            contentY = Math.max(0, Math.min(top + bubbles.bubbleHeight + 8 - height, end - height));
                    }

                    onHeightChanged: revealCurrent()

                    Connections {
                        function onStopsChanged() {
                            path.revealCurrent();
                        }

                        target: page.adventure
                    }

                    Column {
                        id: bubbles

                        readonly property real bubbleWidth: Math.min(420, path.width * 0.6)
                        // Smaller bubbles in a short window, so that more of the path is seen.
                        readonly property real bubbleHeight: Math.max(64, Math.min(88, (path.height - 16 - (page.adventure.total - 1) * 8) / Math.max(1, page.adventure.total)))

                        x: Math.max(0, (path.width - Math.min(path.width, 760)) / 2)
                        width: Math.min(path.width, 760)
                        spacing: bubbleHeight < 88 ? 8 : 12

                        Repeater {
                            model: page.adventure.stops

                            delegate: StopBubble {
                                required property var modelData
                                required property int index

                                objectName: "stop_" + index
                                x: index % 2 === 0 ? 0 : bubbles.width - width
                                width: bubbles.bubbleWidth
                                height: bubbles.bubbleHeight
                                emoji: modelData.emoji
                                label: modelData.label
                                stage: modelData.state
                                onClicked: page.adventure.openStop(index)
                            }
                        }
                    }
                }

                // The path goes on below the window: a fade and a chevron.
                Item {
                    objectName: "pathMoreBelow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 0
                    visible: path.visible && path.moreBelow
                    z: 1

                    Rectangle {
                        anchors.bottom: parent.top
                        anchors.bottomMargin: -4
                        width: parent.width
                        height: 48
                        gradient: Gradient {
                            GradientStop {
                                position: 0
                                color: "transparent"
                            }
                            GradientStop {
                                position: 1
                                color: Qt.rgba(1, 0.988, 0.945, 0.85)
                            }
                        }
                    }

                    // A chevron pointing down.
                    Canvas {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.top
                        anchors.bottomMargin: 6
                        width: 36
                        height: 20
                        onPaint: {
                            const ctx = getContext("2d");
                            ctx.reset();
                            ctx.strokeStyle = Theme.berry;
                            ctx.lineWidth = 5;
                            ctx.lineCap = "round";
                            ctx.lineJoin = "round";
                            ctx.beginPath();
                            ctx.moveTo(4, 4);
                            ctx.lineTo(18, 16);
                            ctx.lineTo(32, 4);
                            ctx.stroke();
                        }
                    }
                }

                Item {
                    objectName: "adventureEnd"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: page.adventure.finished

                    // A plain column centred in the space left: a nested layout shown late kept
                    // its first, narrow width.
                    Column {
                        anchors.centerIn: parent
                        spacing: 20

                        Mascot {
                            anchors.horizontalCenter: parent.horizontalCenter
                            mood: MascotMood.Dance
                            size: 110
                            speech: qsTr("Adventure complete!")
                        }

                        PinkButton {
                            objectName: "anotherAdventureButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Another adventure")
                            onClicked: page.adventure.makePlan()
                        }
                    }
                }
            }
        }
    }

    Popup {
        id: missionDialog

        readonly property var card: page.adventure.missionCard

        objectName: "missionCard"
        // The keys go to the card while it is open (Escape, Tab, Enter).
        focus: true
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        width: Math.min(520, page.width - 48)
        modal: true
        padding: 24
        // With several grown-ups, which one did it is asked as on the missions page.
        onClosed: page.adventure.asksWhoHelped() ? doneWith.ask(card.id ?? "") : page.adventure.closeMission("")

        background: Rectangle {
            radius: 24
            color: Theme.cream
        }

        contentItem: ColumnLayout {
            spacing: 16

            EmojiArt {
                Layout.alignment: Qt.AlignHCenter
                emoji: missionDialog.card.icon ?? ""
                size: 56
            }

            Label {
                objectName: "missionDescription"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: missionDialog.card.description ?? ""
                color: Theme.ink
                font.pixelSize: 20
            }

            PinkButton {
                objectName: "missionLookButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Look!")
                onClicked: missionDialog.close()
            }
        }
    }

    Connections {
        function onMissionCardChanged() {
            if (missionDialog.card.icon !== undefined)
                missionDialog.open();
        }

        target: page.adventure
    }

    DoneWithDialog {
        id: doneWith

        property bool picked: false

        adults: page.adventure.adults
        onAboutToShow: picked = false
        onChosen: (missionId, adultId) => {
            picked = true;
            page.adventure.closeMission(adultId);
        }
        // Dismissed: done all the same, with nobody named.
        onClosed: if (!picked)
            page.adventure.closeMission("")
    }

    SurpriseDialog {
        presenter: page.adventure.surprise
    }
}
