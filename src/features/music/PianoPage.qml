// The free-play piano: five octaves on a wide screen, two and a C with octave buttons on a
// narrow one; played by touch (a drag plays each key it enters) or by the computer keyboard,
// whose arrows move the octave. Piano holds the rules; this page draws them.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lunaroo

Item {
    id: page

    // The screen's name, also for a screen reader.
    readonly property string title: qsTr("Piano")

    property var routeEntry: ({})
    // Set by the route host: false once another screen covers this one.
    property bool shown: true

    objectName: "pianoPage"
    onShownChanged: {
        if (shown)
            keys.forceActiveFocus();
    }

    Piano {
        id: piano

        shown: page.shown
        wide: page.width >= 1000
    }

    MusicKeys {
        id: keys

        objectName: "musicKeys"
        anchors.fill: parent
        onNotePressed: key => keyboard.flash(piano.playKey(key))
        onArrowPressed: direction => piano.shiftOctave(direction)

        KidScaffold {
            anchors.fill: parent
            title: page.title
            background: "sunset"
            showBack: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 16

                    OutlinedButton {
                        objectName: "previousOctaveButton"
                        visible: !piano.wide
                        text: "‹"
                        font.pixelSize: 32
                        focusPolicy: Qt.TabFocus
                        Accessible.name: qsTr("Lower octave")
                        onClicked: piano.shiftOctave(-1)
                    }

                    Text {
                        objectName: "octaveCaption"
                        text: qsTr("Octave") + " " + piano.lowOctave + "–" + piano.highOctave
                        color: Theme.ink
                        font.pixelSize: 22
                        font.bold: true
                        font.family: Theme.fontFamily
                    }

                    OutlinedButton {
                        objectName: "nextOctaveButton"
                        visible: !piano.wide
                        text: "›"
                        font.pixelSize: 32
                        focusPolicy: Qt.TabFocus
                        Accessible.name: qsTr("Higher octave")
                        onClicked: piano.shiftOctave(1)
                    }
                }

                PianoKeyboard {
                    id: keyboard

                    objectName: "pianoKeyboard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    low: piano.low
                    high: piano.high
                    labels: piano.labels
                    onKeyPlayed: midi => piano.play(midi)
                }
            }
        }
    }

    // The notes are made ready once the screen has drawn.
    Timer {
        interval: 0
        running: true
        onTriggered: piano.start()
    }
}
