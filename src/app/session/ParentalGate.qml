// The parental gate: a three-second press on the circle, then the number whose Italian word is
// shown. It keeps out a child who cannot read yet; nothing is stored or counted.
//
// Use it by declaring one and calling show(); finished(passed) comes once per opening:
//
//     ParentalGate {
//         id: gate
//         onFinished: passed => { if (passed) App.router.push("/parents") }
//     }
//     onClicked: gate.show()
//
// passed is true only for the right number; Cancel, Escape and a tap outside give false. Every
// opening draws new numbers; show() on an open gate does nothing. A gate declared inside a
// screen dies with it, so a screen that has gone away never hears the answer.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Lunaroo

Dialog {
    id: gate

    property ParentalGateState gateState: null
    property bool passed: false

    signal finished(bool passed)

    function show() {
        if (gate.visible)
            return;
        gate.passed = false;
        gate.gateState = App.newParentalGateState();
        gate.open();
    }

    objectName: "parentalGate"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 8
    title: qsTr("Grown-ups only")
    onClosed: {
        const passed = gate.passed;
        if (gate.gateState)
            gate.gateState.dispose();
        gate.gateState = null;
        gate.finished(passed);
    }

    background: Rectangle {
        radius: 24
        color: Theme.cream
    }

    header: Label {
        objectName: "gateTitle"
        text: gate.title
        padding: 24
        bottomPadding: 8
        color: Theme.ink
        font.pixelSize: 24
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
    }

    footer: Item {
        implicitHeight: cancel.implicitHeight + 16
        implicitWidth: cancel.implicitWidth + 32

        Button {
            id: cancel

            objectName: "gateCancel"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            flat: true
            text: qsTr("Cancel")
            font.pixelSize: 20
            font.weight: Font.DemiBold
            implicitHeight: 64
            implicitWidth: Math.max(64, implicitContentWidth + 32)
            Accessible.name: text
            Accessible.role: Accessible.Button

            // A screen reader's Press acts as a tap.
            function accessiblePressAction() {
                if (cancel.enabled)
                    cancel.clicked();
            }
            onClicked: gate.reject()

            contentItem: Label {
                // The button itself carries the name.
                Accessible.ignored: true

                text: cancel.text
                font: cancel.font
                color: Theme.berry
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                radius: 24
                color: cancel.down ? Theme.fade(Theme.berry, 0.16) : cancel.hovered ? Theme.fade(Theme.berry, 0.08) : "transparent"
            }
        }
    }

    // The question is the dialog's description: the item it is drawn in is what a screen
    // reader meets as the dialog.
    function describe() {
        if (gate.contentItem && gate.contentItem.parent)
            AccessibleText.setDescription(gate, gate.contentItem.parent, (gate.contentItem as ParentalGateBody).question);
    }

    onOpened: describe()

    contentItem: ParentalGateBody {
        onQuestionChanged: gate.describe()
        gateState: gate.gateState
        onRightNumber: {
            gate.passed = true;
            gate.accept();
        }
    }
}
