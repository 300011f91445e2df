// Choice chips in a wrapping row, 8 points apart, the current one selected (the roles).
// Each chip is named prefix + key.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Flow {
    id: chips

    // [{ key, label }] in display order.
    property var options: []
    property string current
    property string prefix

    signal chosen(string key)

    spacing: 8

    Repeater {
        model: chips.options
        onItemAdded: (index, item) => {
            item.isCurrent = Qt.binding(() => item.modelData.key === chips.current);
            item.objectName = Qt.binding(() => chips.prefix + item.modelData.key);
            item.clicked.connect(() => chips.chosen(item.modelData.key));
        }

        delegate: AbstractButton {
            id: chip

            required property var modelData
            property bool isCurrent: false

            implicitHeight: 48
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            leftPadding: 18
            rightPadding: 18
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            // Checkable, so a screen reader says which is chosen; the choice itself comes from
            // `isCurrent`, never from the tap.
            checkable: true
            checked: chip.isCurrent
            Accessible.name: modelData.label
            onToggled: chip.checked = Qt.binding(() => chip.isCurrent)

            // A screen reader's Press or Toggle chooses, as a tap does.
            function accessiblePressAction() {
                chip.clicked();
            }

            function accessibleToggleAction() {
                chip.clicked();
            }

            background: Rectangle {
                radius: 24
                color: chip.isCurrent ? Theme.sun : chip.down ? Theme.fade(Theme.ink, 0.12) : Theme.white
                border.width: chip.isCurrent ? 0 : 2
                border.color: Theme.fade(Theme.ink, 0.25)

                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }
            }

            contentItem: Text {
                // The button itself carries the name.
                Accessible.ignored: true

                text: (chip.isCurrent ? "✓ " : "") + chip.modelData.label
                color: Theme.ink
                font.pixelSize: 18
                font.weight: chip.isCurrent ? Font.Bold : Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
