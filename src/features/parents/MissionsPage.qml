// The week's missions to do together away from the screen: the phrase to say (heard again at a
// tap), "Done!" with the grown-up who did it, and the missions done so far. Missions holds the
// rules; this page draws them.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AdultPage {
    id: page

    readonly property Missions missions: Missions {
        shown: page.shown
    }

    objectName: "missionsPage"
    title: qsTr("Missions together")
    scrollName: "missionsScroll"

    Label {
        objectName: "missionsWeek"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        visible: page.missions.weekLine !== ""
        text: page.missions.weekLine
        color: Theme.onSurface
        font.pixelSize: Theme.bodyLargeSize + 2
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }

    AdultCard {
        objectName: "allMissionsDone"
        Layout.bottomMargin: 8
        visible: page.missions.allDone

        ListRow {
            emoji: "🎉"
            title: qsTr("All this week's missions are done!")
        }
    }

    Repeater {
        model: page.missions.missions

        delegate: AdultCard {
            id: card

            required property var modelData
            required property int index

            objectName: "missionCard_" + index
            Layout.bottomMargin: 8
            padding: 8

            ListRow {
                emoji: card.modelData.icon
                emojiSize: 32
                title: card.modelData.title
                subtitle: card.modelData.subtitle

                IconButton {
                    objectName: "missionListen_" + card.index
                    visible: card.modelData.hasPhrase
                    glyph: "🔊"
                    tip: qsTr("Listen again")
                    onClicked: page.missions.listen(card.modelData.id)
                }

                FilledButton {
                    objectName: "missionDone_" + card.index
                    visible: !card.modelData.done
                    text: qsTr("Done!")
                    //: A screen reader's name of a mission's Done button; %1 is the mission.
                    Accessible.name: qsTr("Done: %1").arg(card.modelData.title)
                    onClicked: if (page.missions.confirm(card.modelData.id)) doneWith.ask(card.modelData.id)
                }

                Label {
                    objectName: "missionChecked_" + card.index
                    visible: card.modelData.done
                    text: "✔"
                    color: Theme.leaf
                    font.pixelSize: 32
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Done")
                }
            }
        }
    }

    SectionHeading {
        // The last card keeps 8 points under it.
        Layout.topMargin: 16
        text: qsTr("Missions done")
    }

    Repeater {
        model: page.missions.history

        delegate: ListRow {
            required property var modelData
            required property int index

            objectName: "historyRow_" + index
            emoji: "🤝"
            emojiSize: 24
            title: modelData.title
            subtitle: modelData.subtitle
        }
    }

    DoneWithDialog {
        id: doneWith

        adults: page.missions.adults
        onChosen: (missionId, adultId) => page.missions.complete(missionId, adultId)
    }
}
