// A sideways shake: sin(t × 4π) × 10 points while t runs from 0 to 1 over 320 ms when it turns
// active, and from 1 back to 0 when it turns inactive. Still with reduced motion.
import QtQuick
import Lunaroo

Translate {
    id: shake

    property bool active: false
    property real progress: 0

    x: App.reduceMotion ? 0 : Math.sin(progress * 4 * Math.PI) * 10

    onActiveChanged: {
        animation.to = active ? 1 : 0;
        animation.restart();
    }

    readonly property NumberAnimation animation: NumberAnimation {
        target: shake
        property: "progress"
        duration: 320
    }
}
