// One photo of a home-made theme on its card: the picture, its Italian word and its word in the
// language being learned, the chip held down to record the voice, playing it back, removing it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AdultCard {
    id: row

    required property var modelData
    required property int index
    required property CustomThemeEditor editor
    readonly property string itemId: modelData.id
    readonly property bool recording: editor.recordingItemId === itemId

    // The page asks before the photo goes.
    signal removeAsked(string itemId)

    objectName: "photoRow_" + index
    Layout.topMargin: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        RoundedPhoto {
            objectName: "photo_" + row.index
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            Layout.alignment: Qt.AlignTop
            visible: ready
            radius: 12
            // A photo never changes once added: no revision to follow.
            bytes: App.customMedia(row.modelData.mediaId, 0)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            // The fields are read once: what is typed is theirs while the page is open.
            AdultTextField {
                label: qsTr("What is it called")
                inputName: "itWordField_" + row.index
                Component.onCompleted: text = row.editor.wordOf(row.itemId, "it")
                onEdited: row.editor.setItemWord(row.itemId, "it", text)
            }

            AdultTextField {
                label: qsTr("In the language being learned (optional)")
                inputName: "targetWordField_" + row.index
                Component.onCompleted: text = row.editor.wordOf(row.itemId, row.editor.targetCode)
                onEdited: row.editor.setItemWord(row.itemId, row.editor.targetCode, text)
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                // Held down to record; letting go, sliding off or losing the press stores.
                AbstractButton {
                    id: recordChip

                    objectName: "recordChip_" + row.index
                    implicitWidth: implicitContentWidth + 32
                    implicitHeight: 48
                    text: row.recording ? qsTr("I'm listening") : qsTr("Record the voice")
                    Accessible.name: text
                    Accessible.role: Accessible.Button

                    // A screen reader cannot hold: its first Press starts, the next one stores,
                    // and a recording that cannot start says why as a held press does.
                    function accessiblePressAction() {
                        if (!recordChip.enabled)
                            return;
                        if (row.recording)
                            row.editor.stopRecording(row.itemId);
                        else
                            row.editor.record(row.itemId);
                    }

                    onPressed: row.editor.record(row.itemId)
                    onPressedChanged: if (!pressed) row.editor.stopRecording(row.itemId)

                    contentItem: Label {
                        // The button itself carries the name.
                        Accessible.ignored: true

                        text: (row.recording ? "🎤  " : "🎙️  ") + recordChip.text
                        color: row.recording ? Theme.onPrimary : Theme.onSurface
                        font.pixelSize: Theme.bodySize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        radius: 24
                        color: row.recording ? Theme.primary : recordChip.down ? Theme.fade(Theme.ink, 0.1) : Theme.surface
                        border.width: row.recording ? 0 : 1
                        border.color: Theme.outline
                    }
                }

                IconButton {
                    objectName: "playVoiceButton_" + row.index
                    visible: row.modelData.hasVoice
                    glyph: "▶️"
                    tip: qsTr("Voice recorded")
                    onClicked: row.editor.playVoice(row.itemId)
                }

                Item {
                    Layout.fillWidth: true
                }

                IconButton {
                    objectName: "removePhotoButton_" + row.index
                    glyph: "🗑️"
                    tip: qsTr("Remove photo")
                    onClicked: row.removeAsked(row.itemId)
                }
            }
        }
    }
}
