// The licences of the software, font and artwork the app is made of, as registered at start-up.
// A long text: the rows are made only as they scroll into view.
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Page {
    id: page

    title: qsTr("All licences")

    property var routeEntry: ({})
    // Read once: the texts are loaded when the page opens.
    readonly property var rows: App.licenses()

    objectName: "licencesPage"
    background: Rectangle {
        color: Theme.background
    }

    header: AdultTopBar {
        title: page.title
    }

    ListView {
        id: list

        objectName: "licencesList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.rows
        header: Label {
            objectName: "licencesAppName"
            x: (ListView.view.width - width) / 2
            width: Math.min(860, ListView.view.width - 32)
            topPadding: 16
            text: "Lunaroo"
            color: Theme.onSurface
            font.pixelSize: 32
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        bottomMargin: 32

        ScrollBar.vertical: ScrollBar {
            // Its actions are listed twice; the focus scrolls the page for a screen reader.
            Accessible.ignored: true
        }

        delegate: Label {
            required property var modelData
            required property int index
            readonly property bool heading: modelData.heading

            objectName: heading ? "licenceHeading_" + index : ""
            x: (ListView.view.width - width) / 2
            width: Math.min(860, ListView.view.width - 32)
            topPadding: heading ? 24 : 4
            bottomPadding: heading ? 8 : 4
            text: modelData.text
            color: Theme.onSurface
            font.pixelSize: heading ? 24 : Theme.bodySize - 2
            font.weight: heading ? Font.Bold : Font.Normal
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: heading ? Accessible.Heading : Accessible.StaticText
            Accessible.name: text
        }
    }
}
