// A text field whose label sits inside it while it is empty and moves up, small, once there
// is text, so the field stays labelled.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

TextField {
    id: field

    property string label
    // Drawn in berry until the text is put right.
    property bool invalid: false
    readonly property bool raised: text.length > 0 || activeFocus

    implicitHeight: 72
    topPadding: 30
    bottomPadding: 10
    leftPadding: 18
    rightPadding: 18
    font.pixelSize: 22
    color: Theme.ink
    selectionColor: Theme.sun
    selectedTextColor: Theme.ink
    placeholderText: ""
    Accessible.name: label
    Accessible.role: Accessible.EditableText

    background: Rectangle {
        radius: 16
        color: Theme.white
        border.width: field.activeFocus || field.invalid ? 3 : 2
        border.color: field.activeFocus || field.invalid ? Theme.berry : Theme.fade(Theme.ink, 0.25)

        Text {
            x: field.leftPadding
            y: field.raised ? 8 : (parent.height - height) / 2
            text: field.label
            color: field.raised ? Theme.berry : Theme.fade(Theme.ink, 0.6)
            font.pixelSize: field.raised ? 14 : 22
            font.weight: field.raised ? Font.DemiBold : Font.Normal

            Behavior on y {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
}
