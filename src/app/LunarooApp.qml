// The root of the interface: the window, the theme and the router's stack of screens.
import QtQuick
import QtQuick.Controls.Basic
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
    palette.highlight: Theme.primary
    palette.highlightedText: Theme.onPrimary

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

    Connections {
        function onReplaced(entry: var) {
            stack.clear(StackView.Immediate);
            stack.push(routeHost, {
                "entry": entry
            }, StackView.Immediate);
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

    Connections {
        function onMessageShown(text: string) {
            messageBar.show(text);
        }

        target: App
    }

    Component.onCompleted: App.router.start()
}
