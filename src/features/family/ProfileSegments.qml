// A row of parts of which exactly one is chosen (age band, how we cheer). Each part is named
// prefix + key.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Rectangle {
    id: selector

    // [{ key, label }] in display order.
    property var options: []
    property string current
    property string prefix
    // One Tab stop, the chosen part; the arrow keys move the choice.
    readonly property bool arrowGroup: true

    signal chosen(string key)

    implicitHeight: 56
    radius: 28
    color: Theme.white
    border.width: 2
    border.color: Theme.fade(Theme.ink, 0.25)

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        Repeater {
            model: selector.options
            onItemAdded: (index, item) => {
                item.isCurrent = Qt.binding(() => item.modelData.key === selector.current);
                item.objectName = Qt.binding(() => selector.prefix + item.modelData.key);
                item.clicked.connect(() => selector.chosen(item.modelData.key));
            }

            delegate: AbstractButton {
                id: part

                required property var modelData
                property bool isCurrent: false

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                hoverEnabled: true
                focusPolicy: part.isCurrent ? Qt.TabFocus : Qt.NoFocus
                // Checkable, so a screen reader says which is chosen; the choice itself comes from
                // `isCurrent`, never from the tap.
                checkable: true
                checked: part.isCurrent
                Accessible.name: modelData.label
                onToggled: part.checked = Qt.binding(() => part.isCurrent)

                // A screen reader's Press or Toggle chooses, as a tap does.
                function accessiblePressAction() {
                    part.clicked();
                }

                function accessibleToggleAction() {
                    part.clicked();
                }

                background: Rectangle {
                    radius: 24
                    color: part.isCurrent ? Theme.sun : part.down ? Theme.fade(Theme.ink, 0.12) : part.hovered ? Theme.fade(Theme.ink, 0.06) : "transparent"

                    Behavior on color {
                        ColorAnimation {
                            duration: 200
                        }
                    }
                }

                contentItem: Text {
                    // The button itself carries the name.
                    Accessible.ignored: true

                    text: (part.isCurrent ? "✓ " : "") + part.modelData.label
                    color: Theme.ink
                    font.pixelSize: 18
                    font.weight: part.isCurrent ? Font.Bold : Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
