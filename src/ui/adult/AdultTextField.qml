// A text field of the grown-ups' pages with its label above it.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

ColumnLayout {
    id: field

    property string label
    property alias text: input.text
    property alias input: input
    // objectName of the text input itself, for the tests.
    property alias inputName: input.objectName

    signal accepted
    signal edited

    Layout.fillWidth: true
    spacing: 4

    Label {
        Layout.fillWidth: true
        text: field.label
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.bodySize - 2
        elide: Text.ElideRight
    }

    TextField {
        id: input

        Layout.fillWidth: true
        implicitHeight: 48
        font.pixelSize: Theme.bodySize
        color: Theme.onSurface
        selectByMouse: true
        Accessible.name: field.label
        Accessible.role: Accessible.EditableText
        onAccepted: field.accepted()
        onTextEdited: field.edited()

        background: Rectangle {
            radius: 10
            color: Theme.white
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.primary : Theme.outline
        }
    }
}
