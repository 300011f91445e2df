// The root of the interface: the window, the theme and the router's stack of screens.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Lunaroo

ApplicationWindow {
    id: window

    objectName: "lunarooWindow"
    width: 1280
    height: 800
    minimumWidth: 480
    minimumHeight: 400
    visible: true
    title: "Lunaroo"
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    palette.window: Theme.background
    palette.windowText: Theme.onSurface
    palette.base: Theme.surface
    palette.text: Theme.onSurface
    palette.button: Theme.primary
    palette.buttonText: Theme.onPrimary
    // Ink on sun for what is selected, as in the text fields: the toolkit's own dialogs (the
    // file dialog where the desktop offers none) draw it on a pale blend of this colour.
    palette.highlight: Theme.sun
    palette.highlightedText: Theme.ink

    Behavior on color {
        ColorAnimation {
            duration: Theme.switchDuration
        }
    }

    StackView {
        id: stack

        objectName: "routerStack"
        anchors.fill: parent
    }

    Component {
        id: routeHost

        RouteHost {}
    }

    // A replaced screen comes at once, with no transition to hold input as a pushed one does:
    // for as long as a push would take, the second tap of a double tap that went through
    // (onboarding's Save) must not land on what is now under the pointer.
    MouseArea {
        objectName: "screenChangeGuard"
        anchors.fill: parent
        z: 1
        visible: replaceSettle.running
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true

        Timer {
            id: replaceSettle

            interval: 400
        }
    }

    Connections {
        function onReplaced(entry: var) {
            stack.clear(StackView.Immediate);
            stack.push(routeHost, {
                "entry": entry
            }, StackView.Immediate);
            replaceSettle.restart();
        }

        function onPushed(entry: var) {
            stack.push(routeHost, {
                "entry": entry
            });
        }

        function onPopped() {
            stack.pop();
        }

        target: App.router
    }

    MessageBar {
        id: messageBar
    }

    // Over every screen and dialog: a dark band with a white one inside, only while the
    // keyboard is in use.
    FocusRing {
        id: focusRing

        objectName: "focusRing"
        parent: T.Overlay.overlay
        z: 100000
        active: KeyboardNavigation.inUse

        Rectangle {
            anchors.fill: parent
            anchors.margins: -(Theme.focusRingWidth + 3)
            radius: focusRing.targetRadius > 0 ? focusRing.targetRadius + Theme.focusRingWidth + 3 : 8
            color: "transparent"
            border.width: Theme.focusRingWidth
            border.color: Theme.focusRing
            Accessible.ignored: true

            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.focusRingWidth
                radius: Math.max(0, parent.radius - Theme.focusRingWidth)
                color: "transparent"
                border.width: 2
                border.color: Theme.focusHalo
            }
        }
    }

    Connections {
        function onMessageShown(text: string) {
            messageBar.show(text);
        }

        target: App
    }

    Component.onCompleted: App.router.start()
}
