// A continuous slider from 0 to 1 in the theme's colours.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Slider {
    id: control

    from: 0
    to: 1
    // The keyboard's step; the handle itself moves freely.
    stepSize: 0.1
    implicitHeight: 48
    Accessible.role: Accessible.Slider
    // The range as a screen reader reads it.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    // The value last told by `moved`: a screen reader sets the value itself, without a move,
    // and that counts as one. The pointer and the keyboard tell their own.
    property real told: NaN

    function tellExternalChange() {
        if (control.pressed || Math.abs(control.value - control.told) < 1e-6)
            return;
        control.told = control.value;
        control.moved();
    }

    onMoved: control.told = control.value
    onValueChanged: if (!isNaN(control.told))
        externalChange.restart()
    Component.onCompleted: control.told = control.value

    // After the event that changed the value, once a pointer or key has told its own move.
    Timer {
        id: externalChange

        interval: 0
        onTriggered: control.tellExternalChange()
    }

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 6
        radius: 3
        color: Theme.surfaceVariant

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: Theme.primary
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 24
        height: 24
        radius: 12
        color: control.pressed ? Qt.darker(Theme.primary, 1.15) : Theme.primary
        border.width: control.visualFocus ? 3 : 0
        border.color: Theme.onSurface
    }
}
