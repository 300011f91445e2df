// One picture in the where-is scene: a round disc (glowing yellow when it is the hinted
// target), the picture, its target-language word when words are shown, and its digit key.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: option

    // The item as a map with `id`, `emoji`, `image`, `word` (Italian) and `targetWord`.
    property var item: ({})
    property bool showWords: false
    property bool glowing: false
    property bool found: false
    property bool wrong: false
    // 1-based position for the key badge; 0 for none.
    property int keyNumber: 0

    focusPolicy: Qt.TabFocus
    scale: found ? 1.1 : 1
    Accessible.role: Accessible.Button
    Accessible.name: (item.word ?? "") !== "" ? item.word : (item.id ?? "")

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (option.enabled)
            option.clicked();
    }

    Behavior on scale {
        NumberAnimation {
            duration: 300
        }
    }

    transform: Shake {
        active: option.wrong
    }

    background: Item {
        Glow {
            anchors.fill: parent
            radius: width / 2
            color: Theme.sun
            blur: 30
            spread: 6
            strength: 0.8
            opacity: option.glowing ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 300
                }
            }
        }

        // A soft shadow four points below.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.12)
            visible: !option.glowing
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.fade(Theme.white, option.glowing ? 0.85 : 0.35)

            Behavior on color {
                ColorAnimation {
                    duration: 300
                }
            }
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 2
            scale: Math.min(1, (option.width - 20) / Math.max(1, implicitWidth), (option.height - 20) / Math.max(1, implicitHeight))

            ItemFace {
                anchors.horizontalCenter: parent.horizontalCenter
                item: option.item
                size: 64
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: option.showWords
                text: option.item.targetWord ?? ""
                color: Theme.ink
                font.pixelSize: 16
                font.family: Theme.fontFamily
            }

            KeyBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: option.keyNumber > 0
                label: String(option.keyNumber)
            }
        }
    }
}
