// One stop on the adventure's path: its picture (a tick once done) and label, green when done,
// yellow with a pink ring when it is the current one, cream while still to come. Only the
// current one can be tapped.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AbstractButton {
    id: bubble

    property string emoji
    property string label
    // "done", "current" or "todo".
    property string stage: "todo"
    readonly property bool isCurrent: stage === "current"

    implicitHeight: 88
    enabled: isCurrent
    opacity: stage === "todo" ? 0.8 : 1
    focusPolicy: isCurrent ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.ignored: !isCurrent

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (bubble.enabled)
            bubble.clicked();
    }

    background: Rectangle {
        radius: 24
        color: bubble.stage === "done" ? "#69B259" : bubble.isCurrent ? "#FFD447" : Theme.cream
        border.width: bubble.isCurrent ? 4 : 0
        border.color: Theme.berry

        Behavior on color {
            enabled: !App.reduceMotion

            ColorAnimation {
                duration: 250
            }
        }
    }

    contentItem: RowLayout {
        spacing: 16

        EmojiArt {
            Layout.leftMargin: 16
            emoji: bubble.stage === "done" ? "✅" : bubble.emoji
            size: 40
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: bubble.label
                color: Theme.ink
                font.pixelSize: 20
                font.weight: Font.Bold
                elide: Text.ElideRight
            }

            Label {
                visible: bubble.isCurrent
                text: qsTr("Go!")
                color: Theme.ink
                font.pixelSize: 16
            }
        }
    }
}
