// A cream speech bubble with a small picture and a line of text; as wide as it needs, wrapping
// long text within maxWidth.
import QtQuick
import Lunaroo

Rectangle {
    id: banner

    property string text
    property string emoji
    property real maxWidth: parent ? parent.width : 600
    readonly property real padding: 16

    implicitWidth: Math.min(maxWidth, picture.implicitWidth + 10 + measure.implicitWidth + 2 * padding)
    implicitHeight: Math.max(picture.implicitHeight, label.implicitHeight) + 2 * 12
    radius: 24
    color: Theme.fade(Theme.cream, 0.92)
    // A live region: a new text changes the name, which screen readers are told about.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: text

    LiveRegion {
        target: banner
        text: banner.text
    }

    EmojiArt {
        id: picture

        anchors.left: parent.left
        anchors.leftMargin: banner.padding
        anchors.verticalCenter: parent.verticalCenter
        emoji: banner.emoji
        size: 32
    }

    Text {
        id: measure

        visible: false
        text: banner.text
        font: label.font
    }

    Text {
        id: label

        anchors.left: picture.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: banner.padding
        anchors.verticalCenter: parent.verticalCenter
        text: banner.text
        color: Theme.ink
        font.pixelSize: 22
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        // The banner itself reads the text.
        Accessible.ignored: true
    }
}
