// A picture on the basket's tray: a cream rounded square with the item's face and, when words
// are shown, its target-language word. It shakes when put wrongly, and outside the youngest
// band it can be dragged (the page draws the dragged copy).
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: tray

    property var item: ({})
    property bool showWords: false
    property bool wrong: false
    property bool draggable: false
    property int keyNumber: 0
    readonly property alias dragging: drag.active
    // Where the pointer is while dragging, in the item's own coordinates.
    readonly property point dragPoint: drag.centroid.position

    signal dropped

    implicitWidth: 110
    implicitHeight: 110
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: dragging ? 0.3 : 1
    Accessible.role: Accessible.Button
    // An item without a word is still named, by its id.
    Accessible.name: tray.item.word || tray.item.id || ""

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (tray.enabled)
            tray.clicked();
    }

    transform: Shake {
        active: tray.wrong
    }

    DragHandler {
        id: drag

        target: null
        enabled: tray.draggable
        onActiveChanged: {
            if (!active)
                tray.dropped();
        }
    }

    background: Rectangle {
        radius: 22
        color: Theme.cream
        border.width: 1
        border.color: Theme.fade(Theme.ink, 0.08)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.ink
            opacity: tray.down ? 0.12 : tray.hovered ? 0.04 : 0
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 2

            ItemFace {
                anchors.horizontalCenter: parent.horizontalCenter
                item: tray.item
                size: 56
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, tray.width - 8)
                visible: tray.showWords && text !== ""
                text: tray.item.targetWord ?? ""
                color: Theme.ink
                font.pixelSize: 15
                font.family: Theme.fontFamily
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }

        KeyBadge {
            anchors.right: parent.right
            anchors.top: parent.top
            visible: tray.keyNumber > 0 && windowWidth >= 700
            label: String(tray.keyNumber)
        }
    }
}
