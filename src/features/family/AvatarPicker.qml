// The avatars on offer as 64-point tiles that wrap, 8 points apart; the chosen one sits on a
// yellow rounded background.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Flow {
    id: picker

    property var avatars: []
    property string chosen

    signal picked(string avatar)

    spacing: 8

    Repeater {
        model: picker.avatars
        onItemAdded: (index, item) => {
            item.chosen = Qt.binding(() => item.modelData === picker.chosen);
            item.clicked.connect(() => picker.picked(item.modelData));
        }

        delegate: AbstractButton {
            id: tile

            required property int index
            required property string modelData
            property bool chosen: false

            objectName: "avatarTile_" + index
            width: 64
            height: 64
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: modelData
            Accessible.selectable: true
            Accessible.selected: chosen

            background: Rectangle {
                radius: 16
                color: tile.chosen ? Theme.sun : tile.down ? Theme.fade(Theme.ink, 0.12) : tile.hovered ? Theme.fade(Theme.ink, 0.06) : "transparent"

                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }
            }

            contentItem: Item {
                EmojiArt {
                    anchors.centerIn: parent
                    emoji: tile.modelData
                    size: 34
                }
            }
        }
    }
}
