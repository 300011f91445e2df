// A chip among several of which one is chosen (a play-time limit, an icon).
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: chip

    property bool selected: false
    property real textSize: Theme.bodySize

    implicitWidth: Math.max(48, label.implicitWidth + 32)
    implicitHeight: 48
    hoverEnabled: true
    // Checkable, so a screen reader says which is chosen; the choice itself comes from
    // `selected`, never from the tap.
    checkable: true
    checked: chip.selected
    onToggled: chip.checked = Qt.binding(() => chip.selected)
    Accessible.name: text

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (chip.enabled)
            chip.clicked();
    }

    function accessibleToggleAction() {
        chip.accessiblePressAction();
    }

    contentItem: Item {}

    background: Rectangle {
        radius: 12
        color: chip.selected ? Theme.secondaryContainer : chip.down ? Theme.fade(Theme.ink, 0.1) : chip.hovered || chip.visualFocus ? Theme.fade(Theme.ink, 0.05) : Theme.surface
        border.width: chip.selected ? 2 : 1
        border.color: chip.selected ? Theme.primary : Theme.outline
    }

    Label {
        id: label

        anchors.centerIn: parent
        text: (chip.selected ? "✓ " : "") + chip.text
        color: chip.selected ? Theme.onSecondaryContainer : Theme.onSurface
        font.pixelSize: chip.textSize
        font.weight: chip.selected ? Font.DemiBold : Font.Normal
    }
}
