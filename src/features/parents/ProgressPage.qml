// How the active child is doing with the target language's words: the learned count, the words
// learned and the time played over the last weeks, a printable report, the words in each
// learning state, the current week and the words to review together, each heard again at a tap. Progress holds the figures; this page draws them.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

AdultPage {
    id: page

    readonly property Progress progress: Progress {
        shown: page.shown
    }

    objectName: "progressPage"
    title: qsTr("Progress")
    scrollName: "progressScroll"

    SectionHeading {
        objectName: "progressHeading"
        Layout.topMargin: 0
        text: page.progress.heading
    }

    Label {
        objectName: "progressWeek"
        Layout.fillWidth: true
        visible: page.progress.weekLine !== ""
        text: page.progress.weekLine
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    SectionHeading {
        Layout.topMargin: 16
        text: qsTr("Words learned")
    }

    HistoryPanel {
        objectName: "wordsHistory"
        chartName: "wordsChart"
        kind: "area"
        figures: page.progress.wordsChart
        legend: true
    }

    SectionHeading {
        text: qsTr("Time played")
    }

    HistoryPanel {
        objectName: "timeHistory"
        chartName: "timeChart"
        kind: "bars"
        figures: page.progress.timeChart
    }

    ListRow {
        objectName: "printReportRow"
        Layout.topMargin: 8
        emoji: "🖨️"
        title: qsTr("Print a report")
        subtitle: page.progress.reportStatus !== "" ? page.progress.reportStatus
                  : qsTr("An A4 page to print or share: words learned, play time, missions, stars.")
        // Stays a Tab stop while the report is made (it may hold the focus); a second press
        // meanwhile does nothing.
        clickable: true
        onClicked: page.progress.printReport()
    }

    SectionHeading {
        text: qsTr("Words by state")
    }

    ProgressHint {
        objectName: "statesHint"
        text: qsTr("Words will show up here as you play")
        visible: !page.progress.hasWords
    }

    Repeater {
        model: page.progress.hasWords ? page.progress.states : []

        delegate: ProgressStateRow {
            required property var modelData
            required property int index

            objectName: "stateRow_" + index
            barName: "stateBar_" + index
            figures: modelData
        }
    }

    SectionHeading {
        text: qsTr("Words to review together")
    }

    ProgressHint {
        objectName: "reviewHint"
        text: qsTr("Words will show up here as you play")
        visible: page.progress.reviews.length === 0
    }

    Repeater {
        model: page.progress.reviews

        delegate: RowLayout {
            id: review

            required property var modelData
            required property int index

            Layout.fillWidth: true
            spacing: 0

            ItemFace {
                Layout.leftMargin: 8
                item: review.modelData.item
                size: 28
            }

            ListRow {
                objectName: "reviewRow_" + review.index
                title: review.modelData.title
                subtitle: review.modelData.subtitle

                IconButton {
                    objectName: "listenButton_" + review.index
                    glyph: "🔊"
                    tip: qsTr("Listen again")
                    onClicked: page.progress.listen(review.index)
                }
            }
        }
    }

    AdultCard {
        Layout.topMargin: 24

        Label {
            objectName: "progressPrivacy"
            Layout.fillWidth: true
            text: qsTr("All data stays on this device. No account, no ads, no tracking.")
            color: Theme.onSurface
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }
    }
}
