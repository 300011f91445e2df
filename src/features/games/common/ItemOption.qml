// One answer a child can pick in a game: the item's picture, its word when words are shown, the
// digit that chooses it from the keyboard, and a sideways shake while it is marked wrong.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: option

    // The item as a map with `id`, `emoji`, `image` and `word`.
    property var item: ({})
    property bool showWords: false
    // 1-based position for the key badge; 0 for none.
    property int keyNumber: 0
    property real side: 104
    property real pictureSize: 52
    property color fill: Theme.sun
    // True while the game marks this option wrong: it shakes out, and back when cleared.
    property bool wrong: false

    implicitWidth: side
    implicitHeight: side
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: (item.word ?? "") !== "" ? item.word : (item.id ?? "")

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (option.enabled)
            option.clicked();
    }

    transform: Shake {
        active: option.wrong
    }

    background: Rectangle {
        radius: 18
        color: option.down ? Qt.darker(option.fill, 1.08) : option.fill
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 4

            ItemFace {
                anchors.horizontalCenter: parent.horizontalCenter
                item: option.item
                size: option.pictureSize
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: option.showWords
                text: option.item.word ?? ""
                color: Theme.ink
                font.pixelSize: 16
                font.family: Theme.fontFamily
            }
        }

        Item {
            anchors.fill: parent
            visible: option.keyNumber > 0

            KeyBadge {
                anchors.top: parent.top
                anchors.right: parent.right
                label: String(option.keyNumber)
            }
        }
    }
}
