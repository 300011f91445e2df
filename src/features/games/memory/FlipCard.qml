// A card on the table: the child's card back or the cream front with the picture (and the
// word), turning about its vertical axis in perspective; with reduced motion it swaps faces
// halfway through a short change instead. A matched card grows a little with a green border.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

AbstractButton {
    id: card

    property string emoji
    // "custom:{mediaId}" for a parents' photo.
    property string image
    property string word
    property string label
    property bool faceUp: false
    property bool matched: false
    property bool showWords: false
    property real margin: 4
    property color backColor: Theme.berry
    property string backSymbol: "🌸"
    property string backPattern: "plain"
    property bool reduceMotion: App.reduceMotion
    // 0: back, 1: front.
    property real flip: faceUp || matched ? 1 : 0
    // 0: at rest, 1: grown to 105% (a matched card).
    property real grow: matched ? 1 : 0
    readonly property bool frontShown: flip >= 0.5
    // The face grows by moving its edges out rather than by a scale, which the software
    // renderer draws with seams at the rounded corners.
    readonly property real faceInset: margin - grow * 0.025 * (width - 2 * margin)

    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    // Numbered, so that a screen reader tells the covered cards apart.
    property int number: 0
    //: A screen reader's name of a card face down; %1 is its place in the grid.
    Accessible.name: faceUp || matched ? label : number > 0 ? qsTr("covered card %1").arg(number) : qsTr("covered card")

    // A screen reader's Press acts as a tap (Qt's own does nothing for these buttons).
    function accessiblePressAction() {
        if (card.enabled)
            card.clicked();
    }

    Behavior on grow {
        NumberAnimation {
            duration: 220
        }
    }

    Behavior on flip {
        NumberAnimation {
            duration: card.reduceMotion ? 150 : 320
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
    }

    // Not drawn: tells the focus ring where the card's face sits inside the margin.
    background: Item {
        readonly property real radius: 24
    }
    topInset: faceInset
    bottomInset: faceInset
    leftInset: faceInset
    rightInset: faceInset
    contentItem: null

    Item {
        anchors.fill: parent

        Item {
            id: face

            objectName: "cardFace"
            anchors.fill: parent
            anchors.margins: card.faceInset

            // Turning about the vertical axis through the centre, with a perspective factor
            // of 0.0012 (Rotation's own perspective is fixed).
            transform: Matrix4x4 {
                readonly property real a: card.reduceMotion ? 0 : card.flip * Math.PI
                readonly property real c: Math.cos(a)
                readonly property real s: Math.sin(a)
                readonly property real p: 0.0012
                readonly property real cx: face.width / 2
                readonly property real cy: face.height / 2

                matrix: Qt.matrix4x4(c - cx * p * s, 0, s + cx * p * c, cx * (cx * p * s + 1 - c),
                                     -cy * p * s, 1, cy * p * c, cy * p * cx * s,
                                     -s, 0, c, cx * s,
                                     -p * s, 0, p * c, 1 + p * cx * s)
            }

            CardBack {
                objectName: "cardBack"
                anchors.fill: parent
                visible: !card.frontShown
                color: card.backColor
                symbol: card.backSymbol
                pattern: card.backPattern
                symbolSize: 44
            }

            Rectangle {
                objectName: "cardFront"
                anchors.fill: parent
                visible: card.frontShown
                radius: 24
                color: Theme.cream
                border.width: card.matched ? 4 : 0
                border.color: Theme.leaf

                // Past the middle of the turn the card shows its back side: mirror the front
                // so that it reads correctly.
                transform: Scale {
                    origin.x: face.width / 2
                    xScale: card.reduceMotion ? 1 : -1
                }

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    spacing: 4

                    ItemFace {
                        anchors.horizontalCenter: parent.horizontalCenter
                        emoji: card.emoji
                        image: card.image
                        size: Math.min(90, parent.width * 0.7)
                        // A photo fills the card above its word.
                        photoSize: Math.max(1.18 * size, Math.min(parent.width, card.height - 24 - (card.showWords ? Math.min(30, card.height * 0.2) + 4 : 0)))
                    }

                    Text {
                        width: parent.width
                        height: card.showWords ? Math.min(30, card.height * 0.2) : 0
                        visible: card.showWords
                        text: card.word
                        color: Theme.ink
                        font.pixelSize: 22
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            // The ink under the finger.
            Rectangle {
                anchors.fill: parent
                radius: 24
                color: "white"
                opacity: card.down ? 0.28 : 0

                Behavior on opacity {
                    NumberAnimation {
                        duration: card.down ? 60 : 300
                    }
                }
            }
        }
    }
}
