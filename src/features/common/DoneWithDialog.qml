// Asks which grown-up did a mission with the child, on the missions page and in the adventure:
// one chip per grown-up. A tap on a chip gives chosen(missionId, adultId); Escape or a tap
// outside gives nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Lunaroo

Dialog {
    id: dialog

    // {id, name, avatar} in family order.
    property var adults: []

    // The keys go to the dialog while it is open (Escape, Tab, Enter).
    focus: true
    property string missionId

    signal chosen(string missionId, string adultId)

    function ask(id: string) {
        dialog.missionId = id;
        dialog.open();
    }

    // Chosen before closed, so that a page that acts on closing knows a grown-up was picked.
    function pick(adultId: string) {
        dialog.chosen(dialog.missionId, adultId);
        dialog.close();
    }

    objectName: "doneWithDialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 8
    title: qsTr("Done with")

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

    contentItem: Flow {
        spacing: 8

        Repeater {
            model: dialog.adults

            delegate: AvatarChip {
                required property var modelData

                objectName: "doneWithAdult_" + modelData.id
                avatar: modelData.avatar
                name: modelData.name
                tappable: true
                onTapped: dialog.pick(modelData.id)
            }
        }
    }
}
