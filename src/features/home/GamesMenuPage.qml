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
        tiles: ActivityCatalog.tiles(ActivityCatalog.Games, page.leader)
    }
}
