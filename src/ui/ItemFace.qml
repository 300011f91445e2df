// One item's picture: the parents' photo for a custom item ("custom:{mediaId}" as its image),
// otherwise its emoji artwork. Every edit saved in the custom theme editor bumps the revision,
// which fetches the stored photo of the moment again.
import QtQuick
import Lunaroo

Item {
    id: face

    // The item as a map with `emoji` and `image`; or set the two directly.
    property var item: null
    property string emoji: item ? item.emoji ?? "" : ""
    property string image: item ? item.image ?? "" : ""
    property real size: 44
    // A photo fills at least the square the emoji artwork takes; a card may give it more.
    property real photoSize: 1.18 * size
    // A photo file instead of stored media (previews).
    property url photoSource
    readonly property string mediaId: image.startsWith("custom:") ? image.slice(7) : ""
    readonly property bool showsPhoto: photo.ready

    implicitWidth: photo.ready ? photoSize : art.implicitWidth
    implicitHeight: photo.ready ? photoSize : art.implicitHeight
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
        width: face.photoSize
        height: face.photoSize
        radius: 0.15 * face.photoSize
        visible: ready
        source: face.photoSource
        bytes: face.mediaId !== "" ? App.customMedia(face.mediaId, App.customThemeRevision) : new ArrayBuffer(0)
    }
}
