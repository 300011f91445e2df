// One row of a grown-ups' list: a picture at the left, a title and an optional subtitle, and
// controls at the right. A row with `clickable` opens something and shows a chevron.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AbstractButton {
    id: row

    property string emoji
    property real emojiSize: 28
    property string title
    property string subtitle
    property bool clickable: false
    property color subtitleColor: Theme.onSurfaceVariant
    // Controls at the right (IconButton, a switch, a combo box).
    default property alias trailing: trailingRow.data

    Layout.fillWidth: true
    implicitHeight: Math.max(64, content.implicitHeight + 16)
    hoverEnabled: clickable
    focusPolicy: clickable ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: subtitle === "" ? title : title + ", " + subtitle
    // A row that only holds controls is no button: its labels and controls stand on their own.
    Accessible.ignored: !clickable

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (row.enabled && row.clickable)
            row.clicked();
    }

    background: Rectangle {
        radius: 12
        color: row.clickable && row.down ? Theme.fade(Theme.ink, 0.1) : row.clickable && (row.hovered || row.visualFocus) ? Theme.fade(Theme.ink, 0.05) : "transparent"
    }

    contentItem: Item {}

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: 16

        EmojiArt {
            visible: row.emoji !== ""
            emoji: row.emoji
            size: row.emojiSize
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 2

            Label {
                Layout.fillWidth: true
                // A clickable row says its title itself.
                Accessible.ignored: row.clickable
                text: row.title
                color: Theme.onSurface
                font.pixelSize: Theme.bodyLargeSize
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }

            Label {
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                Accessible.ignored: row.clickable
                text: row.subtitle
                color: row.subtitleColor
                font.pixelSize: Theme.bodySize - 2
                wrapMode: Text.Wrap
            }
        }

        RowLayout {
            id: trailingRow

            spacing: 4
        }

        Label {
            visible: row.clickable
            text: "›"
            color: Theme.onSurfaceVariant
            font.pixelSize: 32
            Accessible.ignored: true
        }
    }
}
