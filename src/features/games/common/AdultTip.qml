// A tip for the grown-up who plays along: a cream card with a blue bar on its left edge.
import QtQuick
import QtQuick.Layouts
import Lunaroo

Rectangle {
    id: tip

    property string text

    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: Theme.cream
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: heading.text + ". " + tip.text

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        anchors.leftMargin: 10
        width: 6
        radius: 3
        color: Theme.sky
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 30
        anchors.rightMargin: 20
        spacing: 6

        Text {
            id: heading

            Layout.fillWidth: true
            text: qsTr("For whoever plays along")
            color: Theme.ink
            font.pixelSize: 18
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "adultTipText"
            Layout.fillWidth: true
            text: tip.text
            color: Theme.ink
            font.pixelSize: 18
            wrapMode: Text.Wrap
        }
    }
}
