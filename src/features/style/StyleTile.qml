// A cosmetic tile: its colour, or its picture on cream; a closed one is faded and shows a
// padlock with the stars it needs, and cannot be tapped. The chosen one has a dark outline.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: tile

    property string asset
    property int starsRequired
    property bool available: true
    // A colour tile shows only its fill.
    property bool coloured: false
    property color fill: Theme.cream
    property bool selected: false
    // A ring around the chosen tile that stands out on the page's own background, since the dark
    // outline alone disappears on the night skies.
    property color haloColor: Theme.ink
    readonly property string caption: qsTr("%n stars", "", starsRequired)

    implicitWidth: 72
    implicitHeight: 72
    enabled: available
    opacity: available ? 1 : 0.4
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    // Checkable, so a screen reader says which is chosen; the choice itself comes from
    // `selected`, never from the tap.
    checkable: true
    checked: tile.selected
    onToggled: tile.checked = Qt.binding(() => tile.selected)
    Accessible.name: asset
    Accessible.description: available ? "" : caption

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (tile.enabled)
            tile.clicked();
    }

    function accessibleToggleAction() {
        tile.accessiblePressAction();
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: tile.fill
        }

        // Under the finger the tile lights up.
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "white"
            opacity: tile.down ? 0.28 : tile.hovered ? 0.12 : 0
        }

        Rectangle {
            objectName: "selectedOutline"
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.width: 4
            border.color: Theme.ink
            visible: tile.selected
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -5
            radius: 23
            color: "transparent"
            border.width: 3
            border.color: tile.haloColor
            visible: tile.selected
        }
    }

    contentItem: Item {
        EmojiArt {
            anchors.centerIn: parent
            visible: tile.available && !tile.coloured
            emoji: tile.asset
            size: 34
        }

        Column {
            anchors.centerIn: parent
            visible: !tile.available
            spacing: 0

            EmojiArt {
                anchors.horizontalCenter: parent.horizontalCenter
                emoji: "🔒"
                size: 22
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tile.caption
                color: Theme.ink
                font.pixelSize: 11
                font.bold: true
            }
        }
    }

    scale: down ? 0.94 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
}
