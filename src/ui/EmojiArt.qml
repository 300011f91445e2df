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
    // The size the artwork is decoded at: a few steps up to its own 256 pixels. Each size is an
    // entry of its own in the toolkit's picture cache, and sizes that follow the layout (cards
    // fitted to the window) would make a new picture and texture for every size played.
    readonly property int decodeSize: {
        const wanted = Math.ceil(1.18 * art.size * 1.5);
        let step = 32;
        while (step < wanted && step < 256)
            step *= 2;
        return step;
    }

    implicitWidth: showsArtwork ? 1.18 * size : Math.max(fallback.implicitWidth, 1.18 * size)
    implicitHeight: showsArtwork ? 1.18 * size : Math.max(fallback.implicitHeight, 1.18 * size)
    Accessible.ignored: true

    Image {
        id: image

        anchors.centerIn: parent
        width: 1.18 * art.size
        height: width
        source: art.source
        sourceSize.width: art.decodeSize
        sourceSize.height: art.decodeSize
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
