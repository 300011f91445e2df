// The cream card of the profile editor: the name, the avatar, and either the child's age band
// and how we cheer or the grown-up's role.
import QtQuick
import QtQuick.Layouts
import Lunaroo

Rectangle {
    id: card

    required property ProfileEditor editor
    readonly property Item nameInput: nameField

    implicitHeight: fields.implicitHeight + 48
    radius: 24
    color: Theme.cream

    ColumnLayout {
        id: fields

        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        ProfileTextField {
            id: nameField

            objectName: "nameField"
            Layout.fillWidth: true
            label: qsTr("Name")
            text: card.editor.name
            invalid: card.editor.nameMissing
            Accessible.description: card.editor.nameMissing ? nameError.text : ""
            onTextEdited: card.editor.name = text
        }

        Text {
            id: nameError

            objectName: "nameError"
            Layout.fillWidth: true
            visible: card.editor.nameMissing
            text: qsTr("Write a name")
            color: Theme.berry
            font.pixelSize: 18
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        ProfileHeading {
            Layout.topMargin: 8
            text: "Avatar"
        }

        AvatarPicker {
            // As many whole tiles as fit in a row, the rows centred in the card.
            readonly property int perRow: Math.max(1, Math.floor((fields.width + spacing) / (64 + spacing)))

            objectName: "avatarPicker"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: perRow * (64 + spacing) - spacing
            avatars: card.editor.avatars
            chosen: card.editor.avatar
            onPicked: avatar => card.editor.avatar = avatar
        }

        // A child's two choices: one above the other, or side by side on a wide card.
        GridLayout {
            objectName: "childChoices"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: card.editor.editsChild
            flow: GridLayout.TopToBottom
            rows: fields.width >= 820 ? 2 : 4
            columnSpacing: 24
            rowSpacing: 12

            ProfileHeading {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Age band")
            }

            ProfileSegments {
                objectName: "ageBandChoice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                prefix: "ageBand_"
                current: card.editor.ageBand
                options: [
                    { "key": "a23", "label": qsTr("2-3 years") },
                    { "key": "a45", "label": qsTr("4-5 years") },
                    { "key": "a67", "label": qsTr("6-7 years") }
                ]
                onChosen: key => card.editor.ageBand = key
            }

            ProfileHeading {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.topMargin: fields.width >= 820 ? 0 : 8
                text: qsTr("How shall we cheer you")
            }

            ProfileSegments {
                objectName: "genderChoice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                prefix: "gender_"
                current: card.editor.gender
                options: [
                    //: How the child is cheered: the feminine form of "you made it".
                    { "key": "female", "label": qsTr("She") },
                    //: The masculine form of "you made it".
                    { "key": "male", "label": qsTr("He") },
                    //: A form of "you made it" without grammatical gender.
                    { "key": "neutral", "label": qsTr("They") }
                ]
                onChosen: key => card.editor.gender = key
            }
        }

        ProfileHeading {
            Layout.topMargin: 8
            visible: !card.editor.editsChild
            text: qsTr("Role")
        }

        ProfileChoiceChips {
            objectName: "roleChips"
            Layout.fillWidth: true
            visible: !card.editor.editsChild
            prefix: "role_"
            current: card.editor.role
            options: [
                { "key": "mom", "label": qsTr("Mum") },
                { "key": "dad", "label": qsTr("Dad") },
                { "key": "grandma", "label": qsTr("Grandma") },
                { "key": "grandpa", "label": qsTr("Grandpa") },
                { "key": "aunt", "label": qsTr("Auntie") },
                { "key": "uncle", "label": qsTr("Uncle") },
                { "key": "other", "label": qsTr("Other") }
            ]
            onChosen: key => card.editor.role = key
        }

        ProfileTextField {
            objectName: "roleCustomField"
            Layout.fillWidth: true
            visible: !card.editor.editsChild && card.editor.role === "other"
            label: qsTr("What you are called")
            text: card.editor.roleCustom
            onTextEdited: card.editor.roleCustom = text
        }
    }
}
