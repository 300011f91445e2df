// The on-screen piano, shared by the piano screen and the song player: white and black keys for
// a MIDI range, the key under the finger played (a drag plays each key it enters once), a key
// lit briefly when played, the expected keys in yellow and the computer keys' labels.
pragma ComponentBehavior: Bound

import QtQuick
import Lunaroo

Item {
    id: keyboard

    property int low: 60
    property int high: 84
    // Keys shown as the expected next note (MIDI numbers).
    property var highlighted: []
    // Computer-key labels by MIDI number.
    property var labels: ({})
    // The key the current drag is on (−1 outside a drag).
    property int lastKey: -1

    signal keyPlayed(int midi)
    signal flashed(int midi)

    function hit(midi: int) {
        if (midi < low || midi > high)
            return;
        keyPlayed(midi);
        flash(midi);
    }

    // Hands the keyboard focus to the key `step` semitones away, when there is one.
    function focusNeighbour(midi: int, step: int) {
        for (let i = 0; i < keys.count; ++i) {
            const candidate = keys.itemAt(i);
            if (candidate && candidate.midi === midi + step) {
                candidate.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
    }

    // Lights a key briefly: touched, or played from the computer keyboard. Each key listens,
    // as a cast of a delegate to its QML type may come back null once compiled.
    function flash(midi: int) {
        flashed(midi);
    }

    PianoKeys {
        id: layout

        low: keyboard.low
        high: keyboard.high
        size: Qt.size(keyboard.width, keyboard.height)
    }

    Repeater {
        id: keys

        model: layout.keys

        delegate: PianoKey {
            id: pianoKey

            required property var modelData

            midi: modelData.midi
            black: modelData.black
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            noteName: modelData.name
            fullName: modelData.fullName
            noteColour: modelData.colour
            showName: !modelData.black && layout.whiteWidth > 26
            label: keyboard.labels[String(modelData.midi)] ?? ""
            highlighted: keyboard.highlighted.indexOf(modelData.midi) >= 0
            onPlayed: keyboard.hit(midi)
            onMoved: step => keyboard.focusNeighbour(midi, step)

            Connections {
                function onFlashed(midi: int) {
                    if (midi === pianoKey.midi)
                        pianoKey.flash();
                }

                target: keyboard
            }
        }
    }

    MouseArea {
        objectName: "pianoTouch"
        anchors.fill: parent
        onPressed: mouse => {
            keyboard.lastKey = layout.midiAt(mouse.x, mouse.y);
            keyboard.hit(keyboard.lastKey);
        }
        onPositionChanged: mouse => {
            const midi = layout.midiAt(mouse.x, mouse.y);
            if (midi !== keyboard.lastKey) {
                keyboard.lastKey = midi;
                keyboard.hit(midi);
            }
        }
        onReleased: keyboard.lastKey = -1
        onCanceled: keyboard.lastKey = -1
    }
}
