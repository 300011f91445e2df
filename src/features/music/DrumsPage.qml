// The drums: four big pads (bass drum, drum, clap, bell), played by touch or by the keys Z, X,
// C and V. Drums holds the pads; this page lays them out.
import QtQuick
import Lunaroo

GamePage {
    id: page

    objectName: "drumsPage"
    title: qsTr("Drums")
    background: "strawberry"
    keyList: KeyShortcuts.LetterRow
    game: Drums {
        id: drums
    }

    MenuGrid {
        objectName: "drumsGrid"
        anchors.fill: parent
        wideColumns: 4
        // Pads as big as the screen allows: they are there to be banged.
        maxTileHeight: height
        tiles: drums.pads
        onTapped: index => drums.hit(index)
    }
}
