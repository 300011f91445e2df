// One follow-me button: its colour, the item's picture and word; lit, it turns 55% of the way
// towards white and glows in its colour.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: button

    // The item as a map with `id`, `emoji`, `image` and `word`.
    property var item: ({})
    property color colour: Theme.berry
    property bool lit: false
    property bool showWords: false

    implicitWidth: 130
    implicitHeight: 130
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: (item.word ?? "") !== "" ? item.word : (item.id ?? "")

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (button.enabled)
            button.clicked();
    }

    background: Item {
        Glow {
            anchors.fill: parent
            radius: 28
            color: button.colour
            opacity: button.lit ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                }
            }
        }

        // A soft shadow just below.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: 28
            color: Qt.rgba(0, 0, 0, 0.12)
        }

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: button.lit ? Qt.tint(button.colour, Qt.rgba(1, 1, 1, 0.55)) : button.colour

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 4

            ItemFace {
                anchors.horizontalCenter: parent.horizontalCenter
                item: button.item
                size: 58
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: button.showWords
                text: button.item.word ?? ""
                color: Theme.ink
                font.pixelSize: 16
                font.family: Theme.fontFamily
            }
        }
    }
}
