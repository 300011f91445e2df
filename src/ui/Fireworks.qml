// Fireworks over the content: every change of the controller tries a launch of 5.
import QtQuick
import Lunaroo

Item {
    id: fireworks

    default property alias content: holder.data
    property BurstController controller
    property bool active: true
    // Launch only while the controller plays (the celebration's rule), not on its stop.
    property bool launchWhilePlayingOnly: false
    readonly property alias fireworkLayer: layer

    Item {
        id: holder

        anchors.fill: parent
    }

    FireworkLayer {
        id: layer

        objectName: "fireworkLayer"
        Accessible.ignored: true
        anchors.fill: parent
        enabled: fireworks.active
        visible: fireworks.active && running
    }

    Connections {
        function onPlayingChanged() {
            if (fireworks.active && (!fireworks.launchWhilePlayingOnly || fireworks.controller.playing))
                layer.launch(5);
        }

        target: fireworks.controller
    }
}
