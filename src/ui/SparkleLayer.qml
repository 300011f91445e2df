// Twinkles that follow the pointer over the content (8 on a press, 1 per move) without taking
// any input from it. Off: only the content.
import QtQuick
import Lunaroo

Item {
    id: layer

    default property alias content: holder.data
    property bool active: true

    Item {
        id: holder

        anchors.fill: parent
    }

    SparkleField {
        id: field

        objectName: "sparkleField"
        Accessible.ignored: true
        anchors.fill: parent
        visible: layer.active
        enabled: layer.active

        // Passive listeners on top of the content: they see every press and move, and the
        // content below still gets them.
        PointHandler {
            acceptedButtons: Qt.AllButtons
            enabled: layer.active
            onActiveChanged: if (active) field.emitAt(8, point.position)
            onPointChanged: if (active) field.trailTo(point.position)
        }

        HoverHandler {
            enabled: layer.active
            onPointChanged: if (hovered) field.trailTo(point.position)
        }
    }
}
