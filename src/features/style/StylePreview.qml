// The look at a glance on a cream panel: the avatar, a card back and the page background, which
// fades into a newly chosen one.
import QtQuick
import QtQuick.Layouts
import Lunaroo

Rectangle {
    id: preview

    property string avatar
    property color cardColor: Theme.berry
    property string cardSymbol
    property string cardPattern
    property string background
    readonly property var colours: Backgrounds.gradient(background)

    implicitHeight: 110 + 2 * 16
    radius: 24
    color: Theme.fade(Theme.cream, 0.9)
    Accessible.ignored: true

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            EmojiArt {
                objectName: "previewAvatar"
                anchors.centerIn: parent
                emoji: preview.avatar
                size: 64
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            CardBack {
                objectName: "previewCardBack"
                anchors.centerIn: parent
                width: 90
                height: 110
                color: preview.cardColor
                symbol: preview.cardSymbol
                pattern: preview.cardPattern
                symbolSize: 38
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            Rectangle {
                objectName: "previewBackground"
                anchors.centerIn: parent
                width: 90
                height: 110
                radius: 24
                border.width: 1
                border.color: Theme.fade(Theme.ink, 0.12)
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: preview.colours[0]

                        Behavior on color {
                            ColorAnimation {
                                duration: 300
                            }
                        }
                    }

                    GradientStop {
                        position: 0.5
                        color: preview.colours[1]

                        Behavior on color {
                            ColorAnimation {
                                duration: 300
                            }
                        }
                    }

                    GradientStop {
                        position: 1
                        color: preview.colours[2]

                        Behavior on color {
                            ColorAnimation {
                                duration: 300
                            }
                        }
                    }
                }
            }
        }
    }
}
