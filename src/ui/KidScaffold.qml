// The frame of every page a child sees: the background's gradient and drifting decorations, a
// title row (back button, centred title, actions) and the body, with sparkles over it all.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import Lunaroo

Item {
    id: scaffold

    default property alias body: bodyHolder.data
    property alias actions: actionRow.data
    property string title
    // Empty: the active child's own background.
    property string background
    property bool showBack: false
    // Leaves out the decorations on pages that want a quiet background.
    property bool calm: false
    readonly property string shownBackground: background !== "" ? background : App.backgroundId
    readonly property bool reduceMotion: App.reduceMotion

    Rectangle {
        id: backdrop

        readonly property var colours: Backgrounds.gradient(scaffold.shownBackground)

        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: backdrop.colours[0]
            }

            GradientStop {
                position: 0.5
                color: backdrop.colours[1]
            }

            GradientStop {
                position: 1
                color: backdrop.colours[2]
            }
        }
    }

    BackgroundDecorations {
        id: decorations

        objectName: "backgroundDecorations"
        Accessible.ignored: true
        anchors.fill: parent
        background: scaffold.shownBackground
        animate: !scaffold.reduceMotion && !scaffold.calm
    }

    SparkleLayer {
        id: sparkles

        objectName: "sparkleLayer"
        anchors.fill: parent
        active: !scaffold.reduceMotion

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                id: titleRow

                readonly property real sideWidth: Math.max(scaffold.showBack ? 64 : 0, actionRow.children.length > 0 ? actionRow.implicitWidth : 0)

                objectName: "titleRow"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.topMargin: 8
                Layout.preferredHeight: 72
                spacing: 8

                // The sides are as wide as each other, so that the title sits in the middle.
                Item {
                    objectName: "titleLeading"
                    visible: titleRow.sideWidth > 0
                    implicitWidth: titleRow.sideWidth
                    implicitHeight: 64

                    AbstractButton {
                        id: backButton

                        objectName: "backButton"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        visible: scaffold.showBack
                        implicitWidth: 64
                        implicitHeight: 64
                        focusPolicy: Qt.TabFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Back")

                        // A screen reader's Press acts as a tap.
                        function accessiblePressAction() {
                            if (backButton.enabled)
                                backButton.clicked();
                        }
                        onClicked: if (App.router.depth > 1) App.router.pop()

                        background: Rectangle {
                            radius: 32
                            color: backButton.down ? Theme.fade(Theme.cream, 0.9) : Theme.fade(Theme.cream, 0.7)
                            scale: backButton.down ? 0.94 : 1
                        }

                        contentItem: Item {
                            Shape {
                                anchors.centerIn: parent
                                width: 32
                                height: 32

                                ShapePath {
                                    strokeColor: Theme.ink
                                    strokeWidth: 4
                                    fillColor: "transparent"
                                    capStyle: ShapePath.RoundCap
                                    joinStyle: ShapePath.RoundJoin
                                    startX: 26
                                    startY: 16

                                    PathLine { x: 7; y: 16 }
                                    PathMove { x: 15; y: 7 }
                                    PathLine { x: 6; y: 16 }
                                    PathLine { x: 15; y: 25 }
                                }
                            }
                        }
                    }
                }

                Text {
                    objectName: "titleLabel"
                    Layout.fillWidth: true
                    text: scaffold.title
                    color: Backgrounds.titleColor(scaffold.shownBackground)
                    font.pixelSize: 26
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Item {
                    objectName: "titleTrailing"
                    visible: titleRow.sideWidth > 0
                    implicitWidth: titleRow.sideWidth
                    implicitHeight: 64

                    Row {
                        id: actionRow

                        objectName: "actionRow"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        visible: children.length > 0
                    }
                }
            }

            Item {
                id: bodyHolder

                objectName: "scaffoldBody"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
