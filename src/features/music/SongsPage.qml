// The song list: a tile per built-in song; a tile opens the song player for that song.
import QtQuick
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    readonly property SongList songs: SongList {}

    objectName: "songsPage"
    title: qsTr("Learn the songs")
    showBack: true
    background: "sunset"

    MenuGrid {
        objectName: "songsGrid"
        anchors.fill: parent
        wideColumns: 3
        tiles: page.songs.tiles
    }
}
