// The child's counters in a centred row: stars, stickers, seeds.
import QtQuick
import Lunaroo

Row {
    id: bar

    property int stars: 0
    property int seeds: 0
    property int stickers: 0

    spacing: 12

    Repeater {
        model: [
            { "emoji": "⭐", "value": bar.stars, "word": "stelle", "key": "stars" },
            { "emoji": "🃏", "value": bar.stickers, "word": "figurine", "key": "stickers" },
            { "emoji": "🌱", "value": bar.seeds, "word": "semi", "key": "seeds" }
        ]

        delegate: Rectangle {
            id: pill

            required property var modelData

            objectName: "reward_" + modelData.key
            implicitWidth: counter.implicitWidth + 28
            implicitHeight: Math.max(48, counter.implicitHeight + 12)
            radius: 24
            color: Theme.fade(Theme.cream, 0.9)
            Accessible.role: Accessible.StaticText
            // Always Italian: the words the child hears around the home screen.
            Accessible.name: modelData.word + ": " + modelData.value

            Row {
                id: counter

                anchors.centerIn: parent
                spacing: 6

                EmojiArt {
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: pill.modelData.emoji
                    size: 24
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pill.modelData.value
                    color: Theme.ink
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
    }
}
