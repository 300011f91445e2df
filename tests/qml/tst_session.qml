// The play-time limit's views: the parental gate dialog (sizes, colours, the hold on the test's
// clock, the number question, what it reports), the good-night screen's layout, and the guard's
// sleeping cat that lets taps through.
import QtQuick
import QtTest
import Lunaroo

Item {
    id: root

    width: 1000
    height: 700

    Component {
        id: gateComponent

        ParentalGate {}
    }

    Component {
        id: goodNightComponent

        GoodNightScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: guardComponent

        SessionGuard {
            id: guard

            property int taps: 0
            property int keys: 0

            width: root.width
            height: root.height

            MouseArea {
                objectName: "screenBelow"
                anchors.fill: parent
                focus: true
                onClicked: guard.taps += 1
                Keys.onPressed: guard.keys += 1
            }
        }
    }

    SignalSpy {
        id: finishedSpy

        signalName: "finished"
    }

    TestCase {
        id: gateCase

        function openGate() {
            const gate = createTemporaryObject(gateComponent, root);
            finishedSpy.clear();
            finishedSpy.target = gate;
            gate.show();
            tryCompare(gate, "opened", true);
            return gate;
        }

        function item(gate, name) {
            return findChild(gate.contentItem, name);
        }

        function holdToTheQuestion(gate) {
            const circle = item(gate, "gateHoldCircle");
            mousePress(circle);
            testApp.advanceSteadyClock(3000);
            tryCompare(gate.gateState, "numberStage", true);
            mouseRelease(circle);
        }

        function mix(from, to, p) {
            return from + (to - from) * p;
        }

        function test_atRest() {
            const gate = openGate();
            compare(gate.title, "Grown-ups only");
            compare(gate.contentItem.width, 360);
            compare(item(gate, "gateHoldPrompt").text, "Hold for 3 seconds");
            compare(item(gate, "gateHoldPrompt").font.pixelSize, 20);
            const circle = item(gate, "gateHoldCircle");
            compare(circle.width, 140);
            compare(circle.height, 140);
            compare(circle.border.width, 4);
            verify(Qt.colorEqual(circle.border.color, "#EE4F78"));
            verify(Qt.colorEqual(circle.color, "#FFFCF1"));
            compare(item(gate, "gateHoldSeconds").text, "0");
            compare(item(gate, "gateHoldSeconds").font.pixelSize, 40);
            const prompt = item(gate, "gateHoldPrompt");
            compare(circle.mapToItem(prompt, 0, 0).y - prompt.height, 16);
        }

        function test_theCircleFillsAndCountsWhileHeld() {
            const gate = openGate();
            const circle = item(gate, "gateHoldCircle");
            const seconds = item(gate, "gateHoldSeconds");
            mousePress(circle);
            testApp.advanceSteadyClock(1500);
            tryCompare(seconds, "text", "2");
            fuzzyCompare(circle.color.g, mix(0xFC, 0xD4, 0.5) / 255, 0.01);
            fuzzyCompare(circle.color.b, mix(0xF1, 0x47, 0.5) / 255, 0.01);
            testApp.advanceSteadyClock(1000);
            tryCompare(seconds, "text", "3");
            mouseRelease(circle);
            compare(seconds.text, "0");
            verify(Qt.colorEqual(circle.color, "#FFFCF1"));
            verify(!gate.gateState.numberStage);
        }

        function test_theQuestionAndTheRightNumber() {
            const gate = openGate();
            holdToTheQuestion(gate);
            const prompt = item(gate, "gateNumberPrompt");
            compare(prompt.text, "Tap the number " + gate.gateState.word);
            compare(prompt.font.pixelSize, 20);
            const options = gate.gateState.options;
            compare(options.length, 4);
            const first = item(gate, "gateOption_" + options[0]);
            const second = item(gate, "gateOption_" + options[1]);
            compare(first.text, String(options[0]));
            compare(first.font.pixelSize, 22);
            compare(second.x - (first.x + first.width), 12);
            compare(first.mapToItem(prompt, 0, 0).y - prompt.height, 16);

            mouseClick(item(gate, "gateOption_" + gate.gateState.answer));
            tryCompare(finishedSpy, "count", 1);
            compare(finishedSpy.signalArguments[0][0], true);
            verify(!gate.visible);
            compare(gate.gateState, null);
        }

        function test_cancelAndATapOutsideReportFalse() {
            const gate = openGate();
            mouseClick(findChild(gate.footer, "gateCancel"));
            tryCompare(finishedSpy, "count", 1);
            compare(finishedSpy.signalArguments[0][0], false);

            finishedSpy.clear();
            gate.show();
            tryCompare(gate, "opened", true);
            mouseClick(root, 5, 5);
            tryCompare(finishedSpy, "count", 1);
            compare(finishedSpy.signalArguments[0][0], false);
        }

        name: "ParentalGate"
        when: windowShown
    }

    TestCase {
        function cleanup() {
            testApp.setReduceMotion(false);
            testApp.setSessionMinutes(0);
            App.sessionTimer.restart();
        }

        function test_layout() {
            const screen = createTemporaryObject(goodNightComponent, root);
            verify(Qt.colorEqual(screen.color, "#F21B1B33"));
            const mascot = findChild(screen, "goodNightMascot");
            const title = findChild(screen, "goodNightTitle");
            const message = findChild(screen, "goodNightMessage");
            const button = findChild(screen, "goodNightGrownUpsButton");
            compare(mascot.mood, MascotMood.Sleep);
            compare(mascot.size, 120);
            compare(title.text, "Time to say goodbye");
            compare(title.font.pixelSize, 30);
            compare(title.font.bold, true);
            verify(Qt.colorEqual(title.color, "#FFF6DA"));
            compare(message.text, "The mascot is going to sleep. See you tomorrow!");
            compare(message.font.pixelSize, 20);
            verify(Qt.colorEqual(message.color, "#FFF6DA"));
            compare(title.y - (mascot.y + mascot.height), 16);
            compare(message.y - (title.y + title.height), 8);
            compare(button.y - (message.y + message.height), 28);
            verify(button.width >= 220);
            verify(button.height >= 64);
            compare(button.text, "Grown-ups only");
            fuzzyCompare(button.mapToItem(screen, button.width / 2, 0).x, screen.width / 2, 1);
        }

        function test_theMascotSleepsStillWithReducedMotion() {
            testApp.setReduceMotion(true);
            const screen = createTemporaryObject(goodNightComponent, root);
            verify(!findChild(screen, "goodNightMascot").moving);
        }

        function test_theSleepingCatLetsTapsThrough() {
            testApp.setReduceMotion(true);
            testApp.setSessionMinutes(1);
            App.sessionTimer.restart();
            const guard = createTemporaryObject(guardComponent, root, {
                "path": "/games/memory"
            });
            testApp.playFor(60);
            const cat = findChild(guard, "sleepingCat");
            verify(cat.visible);
            compare(cat.size, 56);
            verify(cat.moving, "the corner cat moves even with reduced motion");
            compare(guard.width - (cat.x + cat.width), 12);
            compare(guard.height - (cat.y + cat.height), 12);
            verify(!findChild(guard, "goodNightLoader").item);

            mouseClick(cat);
            compare(guard.taps, 1);
        }

        function test_theGoodNightScreenCoversScreensThatAreNotBusy() {
            testApp.setSessionMinutes(1);
            App.sessionTimer.restart();
            const guard = createTemporaryObject(guardComponent, root, {
                "path": "/album"
            });
            verify(!findChild(guard, "goodNightLoader").item);
            findChild(guard, "screenBelow").forceActiveFocus();
            keyClick(Qt.Key_1);
            compare(guard.keys, 1, "keys reach the screen while time runs");
            testApp.playFor(60);
            const cover = findChild(guard, "goodNightLoader").item;
            verify(cover);
            compare(cover.width, guard.width);
            compare(cover.height, guard.height);
            verify(!findChild(guard, "sleepingCat").visible);

            mouseClick(guard, 50, 50);
            compare(guard.taps, 0, "the screen below gets no taps");
            keyClick(Qt.Key_1);
            keyClick(Qt.Key_Space);
            compare(guard.keys, 1, "nor keys");

            // A screen below that takes the keys back (its shortcuts shown anew) loses them.
            findChild(guard, "screenBelow").forceActiveFocus();
            wait(50);
            keyClick(Qt.Key_1);
            compare(guard.keys, 1);

            App.sessionTimer.restart();
            verify(!findChild(guard, "goodNightLoader").item);
        }

        name: "GoodNight"
        when: windowShown
    }
}
