// The xylophone: eight coloured bars from Do4 at the top to Do5 at the bottom, each shorter than
// the one above. A tap plays a bar, a drag plays every bar it enters, the keys Z to comma play
// them in order. Xylophone holds the notes; this page draws the bars.
pragma ComponentBehavior: Bound

import QtQuick
import Lunaroo

GamePage {
    id: page

    objectName: "xylophonePage"
    title: qsTr("Xylophone")
    background: "meadow"
    keyList: KeyShortcuts.LetterRow
    game: Xylophone {
        id: xylophone
    }
    // Keys light the bar they play, like a touch.
    onChosen: position => touch.struck(position)

    Item {
        id: bars

        readonly property real barHeight: height / xylophone.bars.length

        function bar(index: int): Item {
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "xylophoneBar" + index)
                    return children[i];
            }
            return null;
        }

        anchors.fill: parent
        anchors.margins: 12

        Repeater {
            model: xylophone.bars

            delegate: Item {
                id: slot

                required property var modelData
                required property int index
                property bool lit: false
                // Enter or the space bar is down on this bar.
                property bool keyHeld: false

                function strike() {
                    lit = true;
                    fade.restart();
                }

                objectName: "xylophoneBar" + index
                y: index * bars.barHeight
                width: bars.width * modelData.widthShare
                height: bars.barHeight
                x: (bars.width - width) / 2
                // A Tab stop: Enter or the space bar plays it (once while held), the arrows move
                // to the bar above or below, and a screen reader's press plays it.
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //: How a screen reader says a sharp note: "Do#4" is read "Do sharp 4".
                Accessible.name: modelData.fullName.replace(/#(\d+)$/, " " + qsTr("sharp") + " $1")
                function accessiblePressAction() {
                    touch.strike(slot.index);
                }
                Keys.onPressed: event => {
                    const step = event.key === Qt.Key_Left || event.key === Qt.Key_Up ? -1 : event.key === Qt.Key_Right || event.key === Qt.Key_Down ? 1 : 0;
                    if (step !== 0) {
                        const next = bars.bar(slot.index + step);
                        if (next)
                            next.forceActiveFocus(Qt.TabFocusReason);
                        event.accepted = true;
                    } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        if (!event.isAutoRepeat && !slot.keyHeld)
                            touch.strike(slot.index);
                        slot.keyHeld = true;
                        event.accepted = true;
                    }
                }
                Keys.onReleased: event => {
                    if (!event.isAutoRepeat && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space))
                        slot.keyHeld = false;
                }
                onActiveFocusChanged: keyHeld = false

                Connections {
                    function onStruck(index) {
                        if (index === slot.index)
                            slot.strike();
                    }

                    target: touch
                }

                Timer {
                    id: fade

                    interval: 180
                    onTriggered: slot.lit = false
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    radius: 24
                    color: slot.lit ? Qt.lighter(slot.modelData.colour, 1.25) : slot.modelData.colour
                    scale: slot.lit ? 0.98 : 1
                    border.color: Theme.fade(Theme.ink, 0.15)
                    border.width: 1

                    // The two pins that hold a bar on its frame.
                    Repeater {
                        model: [0.08, 0.92]

                        delegate: Rectangle {
                            required property real modelData

                            x: parent.width * modelData - width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(12, parent.height / 4)
                            height: width
                            radius: width / 2
                            color: Theme.fade("white", 0.7)
                        }
                    }

                    Row {
                        anchors.centerIn: parent
                        spacing: 10

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: slot.modelData.name
                            color: Theme.ink
                            font.pixelSize: 22
                            font.bold: true
                            font.family: Theme.fontFamily
                        }

                        KeyBadge {
                            anchors.verticalCenter: parent.verticalCenter
                            label: slot.modelData.keyLabel
                        }
                    }
                }
            }
        }

        // One area over all the bars, so that a drag plays every bar it enters.
        MouseArea {
            id: touch

            property int current: -1

            signal struck(int index)

            function strike(index) {
                current = index;
                struck(index);
                xylophone.playBar(index);
            }

            objectName: "xylophoneTouch"
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => strike(xylophone.barAt(mouse.y, height))
            onPositionChanged: mouse => {
                const index = xylophone.barAt(mouse.y, height);
                if (pressed && index !== current)
                    strike(index);
            }
            onReleased: current = -1
            onCanceled: current = -1
        }
    }
}
