// The large picture tile that opens a game or plays a sound: emoji, label, an optional second
// line and key label, on a rounded card in the tile colour.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AbstractButton {
    id: tile

    property string emoji
    property string label
    property string secondLine
    property color tileColor: Theme.cream
    property string keyLabel

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(110, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: label

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (tile.enabled)
            tile.clicked();
    }

    background: Item {
        // Read by the focus ring, which follows the card's corners.
        readonly property real radius: 24

        // Elevation 2: a soft shadow just below the card.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            radius: 24
            color: Qt.rgba(0, 0, 0, 0.10)
        }

        Rectangle {
            anchors.fill: parent
            radius: 24
            color: tile.tileColor

            Behavior on color {
                ColorAnimation {
                    duration: 200
                }
            }
        }

        // The ink: the whole card lights up under the finger and fades when it lifts.
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: "white"
            opacity: tile.down ? 0.28 : tile.hovered ? 0.10 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: tile.down ? 60 : 300
                }
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Item {
            Layout.fillHeight: true
        }

        EmojiArt {
            Layout.alignment: Qt.AlignHCenter
            emoji: tile.emoji
            size: 44
        }

        Item {
            implicitHeight: 6
        }

        Text {
            Layout.fillWidth: true
            text: tile.label
            color: Theme.ink
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Text {
            Layout.fillWidth: true
            visible: tile.secondLine !== ""
            text: tile.secondLine
            color: Theme.ink
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item {
            visible: tile.keyLabel !== ""
            implicitHeight: 4
        }

        KeyBadge {
            objectName: "tileKeyBadge"
            Layout.alignment: Qt.AlignHCenter
            visible: tile.keyLabel !== "" && windowWidth >= 700
            label: tile.keyLabel
        }

        Item {
            Layout.fillHeight: true
        }
    }

    scale: down ? 0.97 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
}
