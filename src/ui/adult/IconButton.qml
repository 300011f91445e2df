// A round icon button of the grown-ups' pages; its tooltip is also its accessible name.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

ToolButton {
    id: control

    property string glyph
    property string tip
    // A text arrow or sign rather than an emoji picture.
    property bool plainGlyph: false
    property real glyphSize: 22

    implicitWidth: 48
    implicitHeight: 48
    hoverEnabled: true
    // Gone once pressed: the pointer that stays put over a page that moved on keeps hovering.
    property bool tipAllowed: true

    onPressed: tipAllowed = false
    onHoveredChanged: if (!hovered)
        tipAllowed = true
    ToolTip.visible: hovered && tipAllowed && tip !== ""
    ToolTip.text: tip
    ToolTip.delay: 600
    Accessible.name: tip
    Accessible.role: Accessible.Button

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (control.enabled)
            control.clicked();
    }

    contentItem: Item {
        Label {
            anchors.centerIn: parent
            visible: control.plainGlyph
            text: control.glyph
            color: Theme.onSurface
            font.pixelSize: control.glyphSize + 4
            font.weight: Font.DemiBold
        }

        EmojiArt {
            anchors.centerIn: parent
            visible: !control.plainGlyph
            emoji: control.plainGlyph ? "" : control.glyph
            size: control.glyphSize
            opacity: control.enabled ? 1 : 0.4
        }
    }

    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.fade(Theme.ink, 0.16) : control.hovered || control.visualFocus ? Theme.fade(Theme.ink, 0.08) : "transparent"
    }
}
