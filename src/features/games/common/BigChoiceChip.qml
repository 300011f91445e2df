// A large choice: a rounded box with a bold label, yellow when selected and cream otherwise.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: chip

    property bool selected: false

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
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

    background: Rectangle {
        radius: 20
        color: chip.selected ? Theme.sun : Theme.cream

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }

        // The ink: lights up under the finger and fades when it lifts.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.ink
            opacity: chip.down ? 0.14 : chip.hovered ? 0.05 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: chip.down ? 60 : 300
                }
            }
        }
    }

    contentItem: Text {
        // The button itself carries the name.
        Accessible.ignored: true

        text: chip.text
        color: Theme.ink
        font.pixelSize: 24
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
