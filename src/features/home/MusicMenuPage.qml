// The music toys, always on the sunset sky.
import QtQuick
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})

    objectName: "musicMenuPage"
    title: qsTr("Let's play music!")
    showBack: true
    background: "sunset"

    MenuGrid {
        objectName: "musicGrid"
        anchors.fill: parent
        wideColumns: 3
        tiles: [
            { "key": "xylophone", "emoji": "🎼", "label": qsTr("Xylophone"), "color": Theme.leaf, "route": "/music/xylophone" },
            { "key": "piano", "emoji": "🎹", "label": qsTr("Piano"), "color": Theme.cream, "route": "/music/piano" },
            { "key": "drums", "emoji": "🥁", "label": qsTr("Drums"), "color": Theme.berry, "route": "/music/drums" },
            { "key": "animals", "emoji": "🐮", "label": qsTr("Animal sounds"), "color": Theme.sun, "route": "/music/animals" },
            { "key": "songs", "emoji": "🎶", "label": qsTr("Learn the songs"), "color": Theme.sky, "route": "/music/songs" }
        ]
    }
}
