// The plain top bar of a grown-ups' page: the back arrow, the title and actions at the right.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

ToolBar {
    id: bar

    property string title
    // Controls at the right (IconButton).
    property alias actions: actionRow.data

    implicitHeight: 64
    background: Rectangle {
        color: Theme.surface

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.fade(Theme.ink, 0.12)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        IconButton {
            objectName: "backButton"
            glyph: "←"
            plainGlyph: true
            tip: qsTr("Back")
            onClicked: App.router.pop()
        }

        Label {
            objectName: "titleLabel"
            Layout.fillWidth: true
            text: bar.title
            elide: Text.ElideRight
            color: Theme.onSurface
            font.pixelSize: 24
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Row {
            id: actionRow

            spacing: 4
        }
    }
}
