// What a second start shows when the copy already open cannot be brought forward: a small
// window that says so, closed by its button, Return or Escape.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Lunaroo

ApplicationWindow {
    id: window

    objectName: "alreadyOpenWindow"
    width: 440
    height: 240
    minimumWidth: 320
    minimumHeight: 200
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + (Screen.height - height) / 2
    visible: true
    title: "Lunaroo"
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Text {
            objectName: "alreadyOpenTitle"
            width: parent.width
            text: qsTr("Lunaroo is already open")
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: 24
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "alreadyOpenText"
            width: parent.width
            //: The copy already open did not come forward when asked.
            text: qsTr("Its window could not be brought forward.")
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        FilledButton {
            objectName: "alreadyOpenOk"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("OK")
            focus: true
            onClicked: window.close()
            Keys.onReturnPressed: window.close()
            Keys.onEnterPressed: window.close()
            Keys.onEscapePressed: window.close()
        }
    }
}
