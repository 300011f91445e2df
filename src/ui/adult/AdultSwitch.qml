// The on/off switch of the grown-ups' pages, in the theme's colours.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Switch {
    id: control

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked

    // A screen reader's Toggle or Press does what a tap does: the change is told, not only made.
    function accessibleToggleAction() {
        if (!control.enabled)
            return;
        control.toggle();
        control.toggled();
    }
    function accessiblePressAction() {
        control.accessibleToggleAction();
    }

    indicator: Rectangle {
        implicitWidth: 56
        implicitHeight: 32
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? Theme.primary : Theme.surfaceVariant
        border.width: control.checked ? 0 : 2
        border.color: Theme.outline

        Rectangle {
            x: control.checked ? parent.width - width - 4 : 4
            y: 4
            width: 24
            height: 24
            radius: 12
            color: control.checked ? Theme.onPrimary : Theme.outline

            Behavior on x {
                enabled: !App.reduceMotion

                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
}
