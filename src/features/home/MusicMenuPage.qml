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
            { "key": "xylophone", "emoji": "🎼", "label": qsTr("Xylophone"), "color": "#69B259", "route": "/music/xylophone" },
            { "key": "piano", "emoji": "🎹", "label": qsTr("Piano"), "color": "#FFFCF1", "route": "/music/piano" },
            { "key": "drums", "emoji": "🥁", "label": qsTr("Drums"), "color": "#EE4F78", "route": "/music/drums" },
            { "key": "animals", "emoji": "🐮", "label": qsTr("Animal sounds"), "color": "#FFD447", "route": "/music/animals" },
            { "key": "songs", "emoji": "🎶", "label": qsTr("Learn the songs"), "color": "#4FC3E6", "route": "/music/songs" }
        ]
    }
}
