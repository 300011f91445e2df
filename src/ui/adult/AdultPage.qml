// The frame of a grown-ups' page: a plain top bar (back arrow, title, actions) over a scrolling
// column with 16 points of margin, on the app's quiet background.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Page {
    id: page

    property var routeEntry: ({})
    // Children of the column, laid out top to bottom at the column's width.
    default property alias content: column.data
    // Controls at the right of the top bar (IconButton).
    property alias actions: bar.actions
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

    header: AdultTopBar {
        id: bar

        title: page.title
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
            // The toolkit lists its Increase and Decrease actions twice; a screen reader moves
            // through the page by focus, which scrolls it.
            Accessible.ignored: true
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
