// What the gate dialog shows, 360 wide: the hold circle, or the number question once the hold
// is complete.
import QtQuick
import Lunaroo

Item {
    id: body

    property ParentalGateState gateState: null
    readonly property bool numberStage: !!gateState && gateState.numberStage
    // What the dialog asks now, for a screen reader: the hold, then the number.
    readonly property string question: numberStage ? numbers.question : qsTr("Hold for 3 seconds")

    signal rightNumber

    // The keys go to what the stage shows: the circle, then the first number.
    function takeFocus() {
        if (body.numberStage)
            numbers.takeFocus();
        else
            hold.takeFocus();
    }

    implicitWidth: 360
    implicitHeight: numberStage ? numbers.implicitHeight : hold.implicitHeight
    onNumberStageChanged: takeFocus()
    onGateStateChanged: if (gateState)
        takeFocus()

    ParentalGateHold {
        id: hold

        width: body.width
        visible: !!body.gateState && !body.numberStage
        gateState: body.gateState
    }

    ParentalGateNumbers {
        id: numbers

        width: body.width
        visible: body.numberStage
        gateState: body.gateState
        onRightNumber: body.rightNumber()
    }
}
