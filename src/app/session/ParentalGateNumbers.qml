// The gate's number stage: the number asked for by its Italian word, whatever the interface
// language, and four numbers in digits to choose from.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Column {
    id: stage

    property ParentalGateState gateState: null

    signal rightNumber

    function pick(number: int) {
        if (stage.gateState && stage.gateState.choose(number))
            stage.rightNumber();
    }

    function takeFocus() {
        options.itemAt(0)?.forceActiveFocus(Qt.TabFocusReason);
    }

    spacing: 16

    Label {
        objectName: "gateNumberPrompt"
        width: stage.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        //: {word} is the Italian word of a number, also in the English interface.
        text: qsTr("Tap the number %1").arg(stage.gateState ? stage.gateState.word : "")
        color: Theme.ink
        font.pixelSize: 20
    }

    Flow {
        width: stage.width
        spacing: 12

        Repeater {
            id: options

            model: stage.gateState ? stage.gateState.options : []

            OutlinedButton {
                id: option

                required property int modelData

                objectName: "gateOption_" + option.modelData
                text: option.modelData
                font.pixelSize: 22
                leftPadding: 24
                rightPadding: 24
                onClicked: stage.pick(option.modelData)
            }
        }
    }
}
