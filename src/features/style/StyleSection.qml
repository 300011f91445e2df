// One section of the style screen: its title over a wrapping row of cosmetic tiles.
pragma ComponentBehavior: Bound

import QtQuick
import Lunaroo

Column {
    id: block

    // {kind, title, tiles} from the view model.
    property var section: ({})
    readonly property var tiles: section.tiles ?? []
    readonly property string kind: section.kind ?? ""
    // The id of the chosen tile, or "".
    property string selectedId
    property color titleColor: Theme.ink

    signal chosen(string id)

    spacing: 10

    Text {
        width: block.width
        text: block.section.title ?? ""
        color: block.titleColor
        font.pixelSize: 22
        font.bold: true
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flow {
        width: block.width
        spacing: 10

        Repeater {
            model: block.tiles

            delegate: StyleTile {
                required property var modelData

                objectName: "styleTile_" + block.kind + "_" + modelData.id
                asset: modelData.asset
                starsRequired: modelData.starsRequired
                available: modelData.available
                coloured: modelData.coloured
                fill: modelData.coloured ? modelData.colour : Theme.cream
                selected: modelData.id === block.selectedId
                haloColor: block.titleColor
                onClicked: block.chosen(modelData.id)
            }
        }
    }
}
