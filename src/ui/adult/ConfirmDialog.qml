// Asks before something is deleted for good: a title, what goes, "Cancel" and the action.
// Escape, a tap outside and "Cancel" change nothing; the action gives accepted(key).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Lunaroo

Dialog {
    id: dialog

    property string message
    property string actionText: qsTr("Delete")
    // What the question was about, handed back with the answer.
    property string key

    signal confirmed(string key)

    function ask(title: string, message: string, key: string) {
        dialog.title = title;
        dialog.message = message;
        dialog.key = key;
        dialog.open();
    }

    objectName: "confirmDialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, parent ? parent.width - 32 : 560)
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 8

    background: Rectangle {
        radius: 24
        color: Theme.cream
    }

    header: Label {
        text: dialog.title
        padding: 24
        bottomPadding: 8
        wrapMode: Text.Wrap
        color: Theme.ink
        font.pixelSize: 24
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    contentItem: ColumnLayout {
        spacing: 20

        Label {
            objectName: "confirmMessage"
            Layout.fillWidth: true
            text: dialog.message
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: 18
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 12

            FilledButton {
                objectName: "confirmAction"
                text: dialog.actionText
                onClicked: {
                    dialog.close();
                    dialog.confirmed(dialog.key);
                }
            }

            // The safe answer has the keyboard first.
            OutlinedButton {
                objectName: "confirmCancel"
                focus: true
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
        }
    }
}
