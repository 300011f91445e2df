// The editor of one home-made theme: name, icon, photos with their words and voices, the switch
// into the language games and the memory game that tries it. CustomThemeEditorController holds
// every rule; nothing here is saved by the page itself.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AdultPage {
    id: page

    readonly property CustomThemeEditor editor: CustomThemeEditor {
        shown: page.shown
        openedThemeId: page.routeEntry.params?.themeId ?? ""
        onMessage: text => App.showMessage(text)
        onClosed: App.router.pop()
    }

    objectName: "themeEditorPage"
    title: qsTr("Create a theme")
    scrollName: "themeEditorScroll"

    actions: IconButton {
        objectName: "deleteThemeButton"
        visible: page.editor.exists
        glyph: "🗑️"
        tip: qsTr("Delete theme")
        onClicked: confirmDeletion.ask(qsTr("Delete this theme?"), qsTr("The theme will be deleted with its photos and recorded voices."), "")
    }

    AdultTextField {
        id: nameField

        label: qsTr("Theme name")
        inputName: "themeNameField"
        text: page.editor.name
        onEdited: page.editor.name = text
        onAccepted: page.editor.confirmName()
    }

    Label {
        objectName: "themeNameError"
        Layout.fillWidth: true
        visible: page.editor.nameMissing
        text: qsTr("Write a name")
        color: Theme.primary
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Connections {
        // Asked for a photo without a name: the field, in view, takes the keys.
        function onNameChanged() {
            if (page.editor.nameMissing)
                nameField.input.forceActiveFocus(Qt.TabFocusReason);
        }

        target: page.editor
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.bottomMargin: 8
        text: qsTr("Icon")
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.bodySize - 2
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: page.editor.icons

            delegate: ChoiceChip {
                required property string modelData
                required property int index

                objectName: "iconChip_" + index
                text: modelData
                textSize: 24
                selected: modelData === page.editor.icon
                onClicked: page.editor.chooseIcon(modelData)
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 24
        spacing: 12

        FilledButton {
            objectName: "addPhotoButton"
            text: "🖼️  " + qsTr("Add photo")
            enabled: page.editor.canAddPhoto
            Accessible.name: qsTr("Add photo")
            onClicked: page.editor.addPhoto(CustomThemeEditor.Library)
        }

        OutlinedButton {
            objectName: "takePhotoButton"
            text: "📷  " + qsTr("Take one")
            enabled: page.editor.canAddPhoto
            Accessible.name: qsTr("Take one")
            onClicked: page.editor.addPhoto(CustomThemeEditor.Camera)
        }
    }

    Label {
        objectName: "photoHint"
        Layout.fillWidth: true
        Layout.topMargin: 16
        visible: page.editor.showsHint
        text: qsTr("At least 4 photos are needed for the theme to show up in games")
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    Repeater {
        model: page.editor.items

        delegate: PhotoRow {
            editor: page.editor
            onRemoveAsked: itemId => confirmDeletion.ask(qsTr("Remove this photo?"), qsTr("The photo will be deleted with its words and its recorded voice."), itemId)
        }
    }

    ListRow {
        Layout.topMargin: 16
        visible: page.editor.exists
        title: qsTr("Use for languages")
        subtitle: qsTr("Home photos have no native-speaker pronunciation: turn this on only if you are fine with them entering the language games.")

        AdultSwitch {
            objectName: "useForLanguagesSwitch"
            checked: page.editor.useForLanguages
            Accessible.name: qsTr("Use for languages")
            onToggled: page.editor.setUseForLanguages(checked)
        }
    }

    FilledButton {
        objectName: "tryThemeButton"
        Layout.topMargin: 24
        text: "▶️  " + qsTr("Try the theme")
        enabled: page.editor.canTry
        Accessible.name: qsTr("Try the theme")
        onClicked: App.router.open(page.editor.memoryPage, page.editor.tryConfig)
    }

    // An empty key is the theme itself; any other is one of its photos.
    ConfirmDialog {
        id: confirmDeletion

        objectName: "confirmThemeDeletion"
        onConfirmed: key => key === "" ? page.editor.deleteTheme() : page.editor.deleteItem(key)
    }
}
