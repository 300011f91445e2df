// One routed screen inside the two shell layers every route shares.
import QtQuick

Item {
    id: host

    required property var entry

    objectName: "route:" + entry.location

    CursorApplier {
        id: cursorApplier

        anchors.fill: parent

        // Play-time guard layer.
        Item {
            id: sessionGuard

            objectName: "sessionGuard"
            anchors.fill: parent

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
