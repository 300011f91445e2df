// A drop-down list of the grown-ups' pages: a white field with an outline; each choice is
// named choicePrefix + its value, for the tests.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

ComboBox {
    id: box

    property string choicePrefix

    implicitHeight: 48
    font.pixelSize: Theme.bodySize
    Accessible.role: Accessible.ComboBox
    // The toolkit gives a combo box no action: a screen reader's Press opens the list, whose
    // choices answer Press in turn.
    Accessible.onPressAction: box.popup.open()
    // The value, read after the name.
    Accessible.description: box.displayText

    background: Rectangle {
        radius: 10
        color: box.down ? Theme.fade(Theme.ink, 0.06) : Theme.white
        border.width: box.visualFocus ? 2 : 1
        border.color: box.visualFocus ? Theme.primary : Theme.outline
    }

    contentItem: Label {
        // The button itself carries the name.
        Accessible.ignored: true

        leftPadding: 12
        rightPadding: box.indicator.width
        text: box.displayText
        font: box.font
        color: Theme.onSurface
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Label {
        x: box.width - width - 12
        y: (box.height - height) / 2
        text: "▾"
        color: Theme.onSurfaceVariant
        font.pixelSize: 20
    }

    // A radio button to a screen reader: each choice says whether it is the chosen one, and
    // answers Press as a tap does. The choice itself comes from the box, never from the tap.
    delegate: RadioDelegate {
        id: choice

        required property var modelData
        required property int index

        objectName: box.choicePrefix + (box.valueRole !== "" ? modelData[box.valueRole] : index)
        width: box.width
        text: box.textRole !== "" ? modelData[box.textRole] : modelData
        font: box.font
        highlighted: box.highlightedIndex === index
        checked: choice.index === box.currentIndex
        onToggled: choice.checked = Qt.binding(() => choice.index === box.currentIndex)
        indicator: null
        Accessible.name: text

        function accessiblePressAction() {
            choice.clicked();
        }
        function accessibleToggleAction() {
            choice.clicked();
        }

        // The theme's colours: the toolkit's white on light grey is unreadable.
        contentItem: Label {
            // The button itself carries the name.
            Accessible.ignored: true

            text: choice.text
            font.pixelSize: box.font.pixelSize
            font.weight: choice.index === box.currentIndex ? Font.DemiBold : Font.Normal
            color: choice.highlighted ? Theme.onSecondaryContainer : Theme.onSurface
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: choice.down ? Qt.darker(Theme.secondaryContainer, 1.08) : choice.highlighted ? Theme.secondaryContainer : Theme.white
        }
    }
}
