// The big berry-pink button of the family screens ("Let's play!", "Save"): full width,
// 22-point semi-bold white label, radius 24.
import QtQuick
import QtQuick.Controls.Basic

Button {
    id: control

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 28
    rightPadding: 28
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    font.pixelSize: 22
    font.weight: Font.DemiBold
    Accessible.name: text
    Accessible.role: Accessible.Button

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? "#FFFFFF" : Qt.rgba(0x3B / 255, 0x3A / 255, 0x36 / 255, 0.5)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 24
        color: !control.enabled ? Qt.rgba(0x3B / 255, 0x3A / 255, 0x36 / 255, 0.12) : control.down ? Qt.darker("#EE4F78", 1.15) : control.hovered ? Qt.lighter("#EE4F78", 1.06) : "#EE4F78"

        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }
    }
}
