// Every shared child-facing view on one page, for the screenshot tour and for a quick look
// while working on them. Stage 0: tiles, chips, banners, mascots; stage 1: card backs and a
// celebration on a night sky.
import QtQuick
import QtQuick.Layouts
import Lunaroo

Item {
    id: gallery

    property int stage: 0
    property alias controller: burst

    width: 1280
    height: 800

    BurstController {
        id: burst

        duration: 2000
    }

    Celebration {
        anchors.fill: parent
        controller: burst

        KidScaffold {
            anchors.fill: parent
            title: gallery.stage === 0 ? "Giochiamo insieme!" : "Le mie carte"
            background: gallery.stage === 0 ? "meadow" : "space"
            showBack: true

            Flickable {
                anchors.fill: parent
                anchors.margins: 16
                contentHeight: content.implicitHeight
                clip: true

                ColumnLayout {
                    id: content

                    width: parent.width
                    spacing: 20
                    visible: gallery.stage === 0

                    RewardBar {
                        Layout.alignment: Qt.AlignHCenter
                        stars: 12
                        stickers: 3
                        seeds: 7
                    }

                    GridLayout {
                        Layout.alignment: Qt.AlignHCenter
                        columns: gallery.width >= 1000 ? 4 : 3
                        columnSpacing: 16
                        rowSpacing: 16

                        Repeater {
                            model: [
                                { "emoji": "🃏", "label": "Le coppie", "color": Theme.sun, "key": "1" },
                                { "emoji": "🎹", "label": "Pianoforte", "color": Theme.sky, "key": "2", "second": "Suona!" },
                                { "emoji": "🧺", "label": "Il cestino", "color": Theme.leaf, "key": "3" },
                                { "emoji": "🔎", "label": "Dov'è?", "color": Theme.lilac, "key": "4" },
                                { "emoji": "🐶", "label": "Versi", "color": Theme.tangerine, "key": "5" },
                                { "emoji": "🎤", "label": "Ripeti", "color": Theme.berry, "key": "6" }
                            ]

                            delegate: TileEntrance {
                                id: entry

                                required property var modelData
                                required property int index

                                Layout.preferredWidth: 180
                                Layout.fillHeight: true

                                BigTile {
                                    objectName: "galleryTile" + entry.index
                                    emoji: entry.modelData.emoji
                                    label: entry.modelData.label
                                    secondLine: entry.modelData.second ?? ""
                                    tileColor: entry.modelData.color
                                    keyLabel: entry.modelData.key
                                }
                            }
                        }
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 16

                        AvatarChip {
                            avatar: "🧒"
                            name: "Ada"
                            selected: true
                        }

                        AvatarChip {
                            avatar: "👧"
                            name: "Bea"
                            highlighted: true
                            tappable: true
                        }

                        AvatarChip {
                            avatar: "👩"
                            name: "Mamma"
                        }

                        SpeechBanner {
                            emoji: "🐱"
                            text: "Trova il gatto! Dove si nasconde il gatto nero?"
                            maxWidth: 420
                        }
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 24

                        Repeater {
                            model: [MascotMood.Idle, MascotMood.Happy, MascotMood.Think, MascotMood.Sleep, MascotMood.Dance]

                            delegate: Mascot {
                                required property int modelData

                                mood: modelData
                                size: 56
                                speech: modelData === MascotMood.Happy ? "Bravo!" : ""
                            }
                        }
                    }
                }
            }

            Flow {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 20
                visible: gallery.stage === 1

                Repeater {
                    model: [
                        { "pattern": "plain", "color": Theme.berry, "symbol": "🌸" },
                        { "pattern": "dots", "color": Theme.sky, "symbol": "⭐" },
                        { "pattern": "stripes", "color": Theme.sun, "symbol": "❤️" },
                        { "pattern": "checks", "color": Theme.leaf, "symbol": "🐾" },
                        { "pattern": "hearts", "color": Theme.lilac, "symbol": "🎈" },
                        { "pattern": "dots", "color": Theme.tangerine, "symbol": "🐞" }
                    ]

                    delegate: CardBack {
                        required property var modelData

                        width: 110
                        height: 140
                        pattern: modelData.pattern
                        color: modelData.color
                        symbol: modelData.symbol
                    }
                }
            }
        }
    }
}
