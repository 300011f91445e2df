// The gate's number stage: the number asked for by its Italian word, whatever the interface
// language, and four numbers in digits to choose from.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Column {
    id: stage

    property ParentalGateState gateState: null

    //: {word} is the Italian word of a number, also in the English interface.
    readonly property string question: qsTr("Tap the number %1").arg(stage.gateState ? stage.gateState.word : "")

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
        text: stage.question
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
                // The focus lands on a number when the question appears: the reader says the
                // question with it.
                Accessible.description: stage.question
                font.pixelSize: 22
                leftPadding: 24
                rightPadding: 24
                onClicked: stage.pick(option.modelData)
            }
        }
    }
}
