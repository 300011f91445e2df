// The filled button of the theme: at least 64×64, 22-point semi-bold label, radius 24.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Button {
    id: control

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 28
    rightPadding: 28
    font.pixelSize: 22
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
        color: control.enabled ? Theme.onPrimary : Theme.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 24
        color: !control.enabled ? Theme.surfaceVariant : control.down ? Qt.darker(Theme.primary, 1.15) : control.hovered ? Qt.lighter(Theme.primary, 1.08) : Theme.primary
    }
}
