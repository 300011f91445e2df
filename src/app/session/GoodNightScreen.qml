// Shown over the whole window once the play time is over: the mascot goes to sleep, and only a
// grown-up, through the parental gate, chooses: more play, the parents' area or good night.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Lunaroo

Rectangle {
    id: screen

    // A grown-up has passed the gate and chooses what comes next.
    property bool unlocked: false

    objectName: "goodNightScreen"
    color: Theme.night
    // A screen reader finds it in place of the screen it covers.
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Time to say goodbye")
    // Keys must not reach the screen below (its shortcuts would lead on into a game), and Tab
    // stays among the screen's own controls.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
            grownUps.forceActiveFocus(Qt.TabFocusReason);
        event.accepted = true;
    }
    Keys.onReleased: event => event.accepted = true
    // Only the screen on top takes the keys: one hidden under a game must leave them to it.
    // The focus goes to the first control, where a screen reader starts reading.
    function takeKeys() {
        if (screen.visible && !gate.visible)
            grownUps.forceActiveFocus(Qt.OtherFocusReason);
    }

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent)
            if (up === screen)
                return true;
        return false;
    }

    readonly property Item windowFocus: Window.activeFocusItem

    onVisibleChanged: takeKeys()
    onWindowFocusChanged: if (!holds(windowFocus))
        focusBack.restart()

    // Takes the keys back once whatever took them (not the gate) is done.
    Timer {
        id: focusBack

        interval: 0
        onTriggered: screen.takeKeys()
    }

    // Takes every press, hover and wheel turn.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 720)
        spacing: 0

        Mascot {
            objectName: "goodNightMascot"
            Layout.alignment: Qt.AlignHCenter
            mood: MascotMood.Sleep
            size: 120
            reduceMotion: App.reduceMotion
        }

        Label {
            objectName: "goodNightTitle"
            Layout.topMargin: 16
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Time to say goodbye")
            color: Theme.moonlight
            font.pixelSize: 30
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
        }

        Label {
            objectName: "goodNightMessage"
            Layout.topMargin: 8
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("The mascot is going to sleep. See you tomorrow!")
            color: Theme.moonlight
            font.pixelSize: 20
        }

        Button {
            id: grownUps

            objectName: "goodNightGrownUpsButton"
            Layout.topMargin: 28
            Layout.alignment: Qt.AlignHCenter
            visible: !screen.unlocked
            implicitWidth: Math.max(220, implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
            leftPadding: 24
            rightPadding: 28
            text: qsTr("Grown-ups only")
            font.pixelSize: 22
            font.weight: Font.DemiBold
            Accessible.name: text
            Accessible.role: Accessible.Button

            // A screen reader's Press acts as a tap.
            function accessiblePressAction() {
                if (grownUps.enabled)
                    grownUps.clicked();
            }
            onClicked: gate.show()

            contentItem: Row {
                spacing: 8

                LockIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    open: true
                    size: 26
                    color: "white"
                }

                Label {
                    // The button itself carries the name.
                    Accessible.ignored: true
                    anchors.verticalCenter: parent.verticalCenter
                    text: grownUps.text
                    font: grownUps.font
                    color: "white"
                }
            }

            background: Rectangle {
                radius: 24
                color: grownUps.down ? Qt.darker(Theme.berry, 1.15) : grownUps.hovered ? Qt.lighter(Theme.berry, 1.08) : Theme.berry
            }
        }

        // Once a grown-up has passed the gate: what happens now is theirs to say.
        Label {
            objectName: "goodNightChoicePrompt"
            visible: screen.unlocked
            Layout.topMargin: 28
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("What shall we do?")
            color: Theme.moonlight
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }

        Flow {
            visible: screen.unlocked
            Layout.topMargin: 12
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.alignment: Qt.AlignHCenter
            spacing: 12

            FilledButton {
                objectName: "goodNightMoreTimeButton"
                //: A new play period of the parents' limit, in minutes.
                text: qsTr("%n more minute(s)", "", App.sessionTimer ? App.sessionTimer.limitMinutes : 0)
                onClicked: {
                    const minutes = App.sessionTimer.limitMinutes;
                    App.sessionTimer.restart();
                    App.showMessage(qsTr("%n more minute(s) of play", "", minutes));
                }
            }

            FilledButton {
                objectName: "goodNightParentsButton"
                text: qsTr("Parents' area")
                onClicked: {
                    screen.unlocked = false;
                    App.sessionTimer.openParents();
                    App.router.push("/parents");
                }
            }

            FilledButton {
                objectName: "goodNightSleepButton"
                text: qsTr("Good night")
                onClicked: {
                    screen.unlocked = false;
                    grownUps.forceActiveFocus();
                }
            }
        }
    }

    ParentalGate {
        id: gate

        onFinished: passed => {
            screen.unlocked = passed;
        }
    }
}
