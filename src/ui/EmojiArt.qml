// One emoji drawn as its shipped artwork in a 1.18 × size square, or as ink text when there
// is no artwork or it cannot be loaded.
import QtQuick
import Lunaroo

Item {
    id: art

    property string emoji
    property real size: 44
    readonly property url source: EmojiArtPaths.emojiArtUrl(emoji)
    readonly property bool showsArtwork: image.status === Image.Ready

    implicitWidth: showsArtwork ? 1.18 * size : Math.max(fallback.implicitWidth, 1.18 * size)
    implicitHeight: showsArtwork ? 1.18 * size : Math.max(fallback.implicitHeight, 1.18 * size)
    Accessible.ignored: true

    Image {
        id: image

        anchors.centerIn: parent
        width: 1.18 * art.size
        height: width
        source: art.source
        sourceSize.width: Math.ceil(width * 1.5)
        sourceSize.height: Math.ceil(width * 1.5)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: false
        visible: art.showsArtwork
    }

    Text {
        id: fallback

        anchors.centerIn: parent
        visible: !art.showsArtwork
        text: art.emoji
        color: Theme.ink
        font.pixelSize: Math.max(1, art.size)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
