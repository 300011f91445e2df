// The sticker album: a page per theme chosen from the row of chips, a slot per word with its
// sticker when won; a tap says the word, a double can be given to a grown-up. Album holds the
// stickers and the rules; this page draws them.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    // Set by the route host: false once another screen covers this one.
    property bool shown: true
    readonly property Album album: Album {
        shown: page.shown && page.visible
        onGiven: name => App.showMessage(qsTr("Given to %1").arg(name))
    }
    readonly property var themes: album.themes
    readonly property var slots: album.slots
    readonly property int columns: width > 700 ? 6 : 3
    // The item whose double the gift dialog is giving.
    property string giftItemId

    objectName: "albumPage"
    title: qsTr("Sticker album")
    background: "strawberry"
    showBack: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        ListView {
            objectName: "albumThemes"
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            Layout.topMargin: 4
            orientation: ListView.Horizontal
            spacing: 10
            leftMargin: 16
            rightMargin: 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.themes

            delegate: AvatarChip {
                required property var modelData

                objectName: "themeChip_" + modelData.id
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                avatar: modelData.icon
                name: modelData.label
                selected: modelData.id === page.album.themeId
                tappable: true
                choice: true
                exclusive: true
                onTapped: page.album.themeId = modelData.id
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SpeechBanner {
                objectName: "albumEmptyBanner"
                anchors.centerIn: parent
                maxWidth: parent.width - 32
                visible: !page.album.hasStickers
                emoji: "🐱"
                text: qsTr("Stickers arrive while you play")
            }

            GridView {
                id: grid

                readonly property real gap: 12

                objectName: "stickerGrid"
                anchors.fill: parent
                anchors.leftMargin: 16 - gap / 2
                anchors.rightMargin: 16 - gap / 2
                visible: page.album.hasStickers
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                cellWidth: width / page.columns
                cellHeight: Math.min(cellWidth, 150)
                model: page.slots

                delegate: Item {
                    id: cell

                    required property var modelData
                    required property int index

                    width: grid.cellWidth
                    height: grid.cellHeight

                    StickerSlot {
                        objectName: "stickerSlot_" + cell.modelData.id
                        anchors.fill: parent
                        anchors.margins: grid.gap / 2
                        emoji: cell.modelData.emoji
                        word: cell.modelData.word
                        count: cell.modelData.count
                        owned: cell.modelData.owned
                        giftable: cell.modelData.giftable
                        accessibleName: cell.modelData.accessibleName
                        onTapped: page.album.say(cell.index)
                        onGiftTapped: {
                            if (page.album.recipients.length === 0)
                                return;
                            page.giftItemId = cell.modelData.id;
                            giftDialog.open();
                        }
                    }
                }
            }
        }
    }

    Popup {
        id: giftDialog

        readonly property var recipients: page.album.recipients

        objectName: "giftDialog"
        // The keys go to the dialog while it is open (Escape, Tab, Enter).
        focus: true
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        modal: true
        padding: 24

        background: Rectangle {
            radius: 24
            color: Theme.cream
        }

        contentItem: ColumnLayout {
            spacing: 16

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Give")
                color: Theme.ink
                font.pixelSize: 24
                font.bold: true
                font.family: Theme.fontFamily
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Flow {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: page.width - 96
                spacing: 10

                Repeater {
                    model: giftDialog.recipients

                    delegate: AvatarChip {
                        required property var modelData

                        objectName: "recipientChip_" + modelData.id
                        avatar: modelData.avatar
                        name: modelData.name
                        tappable: true
                        onTapped: {
                            giftDialog.close();
                            page.album.give(page.giftItemId, modelData.name);
                        }
                    }
                }
            }
        }
    }
}
