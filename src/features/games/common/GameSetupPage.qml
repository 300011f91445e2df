// The shared setup screen of a game: theme grid, numbers, an optional extra option row, a tip
// for the grown-up and the start button, which opens the game on top with the final config.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Item {
    id: page

    property var routeEntry: ({})
    property alias game: controller.game
    property string title
    property string sizeLabel
    property string tip
    // The extra option row: [{value, label}] and the value now selected; empty for none.
    property var options: []
    // What the row chooses (rather than its first choice again).
    property string optionsLabel
    property string optionValue
    readonly property alias setup: controller

    signal optionChosen(string value)

    GameSetup {
        id: controller
    }

    KidScaffold {
        anchors.fill: parent
        title: page.title
        background: controller.background
        showBack: true

        BusyIndicator {
            objectName: "setupLoading"
            anchors.centerIn: parent
            visible: controller.loading
            running: visible
        }

        Text {
            objectName: "setupError"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: !controller.loading && controller.error !== ""
            text: controller.error
            color: Theme.ink
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        // The choices scroll; the start button stays under them, always in view.
        Flickable {
            id: list

            objectName: "setupList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: footer.top
            visible: !controller.loading && controller.error === ""
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // A bar that stays while there is more below says that the page scrolls.
            ScrollBar.vertical: ScrollBar {
                objectName: "setupScrollBar"
                // Its actions are listed twice; the focus scrolls the page for a screen reader.
                Accessible.ignored: true
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: column

                x: (list.width - width) / 2
                y: 16
                width: Math.min(list.width - 48, 960)
                spacing: 0

                SectionLabel {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    text: qsTr("Choose the theme")
                }

                Flow {
                    objectName: "themeGrid"
                    Layout.fillWidth: true
                    spacing: 10

                    Repeater {
                        model: controller.themes

                        delegate: AvatarChip {
                            required property var modelData

                            objectName: "themeChip_" + modelData.id
                            avatar: modelData.icon
                            name: modelData.label
                            selected: modelData.id === controller.themeId
                            tappable: true
                            choice: true
                            exclusive: true
                            onTapped: controller.chooseTheme(modelData.id)
                        }
                    }
                }

                SectionLabel {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 8
                    text: page.sizeLabel
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 12

                    Repeater {
                        model: controller.numbers

                        delegate: BigChoiceChip {
                            required property int modelData

                            objectName: "sizeChip_" + modelData
                            text: modelData
                            selected: modelData === controller.size
                            onClicked: controller.chooseSize(modelData)
                        }
                    }
                }

                BigOptionRow {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    visible: page.options.length > 0
                    heading: page.optionsLabel
                    options: page.options
                    selectedValue: page.optionValue
                    onChosen: value => page.optionChosen(value)
                }

                AdultTip {
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    text: page.tip
                }
            }
        }

        Item {
            id: footer

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: list.visible ? 72 + 32 : 0
            visible: list.visible

            PinkButton {
                objectName: "startButton"
                anchors.centerIn: parent
                width: column.width
                height: 72
                text: qsTr("Let's play!")
                fontSize: 26
                onClicked: App.router.open(controller.gamePage, controller.config)
            }
        }
    }
}
