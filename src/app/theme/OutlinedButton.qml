// The outlined button of the theme: at least 64×64, 20-point semi-bold label, radius 24.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Button {
    id: control

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 28
    rightPadding: 28
    font.pixelSize: 20
    font.weight: Font.DemiBold
    Accessible.name: text
    Accessible.role: Accessible.Button

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (control.enabled)
            control.clicked();
    }

    contentItem: Label {
        // The button itself carries the name.
        Accessible.ignored: true

        text: control.text
        font: control.font
        color: control.enabled ? Theme.primary : Theme.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 24
        color: control.down ? Theme.primaryContainer : control.hovered ? Theme.fade(Theme.primary, 0.08) : "transparent"
        border.width: 2
        border.color: control.enabled ? Theme.outline : Theme.surfaceVariant
    }
}
