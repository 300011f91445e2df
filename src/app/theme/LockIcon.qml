// A padlock drawn in the current text colour, closed or open.
import QtQuick
import QtQuick.Shapes
import Lunaroo

Item {
    id: icon

    property real size: 30
    property color color: Theme.ink
    property bool open: false

    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.fill: parent

        // The shackle: an arch over the body, lifted and swung right when open.
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.size * 0.11
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: icon.size * 0.30
            startY: icon.size * (icon.open ? 0.28 : 0.46)

            PathLine {
                x: icon.size * 0.30
                y: icon.size * 0.30
            }

            PathArc {
                x: icon.size * 0.70
                y: icon.size * 0.30
                radiusX: icon.size * 0.20
                radiusY: icon.size * 0.20
            }

            PathLine {
                x: icon.size * 0.70
                y: icon.size * (icon.open ? 0.30 : 0.46)
            }
        }
    }

    Rectangle {
        x: icon.size * 0.16
        y: icon.size * 0.44
        width: icon.size * 0.68
        height: icon.size * 0.50
        radius: icon.size * 0.10
        color: icon.color

        Rectangle {
            anchors.centerIn: parent
            width: icon.size * 0.10
            height: icon.size * 0.18
            radius: width / 2
            color: Theme.cream
        }
    }
}
