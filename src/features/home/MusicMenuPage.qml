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
        tiles: ActivityCatalog.tiles(ActivityCatalog.Music)
    }
}
