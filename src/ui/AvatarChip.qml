// A person: avatar emoji above the name, yellow when selected, with a pink ring when
// highlighted. Announced as a button only when it does something on a tap.
import QtQuick
import QtQuick.Layouts
import Lunaroo

Rectangle {
    id: chip

    property string avatar: "🧒"
    property string name
    property bool selected: false
    property bool highlighted: false
    // Whether a tap does something (the caller handles tapped()).
    property bool tappable: false

    signal tapped

    implicitWidth: Math.max(96, column.implicitWidth + 28)
    implicitHeight: column.implicitHeight + 24
    radius: 24
    color: selected ? Theme.sun : Theme.cream
    border.width: 4
    border.color: highlighted ? Theme.berry : "transparent"
    scale: tapArea.pressed ? 0.96 : 1
    // Tab stops on it when it does something; Enter and the space bar press it.
    activeFocusOnTab: tappable
    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: name
    Accessible.checkable: tappable
    Accessible.checked: selected
    function accessiblePressAction() {
        if (chip.tappable)
            chip.tapped();
    }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        spacing: 2

        EmojiArt {
            Layout.alignment: Qt.AlignHCenter
            emoji: chip.avatar
            size: 40
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: chip.name
            color: Theme.ink
            font.pixelSize: 18
            font.bold: true
        }
    }

    MouseArea {
        id: tapArea

        anchors.fill: parent
        enabled: chip.tappable
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: chip.tapped()
    }

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    Behavior on border.color {
        ColorAnimation {
            duration: 200
        }
    }

    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }
}
