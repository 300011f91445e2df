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
            //: A screen reader's name of the star counter; %1 is the number.
            { "emoji": "⭐", "value": bar.stars, "spoken": qsTr("stars: %1"), "key": "stars" },
            //: A screen reader's name of the sticker counter; %1 is the number.
            { "emoji": "🃏", "value": bar.stickers, "spoken": qsTr("stickers: %1"), "key": "stickers" },
            //: A screen reader's name of the seed counter; %1 is the number.
            { "emoji": "🌱", "value": bar.seeds, "spoken": qsTr("seeds: %1"), "key": "seeds" }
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
            // In the interface language: a grown-up's screen reader reads it.
            Accessible.name: modelData.spoken.arg(modelData.value)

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
