// One item's picture: the parents' photo for a custom item, otherwise its emoji artwork.
import QtQuick
import Lunaroo

Item {
    id: face

    property string emoji
    property real size: 44
    // Hook for custom items: the photo of the item's media, once the custom theme service
    // provides it (and bumps it on every edit); empty or undecodable shows the emoji.
    property url photoSource

    implicitWidth: photo.ready ? size : art.implicitWidth
    implicitHeight: photo.ready ? size : art.implicitHeight
    Accessible.ignored: true

    EmojiArt {
        id: art

        anchors.centerIn: parent
        visible: !photo.ready
        emoji: face.emoji
        size: face.size
    }

    RoundedPhoto {
        id: photo

        anchors.centerIn: parent
        width: face.size
        height: face.size
        radius: 0.18 * face.size
        visible: ready
        source: face.photoSource
    }
}
