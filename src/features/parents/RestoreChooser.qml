// "Restore a copy": the automatic copies, newest first, then a file of the parent's choice.
// Choosing one gives chosen(path); the page checks it and asks before anything changes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Lunaroo

Dialog {
    id: dialog

    // {path, title}, newest first.
    property var copies: []
    property url folder

    signal chosen(string path)

    function choose(path: string) {
        dialog.close();
        dialog.chosen(path);
    }

    objectName: "restoreChooser"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(600, parent ? parent.width - 32 : 600)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 8
    title: qsTr("Restore a copy")
    // The focus goes to the first choice, where a screen reader starts reading, not to the
    // dialog as a whole.
    function named(item: Item, name: string): Item {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = dialog.named(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    onOpened: {
        const first = dialog.named(dialog.contentItem, "automaticCopy_0") ?? dialog.named(dialog.contentItem, "chooseCopyFileButton");
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason);
    }

    background: Rectangle {
        radius: 24
        color: Theme.cream
    }

    header: Label {
        text: dialog.title
        padding: 24
        bottomPadding: 8
        color: Theme.ink
        font.pixelSize: 24
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    contentItem: ColumnLayout {
        spacing: 12

        ListView {
            objectName: "automaticCopiesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            clip: true
            visible: count > 0
            model: dialog.copies

            delegate: ListRow {
                required property var modelData
                required property int index

                width: ListView.view.width
                objectName: "automaticCopy_" + index
                emoji: "🗂️"
                title: modelData.title
                clickable: true
                onClicked: dialog.choose(modelData.path)
            }
        }

        Label {
            Layout.fillWidth: true
            visible: dialog.copies.length === 0
            text: qsTr("No automatic copy yet: Lunaroo makes one each day it is opened.")
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.bodySize
        }

        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 12

            FilledButton {
                objectName: "chooseCopyFileButton"
                text: qsTr("Choose a file…")
                onClicked: {
                    fileDialog.open();
                    FileDialogs.growFallback(dialog.contentItem);
                }
            }

            OutlinedButton {
                objectName: "restoreChooserCancel"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
        }
    }

    FileDialog {
        id: fileDialog

        title: qsTr("Choose a copy")
        modality: Qt.WindowModal
        currentFolder: dialog.folder
        nameFilters: [qsTr("Lunaroo copies (*.lunaroo)")]
        onAccepted: dialog.choose(String(selectedFile))
    }
}
