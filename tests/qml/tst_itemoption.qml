// A game's answer option: its accessible name, the word under the picture, the key badge, and
// the sideways shake while it is marked wrong (and back when the mark clears).
import QtQuick
import QtTest
import Lunaroo

Item {
    id: root

    width: 800
    height: 400

    Component {
        id: optionComponent

        ItemOption {
            item: ({
                    "id": "cat",
                    "emoji": "🐱",
                    "image": "",
                    "word": "gatto"
                })
        }
    }

    TestCase {
        name: "ItemOption"
        when: windowShown

        function test_namedByItsWordOrItsId() {
            const option = createTemporaryObject(optionComponent, root);
            compare(option.Accessible.name, "gatto");
            option.item = {
                "id": "dog",
                "emoji": "🐶",
                "image": "",
                "word": ""
            };
            compare(option.Accessible.name, "dog");
        }

        function test_theShakeSwingsTenPointsEachWayAndComesBack() {
            const option = createTemporaryObject(optionComponent, root);
            const shake = option.transform[0];
            compare(shake.x, 0);
            const cases = [[0.125, 10], [0.375, -10], [0.5, 0], [1, 0]];
            for (const [progress, x] of cases) {
                shake.progress = progress;
                fuzzyCompare(shake.x, x, 1e-9, "progress " + progress);
            }
            shake.progress = 0;

            option.wrong = true;
            tryCompare(shake, "progress", 1);
            option.wrong = false;
            tryCompare(shake, "progress", 0);
        }
    }
}
