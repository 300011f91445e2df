// Who plays today: the child who plays (one of them, always) and the grown-ups who join in.
// Every tap is stored at once; the chips follow the family as it changes.
import QtQuick
import QtQuick.Layouts
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    readonly property color inkOnBackground: Backgrounds.titleColor(App.backgroundId)
    readonly property real contentWidth: Math.min(720, width - 48)

    function idsOf(people: var): var {
        const ids = [];
        for (let i = 0; i < people.length; ++i)
            ids.push(people[i].id);
        return ids;
    }

    objectName: "whoPlaysPage"
    title: qsTr("Who is playing today?")
    showBack: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: scroller

            objectName: "whoPlaysScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            ColumnLayout {
                id: column

                x: (scroller.width - width) / 2
                y: 16
                width: page.contentWidth
                spacing: 12

                Text {
                    objectName: "childHeading"
                    text: qsTr("Child")
                    color: page.inkOnBackground
                    font.pixelSize: 22
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                PlayerChips {
                    objectName: "childChips"
                    Layout.fillWidth: true
                    people: App.childProfiles
                    prefix: "childChip_"
                    exclusive: true
                    selectedIds: App.activeChild ? [App.activeChild.id] : []
                    onTapped: id => App.selectChild(id)
                }

                Text {
                    objectName: "adultHeading"
                    // 24 points below the chips, the column's 12 included.
                    Layout.topMargin: 12
                    text: qsTr("Grown-up")
                    color: page.inkOnBackground
                    font.pixelSize: 22
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                PlayerChips {
                    objectName: "adultChips"
                    Layout.fillWidth: true
                    visible: App.adultProfiles.length > 0
                    people: App.adultProfiles
                    prefix: "adultChip_"
                    selectedIds: page.idsOf(App.sessionAdults)
                    onTapped: id => App.toggleSessionAdult(id)
                }

                Text {
                    objectName: "noAdultsText"
                    visible: App.adultProfiles.length === 0
                    text: qsTr("Grown-ups are added in the parents' area")
                    color: page.inkOnBackground
                    font.pixelSize: 18
                }
            }
        }

        BerryButton {
            objectName: "letsPlayButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: page.contentWidth
            Layout.minimumHeight: 72
            Layout.topMargin: 12
            Layout.bottomMargin: 24
            text: qsTr("Let's play!")
            enabled: App.activeChild !== undefined && App.activeChild !== null
            onClicked: App.router.go("/")
        }
    }
}
