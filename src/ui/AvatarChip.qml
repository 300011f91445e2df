// A person: avatar emoji above the name, yellow when selected, with a pink ring when
// highlighted. Announced as a button only when it does something on a tap; a choice that stays
// chosen says whether it is (a radio button among exclusive ones, else a check box).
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
    // A tap chooses it and it stays chosen (a theme, who plays), rather than doing something.
    property bool choice: false
    // One of a group of which one is chosen (the child who plays, a theme).
    property bool exclusive: false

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
    Accessible.role: !tappable ? Accessible.StaticText : !choice ? Accessible.Button : exclusive ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: name
    Accessible.checkable: tappable
    Accessible.checked: selected
    function accessiblePressAction() {
        if (chip.tappable)
            chip.tapped();
    }
    function accessibleToggleAction() {
        chip.accessiblePressAction();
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
