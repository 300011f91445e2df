// A rounded cream card holding a column of rows.
import QtQuick
import QtQuick.Layouts
import Lunaroo

Rectangle {
    id: card

    default property alias content: column.data
    property real padding: 16

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: 16
    color: Theme.cream
    border.width: 1
    border.color: Theme.fade(Theme.ink, 0.08)

    ColumnLayout {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 8
    }
}
