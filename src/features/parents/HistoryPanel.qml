// One picture of the child's history on the progress page: its one-line reading, the chart
// (areas or bars) and, for stacked areas, what each colour means. Screen readers hear the
// reading as the chart's name and every point as its description.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

ColumnLayout {
    id: panel

    // {labels, series: [{name, colour, values}], reading, description, limit?, limitLabel?}
    property var figures: ({})
    property string kind: "area"
    property string chartName
    property bool legend: false

    Layout.fillWidth: true
    spacing: 6

    Label {
        objectName: panel.chartName + "Reading"
        Layout.fillWidth: true
        Layout.leftMargin: 8
        text: panel.figures.reading ?? ""
        color: Theme.onSurface
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    HistoryChart {
        objectName: panel.chartName
        Layout.fillWidth: true
        Layout.preferredHeight: 150
        kind: panel.kind
        labels: panel.figures.labels ?? []
        series: panel.figures.series ?? []
        limit: panel.figures.limit ?? 0
        limitLabel: panel.figures.limitLabel ?? ""
        textColor: Theme.onSurfaceVariant
        gridColor: Theme.fade(Theme.ink, 0.14)
        limitColor: Theme.error
        backgroundColor: Theme.background
        font.family: Theme.fontFamily
        font.pixelSize: 13
        Accessible.role: Accessible.Chart
        Accessible.name: panel.figures.reading ?? ""
        Accessible.description: panel.figures.description ?? ""
    }

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        visible: panel.legend
        spacing: 16
        Accessible.ignored: true

        Repeater {
            model: panel.legend ? panel.figures.series ?? [] : []

            delegate: Row {
                id: key

                required property var modelData

                spacing: 6

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: 4
                    color: key.modelData.colour
                }

                Label {
                    text: key.modelData.name
                    color: Theme.onSurfaceVariant
                    font.pixelSize: Theme.bodySize - 2
                }
            }
        }
    }
}
