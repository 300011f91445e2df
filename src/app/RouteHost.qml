// One routed screen inside the two shell layers every route shares.
import QtQuick
import Lunaroo

Item {
    id: host

    required property var entry

    objectName: "route:" + entry.location

    CursorApplier {
        id: cursorApplier

        anchors.fill: parent

        // Play-time guard layer.
        SessionGuard {
            anchors.fill: parent
            path: host.entry.location

            Loader {
                id: loader

                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/qt/qml/Lunaroo/" + host.entry.page, {
                    "routeEntry": host.entry
                })
            }
        }
    }
}
