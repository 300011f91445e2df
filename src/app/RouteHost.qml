// One routed screen inside the two shell layers every route shares.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Item {
    id: host

    required property var entry
    // On top of the stack with its transition over: the screen a child sees. Handed to the
    // page as its `shown` when it has one.
    readonly property bool shown: StackView.status === StackView.Active

    objectName: "route:" + entry.location

    Binding {
        target: loader.item
        property: "shown"
        value: host.shown
        when: loader.pageHasShown
    }

    CursorApplier {
        id: cursorApplier

        anchors.fill: parent

        // Play-time guard layer.
        SessionGuard {
            anchors.fill: parent
            path: host.entry.location

            Loader {
                id: loader

                // Read once when loaded: pages that declare `shown` follow the host's.
                property bool pageHasShown: false

                anchors.fill: parent
                onLoaded: pageHasShown = "shown" in item
                Component.onCompleted: setSource("qrc:/qt/qml/Lunaroo/" + host.entry.page, {
                    "routeEntry": host.entry
                })
            }
        }
    }
}
