// The pink call to action of the game screens ("Let's play!", "Again!", "Look!").
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: button

    property int fontSize: 24

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 28
    rightPadding: 28
    topPadding: 10
    bottomPadding: 10
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (button.enabled)
            button.clicked();
    }

    background: Rectangle {
        radius: 24
        color: Theme.berry

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: button.down ? 0.28 : button.hovered ? 0.10 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: button.down ? 60 : 300
                }
            }
        }
    }

    contentItem: Text {
        // The button itself carries the name.
        Accessible.ignored: true

        text: button.text
        color: "white"
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
