// Shown for a path that matches no screen; its only action returns home.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Page {
    id: page

    property var routeEntry: ({})

    objectName: "routerErrorPage"
    background: Rectangle {
        color: Theme.background
    }

    header: TitleBar {
        title: qsTr("Oops!")
        showBack: false
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        spacing: 24

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "🧭"
            font.pixelSize: 72
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This page does not exist.")
            color: Theme.onSurface
            font.pixelSize: Theme.bodyLargeSize
        }

        FilledButton {
            Layout.alignment: Qt.AlignHCenter
            objectName: "routerErrorHomeButton"
            text: qsTr("Back home")
            onClicked: App.router.go("/")
        }
    }
}
