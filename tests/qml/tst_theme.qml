// The themed controls: button sizes and labels, the title bar's centred title.
import QtQuick
import QtTest
import Lunaroo

Item {
    id: root

    width: 800
    height: 600

    Component {
        id: filled

        FilledButton {
            text: "Go"
        }
    }

    Component {
        id: outlined

        OutlinedButton {
            text: "A much longer label"
        }
    }

    Component {
        id: titleBar

        TitleBar {
            width: 800
            title: "Lunaroo"
        }
    }

    TestCase {
        function test_buttonsAreAtLeast64Square() {
            const small = createTemporaryObject(filled, root);
            verify(small.width >= 64 && small.height >= 64);
            compare(small.font.pixelSize, 22);
            compare(small.font.weight, Font.DemiBold);
            compare(small.background.radius, 24);
            const wide = createTemporaryObject(outlined, root);
            verify(wide.width > 64);
            compare(wide.height, 64);
            compare(wide.font.pixelSize, 20);
            compare(wide.Accessible.name, "A much longer label");
        }

        function test_titleStaysCentredWithOrWithoutBack() {
            const bar = createTemporaryObject(titleBar, root);
            const label = findChild(bar, "titleLabel");
            verify(label);
            for (const back of [false, true]) {
                bar.showBack = back;
                const centre = label.mapToItem(bar, label.width / 2, 0).x;
                fuzzyCompare(centre, bar.width / 2, 1);
                compare(findChild(bar, "backButton").visible, back);
            }
        }

        name: "Theme"
        when: windowShown
    }
}
