// The seven games; the Simon says tile is named after the first grown-up playing along.
import QtQuick
import Lunaroo

KidScaffold {
    id: page

    property var routeEntry: ({})
    readonly property string leader: App.sessionAdults.length > 0 ? App.sessionAdults[0].name : qsTr("Grown-up")

    objectName: "gamesMenuPage"
    title: qsTr("Games")
    showBack: true

    MenuGrid {
        objectName: "gamesGrid"
        anchors.fill: parent
        wideColumns: 4
        tiles: [
            { "key": "memory", "emoji": "🃏", "label": qsTr("Find the pairs"), "color": Theme.berry, "route": "/games/memory" },
            { "key": "missing", "emoji": "🍽️", "label": qsTr("What's missing?"), "color": Theme.tangerine, "route": "/games/missing" },
            { "key": "follow", "emoji": "🎵", "label": qsTr("Follow me"), "color": Theme.sky, "route": "/games/follow" },
            { "key": "whereIs", "emoji": "🔎", "label": qsTr("Where is it?"), "color": Theme.lilac, "route": "/games/where-is" },
            { "key": "simonSays", "emoji": "🙋", "label": qsTr("%1 says").arg(page.leader), "color": Theme.leaf, "route": "/games/simon-says" },
            { "key": "basket", "emoji": "🧺", "label": qsTr("The basket"), "color": Theme.sun, "route": "/games/basket" },
            { "key": "repeat", "emoji": "🎤", "label": qsTr("Repeat with me"), "color": Theme.tangerine, "route": "/games/repeat" }
        ]
    }
}
