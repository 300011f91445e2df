// One learning state on the progress page: its label, a bar filled to its share of the fullest
// state, and its count.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

RowLayout {
    id: row

    // {label, colour, count, fraction} from the view model.
    property var figures: ({})
    // objectName of the bar, for the tests.
    property string barName

    Layout.fillWidth: true
    Layout.minimumHeight: 36
    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: (row.figures.label ?? "") + ": " + (row.figures.count ?? 0)

    Label {
        Layout.preferredWidth: 130
        text: row.figures.label ?? ""
        color: Theme.onSurface
        font.pixelSize: Theme.bodySize
        elide: Text.ElideRight
    }

    Rectangle {
        id: track

        objectName: row.barName
        // The cream track shows on the cream page by its outline.
        Layout.fillWidth: true
        implicitHeight: 18
        radius: height / 2
        color: Theme.cream
        border.width: 1
        border.color: Theme.fade(Theme.ink, 0.12)

        Rectangle {
            objectName: "fill"
            width: track.width * (row.figures.fraction ?? 0)
            height: track.height
            radius: height / 2
            visible: width > 0
            color: row.figures.colour ?? "transparent"
        }
    }

    Label {
        Layout.preferredWidth: 44
        horizontalAlignment: Text.AlignRight
        text: row.figures.count ?? 0
        color: Theme.onSurface
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
    }
}
