// The tile grid of the home, menu and toy screens. Every tile enters after the ones before it
// (the shared entrance), unless reduced motion is on; tapping a tile pushes its route so
// that leaving the opened screen comes back here, or, for tiles without a route, only reports
// which one was tapped.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

Flickable {
    id: menu

    // [{ key, emoji, label, color, route?, keyLabel?, activeLine? }] in display order.
    property var tiles: []
    // The tile shown active (yellow, with its activeLine under the label); empty for none.
    property string activeKey
    // Columns when the window is wider than 700 points, and at most.
    property int wideColumns: 3
    readonly property int columns: width > 700 ? wideColumns : 2
    readonly property int rows: Math.ceil(tiles.length / columns)
    readonly property real gap: 16
    // How tall a tile may grow when the height is there (the drum pads take it all).
    property real maxTileHeight: 260
    // Tiles share the height when it is enough, scroll when it is not.
    readonly property real tileHeight: rows > 0 ? Math.min(maxTileHeight, Math.max(130, (height - gap * (rows + 1)) / rows)) : 0

    signal opened(string route)
    signal tapped(int index)

    contentWidth: width
    contentHeight: layout.implicitHeight + 2 * gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height

    GridLayout {
        id: layout

        x: menu.gap
        y: menu.gap
        width: menu.width - 2 * menu.gap
        columns: menu.columns
        columnSpacing: menu.gap
        rowSpacing: menu.gap

        Repeater {
            model: menu.tiles
            // Tiles reach the grid through the repeater: a delegate with required properties
            // sees only its own scope.
            onItemAdded: (index, item) => {
                item.Layout.preferredHeight = Qt.binding(() => menu.tileHeight);
                item.chosen.connect(route => {
                    menu.tapped(index);
                    if (!route)
                        return;
                    menu.opened(route);
                    App.router.push(route);
                });
            }

            delegate: TileEntrance {
                id: entry

                required property var modelData
                required index

                signal chosen(string route)

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                plays: !App.reduceMotion

                BigTile {
                    objectName: "tile_" + entry.modelData.key
                    emoji: entry.modelData.emoji
                    label: entry.modelData.label
                    readonly property bool active: menu.activeKey !== "" && menu.activeKey === entry.modelData.key

                    tileColor: active ? Theme.sun : entry.modelData.color
                    secondLine: active ? entry.modelData.activeLine ?? "" : ""
                    keyLabel: entry.modelData.keyLabel ?? ""
                    onClicked: entry.chosen(entry.modelData.route ?? "")
                }
            }
        }
    }
}
