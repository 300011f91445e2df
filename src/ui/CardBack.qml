// The back of a face-down card: the child's colour, pattern and symbol on a rounded card.
import QtQuick
import Lunaroo

Item {
    id: card

    property color color: Theme.berry
    property string symbol: "🌸"
    property string pattern: "plain"
    property real symbolSize: 44

    implicitWidth: 90
    implicitHeight: 110
    Accessible.ignored: true

    // Fills and patterns inside a rounded clip of its own, so the corners stay round on both
    // renderers without an effect.
    CardBackPatternPainter {
        objectName: "cardBackPattern"
        anchors.fill: parent
        radius: 24
        color: card.color
        pattern: card.pattern
    }

    EmojiArt {
        anchors.centerIn: parent
        emoji: card.symbol
        size: card.symbolSize
    }
}
