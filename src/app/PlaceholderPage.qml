// A screen that is not built yet: its path as the title and a way back.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Page {
    id: page

    property var routeEntry: ({})

    objectName: "placeholderPage"
    background: Rectangle {
        color: Theme.background
    }

    header: TitleBar {
        title: page.routeEntry.location ?? ""
        showBack: App.router.depth > 1
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 24

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "🚧"
            font.pixelSize: 72
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("This screen is on its way.")
            color: Theme.onSurface
            font.pixelSize: Theme.bodyLargeSize
        }

        OutlinedButton {
            Layout.alignment: Qt.AlignHCenter
            objectName: "placeholderHomeButton"
            visible: (page.routeEntry.location ?? "/") !== "/"
            text: qsTr("Home")
            onClicked: App.router.go("/")
        }
    }
}
