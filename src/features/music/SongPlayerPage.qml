// The song player: one song on the piano in three ways (Magic: every key plays the next note;
// Yellow key: the key to press shines yellow; Listen: the song plays by itself), the coming notes
// in their colours, the computer keyboard with its arrows and space bar, and a star and a
// surprise at the end. SongPlayer holds the rules; this page draws them.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Item {
    id: page

    // The screen's name, also for a screen reader.
    readonly property string title: player.loaded ? player.title : qsTr("Learn the songs")

    property var routeEntry: ({})
    readonly property var params: routeEntry.params ?? ({})
    // Set by the route host: false once another screen covers this one.
    property bool shown: true
    property bool started: false

    function startOnce() {
        if (started || !player.shown)
            return;
        started = true;
        keys.forceActiveFocus();
        player.start();
    }

    objectName: "songPlayerPage"

    SongPlayer {
        id: player

        songId: page.params.songId ?? ""
        onCelebrate: burst.play()
        // An adventure's stop, sung to the end: back to the path.
        onCloseRequested: if (page.shown)
            App.router.pop("rewarded")
    }

    // An adventure's stop hands its config (it ends after the song); the songs list none.
    Binding {
        target: player
        property: "config"
        value: page.routeEntry.extra
        when: page.routeEntry.extra !== undefined && page.routeEntry.extra !== null
    }

    Binding {
        target: player
        property: "shown"
        value: page.shown && page.visible
    }

    BurstController {
        id: burst

        duration: 2000
    }

    MusicKeys {
        id: keys

        objectName: "musicKeys"
        anchors.fill: parent
        hasSpaceAction: true
        onNotePressed: key => keyboard.flash(player.pressKey(key))
        onArrowPressed: direction => player.shiftKeys(direction)
        onSpaceTriggered: player.restart()

        Celebration {
            anchors.fill: parent
            controller: burst

            KidScaffold {
                anchors.fill: parent
                title: page.title
                background: "sunset"
                showBack: true

                BusyIndicator {
                    objectName: "songLoading"
                    anchors.centerIn: parent
                    visible: !player.loaded
                    running: visible
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    visible: player.loaded
                    spacing: 10

                    Flow {
                        objectName: "modeBar"
                        Layout.fillWidth: true
                        spacing: 10

                        BigChoiceChip {
                            objectName: "magicButton"
                            text: "✨ " + qsTr("Magic")
                            font.pixelSize: 20
                            selected: player.mode === SongPlayer.Magic
                            onClicked: player.chooseMagic()
                        }

                        BigChoiceChip {
                            objectName: "yellowKeyButton"
                            text: "🎯 " + qsTr("Yellow key")
                            font.pixelSize: 20
                            selected: player.mode === SongPlayer.Guided
                            onClicked: player.chooseGuided()
                        }

                        BigChoiceChip {
                            objectName: "listenButton"
                            text: "👂 " + qsTr("Listen")
                            font.pixelSize: 20
                            selected: player.mode === SongPlayer.Listen
                            onClicked: player.listen()
                        }

                        BigChoiceChip {
                            objectName: "fromStartButton"
                            text: "🔁 " + qsTr("From the start")
                            font.pixelSize: 20
                            onClicked: player.restart()
                        }
                    }

                    Item {
                        objectName: "comingNotes"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 64

                        SpeechBanner {
                            objectName: "songDoneBanner"
                            anchors.centerIn: parent
                            visible: player.finished
                            emoji: "🐱"
                            text: "🎉 🎶"
                        }

                        ListView {
                            anchors.fill: parent
                            visible: !player.finished
                            orientation: ListView.Horizontal
                            spacing: 8
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: player.upcoming

                            delegate: Rectangle {
                                id: chip

                                required property var modelData
                                required property int index

                                objectName: "comingNote" + index
                                y: (64 - height) / 2
                                width: Math.max(64, name.implicitWidth + 24)
                                height: 52
                                radius: 16
                                color: modelData.colour
                                border.color: Theme.ink
                                border.width: index === 0 ? 3 : 0
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.name

                                Text {
                                    id: name

                                    anchors.centerIn: parent
                                    text: chip.modelData.name
                                    color: Theme.ink
                                    font.pixelSize: 22
                                    font.bold: true
                                    font.family: Theme.fontFamily
                                }
                            }
                        }
                    }

                    // The words of the line being sung; the syllable of the coming note stands out.
                    Flow {
                        objectName: "lyricsLine"
                        Layout.fillWidth: true
                        Layout.maximumHeight: 96
                        clip: true
                        visible: player.hasLyrics && !player.finished
                        spacing: 12
                        Accessible.role: Accessible.StaticText
                        Accessible.name: player.lyricText

                        Repeater {
                            model: player.lyricLine

                            delegate: Row {
                                id: word

                                required property var modelData

                                Repeater {
                                    model: word.modelData.syllables

                                    delegate: Text {
                                        required property var modelData

                                        objectName: modelData.current ? "lyricCurrent" : ""
                                        text: modelData.text
                                        color: modelData.current ? Theme.primary : modelData.sung ? Theme.onSurfaceVariant : Theme.ink
                                        font.pixelSize: 26
                                        font.bold: modelData.current
                                        font.underline: modelData.current
                                        font.family: Theme.fontFamily
                                    }
                                }
                            }
                        }
                    }

                    PianoKeyboard {
                        id: keyboard

                        objectName: "pianoKeyboard"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        low: player.low
                        high: player.high
                        labels: player.labels
                        highlighted: player.highlighted
                        onKeyPlayed: midi => player.press(midi)
                    }
                }
            }
        }
    }

    SurpriseDialog {
        presenter: player.surprise
    }

    Connections {
        function onShownChanged() {
            if (player.shown)
                keys.forceActiveFocus();
            page.startOnce();
        }

        target: player
    }

    // The song is opened once the screen has drawn.
    Timer {
        interval: 0
        running: true
        onTriggered: page.startOnce()
    }
}
