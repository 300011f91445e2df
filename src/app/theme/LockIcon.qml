// A padlock drawn from shapes, closed or with its shackle swung open.
import QtQuick

Item {
    id: icon

    property bool open: false
    property real size: 24
    property color color: "white"

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    // The shackle: the top half of a rounded ring, lifted and moved aside when open.
    Item {
        x: icon.open ? icon.size * 0.04 : icon.size * 0.22
        y: icon.open ? icon.size * 0.0 : icon.size * 0.08
        width: icon.size * 0.56
        height: icon.size * 0.42
        clip: true

        Rectangle {
            width: parent.width
            height: parent.width
            radius: width / 2
            color: "transparent"
            border.width: Math.max(2, icon.size * 0.11)
            border.color: icon.color
        }

        Rectangle {
            y: parent.width / 2
            width: Math.max(2, icon.size * 0.11)
            height: parent.height
            color: icon.color
        }

        Rectangle {
            x: parent.width - width
            y: parent.width / 2
            width: Math.max(2, icon.size * 0.11)
            height: parent.height
            color: icon.color
        }
    }

    Rectangle {
        x: icon.size * 0.14
        y: icon.size * 0.44
        width: icon.size * 0.72
        height: icon.size * 0.5
        radius: icon.size * 0.1
        color: icon.color
    }
}
