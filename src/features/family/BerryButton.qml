// The big berry-pink button of the family screens ("Let's play!", "Save"): full width,
// 22-point semi-bold white label, radius 24.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Button {
    id: control

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 28
    rightPadding: 28
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    font.pixelSize: 22
    font.weight: Font.DemiBold
    Accessible.name: text
    Accessible.role: Accessible.Button

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (control.enabled)
            control.clicked();
    }

    contentItem: Text {
        // The button itself carries the name.
        Accessible.ignored: true

        text: control.text
        font: control.font
        color: control.enabled ? Theme.white : Theme.fade(Theme.ink, 0.5)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 24
        color: !control.enabled ? Theme.fade(Theme.ink, 0.12) : control.down ? Qt.darker(Theme.berry, 1.15) : control.hovered ? Qt.lighter(Theme.berry, 1.06) : Theme.berry

        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }
    }
}
