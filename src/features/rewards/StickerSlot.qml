// One word of an album page: its sticker when won (with its Italian word), a faint outline of it
// when not; a yellow border, the count and a gift button when it is held twice or more.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Item {
    id: slot

    property string emoji
    property string word
    property int count: 0
    property bool owned: false
    property bool giftable: false
    property string accessibleName

    signal tapped
    signal giftTapped

    activeFocusOnTab: owned
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    function accessiblePressAction() {
        slot.tapped();
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.fade(Theme.cream, slot.owned ? 1 : 0.35)
        border.width: slot.giftable ? 3 : 0
        border.color: Theme.sun
    }

    // The picture and the word, shrunk to fit a small slot.
    Column {
        id: face

        anchors.centerIn: parent
        scale: Math.min(1, (slot.width - 12) / Math.max(1, implicitWidth), (slot.height - 12) / Math.max(1, implicitHeight))
        spacing: 2

        EmojiArt {
            anchors.horizontalCenter: parent.horizontalCenter
            emoji: slot.emoji
            size: 48
            opacity: slot.owned ? 1 : 0.25
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: slot.owned && slot.word !== ""
            text: slot.word
            color: Theme.ink
            font.pixelSize: 14
            font.family: Theme.fontFamily
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: slot.owned
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: slot.tapped()
    }

    Text {
        objectName: "stickerCount"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        visible: slot.giftable
        text: "×" + slot.count
        color: Theme.ink
        font.pixelSize: 15
        font.bold: true
        font.family: Theme.fontFamily
    }

    AbstractButton {
        id: gift

        objectName: "giftButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        width: 36
        height: 36
        visible: slot.giftable
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        Accessible.name: qsTr("Give")

        // A screen reader's Press acts as a tap.
        function accessiblePressAction() {
            if (gift.enabled)
                gift.clicked();
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Give")
        onClicked: slot.giftTapped()

        contentItem: EmojiArt {
            emoji: "🎁"
            size: 24
        }

        background: Rectangle {
            radius: 18
            color: gift.down ? Theme.fade(Theme.sun, 0.6) : "transparent"
        }
    }
}
