// A flat title bar with the title centred and an optional back button.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

ToolBar {
    id: bar

    property string title
    property bool showBack: false

    implicitHeight: 72
    background: Rectangle {
        color: "transparent"
    }

    ToolButton {
        id: back

        objectName: "backButton"
        visible: bar.showBack
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        text: "←"
        font.pixelSize: 30
        background: Rectangle {
            radius: width / 2
            color: back.down ? Qt.darker(Theme.secondaryContainer, 1.1) : Theme.secondaryContainer
        }
        contentItem: Label {
            // The button itself carries the name.
            Accessible.ignored: true

            text: back.text
            font: back.font
            color: Theme.onSecondaryContainer
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Accessible.name: qsTr("Back")
        Accessible.role: Accessible.Button

        // A screen reader's Press acts as a tap.
        function accessiblePressAction() {
            if (back.enabled)
                back.clicked();
        }
        onClicked: App.router.pop()
    }

    Label {
        objectName: "titleLabel"
        anchors.centerIn: parent
        width: parent.width - 2 * 80
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        color: Theme.onSurface
        font.pixelSize: 28
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }
}
