// The frame of a grown-ups' page: a plain top bar (back arrow, title, actions) over a scrolling
// column with 16 points of margin, on the app's quiet background.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Page {
    id: page

    property var routeEntry: ({})
    property string title
    // Children of the column, laid out top to bottom at the column's width.
    default property alias content: column.data
    // Controls at the right of the top bar (IconButton).
    property alias actions: actionRow.data
    // objectName of the scrolling list, for the tests.
    property alias scrollName: scroller.objectName
    property alias scroller: scroller
    // Free space under the last row (a floating button may sit there).
    property real bottomSpace: 32
    // Long lines are hard to read on a wide window.
    property real maxContentWidth: 860
    // Set by the route host: this page is the one on top.
    property bool shown: true
    // Items floating over the list (a floating action button).
    property alias overlay: overlayHolder.data

    background: Rectangle {
        color: Theme.background
    }

    header: ToolBar {
        id: bar

        implicitHeight: 64
        background: Rectangle {
            color: Theme.surface

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Theme.fade(Theme.ink, 0.12)
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8

            IconButton {
                objectName: "backButton"
                glyph: "←"
                plainGlyph: true
                tip: qsTr("Back")
                onClicked: App.router.pop()
            }

            Label {
                objectName: "titleLabel"
                Layout.fillWidth: true
                text: page.title
                elide: Text.ElideRight
                color: Theme.onSurface
                font.pixelSize: 24
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Row {
                id: actionRow

                spacing: 4
            }
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 16 + page.bottomSpace
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column

            x: Math.max(16, (scroller.width - width) / 2)
            y: 16
            width: Math.min(page.maxContentWidth, scroller.width - 32)
            spacing: 0
        }
    }

    Item {
        id: overlayHolder

        anchors.fill: parent
    }
}
