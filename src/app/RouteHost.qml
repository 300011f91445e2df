// One routed screen inside the two shell layers every route shares. For a screen reader it is
// a pane named by the screen's title, out of reach while a modal dialog covers it.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Lunaroo

AccessibleScreen {
    id: host

    required property var entry
    // On top of the stack with its transition over: the screen a child sees. Handed to the
    // page as its `shown` when it has one.
    readonly property bool shown: StackView.status === StackView.Active

    // The item that had the focus when another screen came on top; it gets it back when this
    // screen is on top again (Back, Escape), so the keyboard carries on where it was.
    property Item focusBeforeCover: null

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent)
            if (up === host)
                return true;
        return false;
    }

    function placeFocus() {
        const back = host.focusBeforeCover;
        host.focusBeforeCover = null;
        if (host.shown && back && back.visible && back.enabled)
            back.forceActiveFocus(Qt.TabFocusReason);
        else if (host.shown)
            host.focusFirstControl();
    }

    objectName: "route:" + entry.location
    page: loader.item
    content: cursorApplier
    cover: guard.cover
    overlay: T.Overlay.overlay
    Accessible.role: Accessible.Pane
    Accessible.name: host.title
    StackView.onDeactivating: {
        const focused = host.Window.activeFocusItem;
        host.focusBeforeCover = host.holds(focused) ? focused : null;
    }
    // After the stack view has given the focus to the screen as a whole.
    StackView.onActivated: refocus.restart()

    Timer {
        id: refocus

        interval: 0
        onTriggered: host.placeFocus()
    }

    Binding {
        target: loader.item
        property: "shown"
        value: host.shown
        when: loader.pageHasShown
    }

    CursorApplier {
        id: cursorApplier

        anchors.fill: parent
        // The screen's controls hang below it in the accessibility tree.
        Accessible.role: Accessible.Grouping

        // Play-time guard layer.
        SessionGuard {
            id: guard

            anchors.fill: parent
            path: host.entry.location
            coverParent: host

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
