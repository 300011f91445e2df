// A soft glow around a rounded shape of the same size: rounded rectangles stacked outwards,
// each fainter, instead of a blur (cheap on the software renderer).
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: glow

    property color color: "white"
    // Corner radius of the shape it surrounds.
    property real radius: 20
    property real blur: 24
    property real spread: 4
    // Opacity of the glow next to the shape.
    property real strength: 0.7
    readonly property int layers: 6

    Accessible.ignored: true

    Repeater {
        model: glow.layers

        delegate: Rectangle {
            required property int index
            readonly property real grow: glow.spread + glow.blur * index / glow.layers

            x: -grow
            y: -grow
            width: glow.width + 2 * grow
            height: glow.height + 2 * grow
            radius: glow.radius + grow
            color: glow.color
            opacity: glow.strength * 0.35 * (1 - index / glow.layers)
        }
    }
}
