// The avatars on offer as 64-point tiles that wrap, 8 points apart; the chosen one sits on a
// yellow rounded background. A radio group: one Tab stop, the arrow keys choose.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Flow {
    id: picker

    property var avatars: []
    property string chosen
    // One Tab stop, the chosen tile; the arrow keys move the choice.
    readonly property bool arrowGroup: true

    signal picked(string avatar)

    spacing: 8

    Repeater {
        model: picker.avatars
        onItemAdded: (index, item) => {
            item.chosen = Qt.binding(() => item.modelData === picker.chosen);
            item.tabStop = Qt.binding(() => item.chosen || (index === 0 && picker.avatars.indexOf(picker.chosen) < 0));
            item.clicked.connect(() => picker.picked(item.modelData));
        }

        delegate: AbstractButton {
            id: tile

            required property int index
            required property string modelData
            property bool chosen: false
            // The chosen tile, else the first when the choice is not on offer.
            property bool tabStop: false

            objectName: "avatarTile_" + index
            width: 64
            height: 64
            hoverEnabled: true
            focusPolicy: tile.tabStop ? Qt.TabFocus : Qt.NoFocus
            // Checkable, so a screen reader says which is chosen; the choice itself comes from
            // `chosen`, never from the tap.
            checkable: true
            checked: tile.chosen
            onToggled: tile.checked = Qt.binding(() => tile.chosen)
            Accessible.name: modelData

            // A screen reader's Press or Toggle chooses, as a tap does.
            function accessiblePressAction() {
                if (tile.enabled)
                    tile.clicked();
            }
            function accessibleToggleAction() {
                tile.accessiblePressAction();
            }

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
