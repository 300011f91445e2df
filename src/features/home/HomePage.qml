// Where a child lands: who is playing, the counters, and the six big doors of the app.
// The parents' button opens the parents' area only through the gate.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    readonly property var child: App.activeChild
    // Set by the route host: only the screen on top may open the parents' area when the gate
    // reports back.
    property bool shown: true

    objectName: "homePage"
    title: "Lunaroo"
    actions: [
        AbstractButton {
            id: parentsButton

            objectName: "parentsButton"
            implicitWidth: 64
            implicitHeight: 64
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Parents area")

            // A screen reader's Press acts as a tap.
            function accessiblePressAction() {
                if (parentsButton.enabled)
                    parentsButton.clicked();
            }
            onClicked: page.openParents()

            background: Rectangle {
                radius: width / 2
                color: parentsButton.down ? Qt.darker(Theme.secondaryContainer, 1.08) : Theme.secondaryContainer
            }

            contentItem: Item {
                LockIcon {
                    anchors.centerIn: parent
                    size: 30
                    color: Theme.onSecondaryContainer
                }
            }
        }
    ]

    function openParents() {
        gate.show();
    }

    ParentalGate {
        id: gate

        // Only the home screen still on top opens the parents' area.
        onFinished: passed => {
            if (passed && page.shown)
                App.router.push("/parents");
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RewardBar {
            objectName: "homeRewardBar"
            Layout.alignment: Qt.AlignHCenter
            visible: page.child !== undefined && page.child !== null
            stars: App.stars
            seeds: App.seeds
            stickers: App.stickerCount
        }

        Item {
            id: players

            objectName: "playersRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitHeight: playerFlow.implicitHeight
            visible: page.child !== undefined && page.child !== null
            // The focus ring rings the chips, not the whole width of the row.
            readonly property Item background: playerFlow

            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Who is playing today?")
            function accessiblePressAction() {
                App.router.push("/who");
            }

            Flow {
                id: playerFlow

                // Centred while the chips fit on one line.
                readonly property real chipsWidth: {
                    let sum = 0;
                    for (let i = 0; i < children.length; ++i)
                        if (children[i].visible)
                            sum += children[i].implicitWidth + (sum > 0 ? spacing : 0);
                    return sum;
                }

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(players.width, chipsWidth)
                spacing: 8

                AvatarChip {
                    objectName: "playerChip_" + (page.child ? page.child.id : "")
                    avatar: page.child ? page.child.avatarId : "🧒"
                    name: page.child ? page.child.name : ""
                    selected: true
                }

                Repeater {
                    model: App.sessionAdults

                    delegate: AvatarChip {
                        required property var modelData

                        objectName: "playerChip_" + modelData.id
                        avatar: modelData.avatarId
                        name: modelData.name
                    }
                }
            }

            TapHandler {
                onTapped: App.router.push("/who")
            }
        }

        MenuGrid {
            objectName: "homeGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            wideColumns: 3
            tiles: [
                { "key": "adventure", "emoji": "🗺️", "label": qsTr("Today's adventure"), "color": Theme.sun, "route": "/adventure" },
                { "key": "games", "emoji": "🎮", "label": qsTr("Games"), "color": Theme.berry, "route": "/games" },
                { "key": "music", "emoji": "🎹", "label": qsTr("Let's play music!"), "color": Theme.sky, "route": "/music" },
                { "key": "album", "emoji": "🃏", "label": qsTr("Sticker album"), "color": Theme.lilac, "route": "/album" },
                { "key": "style", "emoji": "🎨", "label": qsTr("My style"), "color": Theme.tangerine, "route": "/style" },
                { "key": "garden", "emoji": "🌱", "label": qsTr("My garden"), "color": Theme.leaf, "route": "/garden" }
            ]
        }
    }
}
