// A labelled row of big choices, one of them selected: [{value, label}].
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: row

    property string heading
    property var options: []
    property string selectedValue

    signal chosen(string value)

    spacing: 8

    SectionLabel {
        objectName: "optionHeading"
        Layout.fillWidth: true
        text: row.heading
    }

    Flow {
        Layout.fillWidth: true
        spacing: 12

        Repeater {
            model: row.options

            delegate: BigChoiceChip {
                required property var modelData

                objectName: "optionChip_" + modelData.value
                text: modelData.label
                selected: modelData.value === row.selectedValue
                onClicked: row.chosen(modelData.value)
            }
        }
    }
}
