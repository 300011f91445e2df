// What the animals say: a tile per animal; touching one (or its digit key) plays its note and
// says its verse and cry, in Italian, in the language being learnt, or both. AnimalSounds holds
// the animals and the telling; this page lays out the tiles.
import QtQuick
import Lunaroo

GamePage {
    id: page

    readonly property var tiles: animals.tiles

    objectName: "animalSoundsPage"
    title: qsTr("Animal sounds")
    background: "forest"
    game: AnimalSounds {
        id: animals
    }

    MenuGrid {
        objectName: "animalsGrid"
        anchors.fill: parent
        wideColumns: 4
        tiles: page.tiles
        activeKey: animals.tellingId
        onTapped: index => animals.tell(page.tiles[index].position)
    }
}
