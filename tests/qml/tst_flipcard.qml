// A memory card on the table: which face shows along the turn, the perspective turn that reads
// correctly once over, the reduced-motion swap without rotation, and a matched card.
import QtQuick
import QtTest
import Lunaroo

Item {
    id: root

    width: 400
    height: 400

    Component {
        id: cardComponent

        FlipCard {
            width: 200
            height: 200
            margin: 7
            emoji: "🐱"
            word: "gatto"
            label: "gatto"
        }
    }

    TestCase {
        name: "FlipCard"
        when: windowShown

        function findChild(item, name) {
            if (item.objectName === name)
                return item;
            for (let i = 0; i < item.children.length; ++i) {
                const found = findChild(item.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }

        function makeCard(props) {
            const card = createTemporaryObject(cardComponent, root, props);
            verify(card);
            return card;
        }

        // The turn is animated: wait until it gets there.
        function turnTo(card, value) {
            card.flip = value;
            tryCompare(card, "flip", value);
        }

        function matrixOf(card) {
            return findChild(card, "cardFace").transform[0].matrix;
        }

        function test_facesAlongTheTurn_data() {
            return [
                { tag: "turning", reduceMotion: false },
                { tag: "reduced motion", reduceMotion: true }
            ];
        }

        function test_facesAlongTheTurn(data) {
            const card = makeCard({ reduceMotion: data.reduceMotion });
            const back = findChild(card, "cardBack");
            const front = findChild(card, "cardFront");
            turnTo(card, 0.49);
            verify(back.visible);
            verify(!front.visible);
            turnTo(card, 0.5);
            verify(!back.visible);
            verify(front.visible);
        }

        function test_reducedMotionNeverRotates() {
            const card = makeCard({ reduceMotion: true });
            for (const value of [0, 0.3, 0.7, 1]) {
                turnTo(card, value);
                const m = matrixOf(card);
                compare(m.m11, 1);
                compare(m.m14, 0);
                compare(m.m41, 0);
                compare(m.m44, 1);
            }
            // The front is not mirrored either: its corner is where it is drawn.
            turnTo(card, 1);
            const corner = findChild(card, "cardFront").mapToItem(card, 10, 10);
            fuzzyCompare(corner.x, 17, 0.01);
        }

        function test_turningInPerspective() {
            const card = makeCard({ reduceMotion: false });
            turnTo(card, 0.25);
            const m = matrixOf(card);
            // A quarter of the way: turned by 45° with a perspective factor of 0.0012.
            fuzzyCompare(m.m41, -0.0012 * Math.SQRT1_2, 1e-9);
            fuzzyCompare(m.m11, Math.SQRT1_2 - 93 * 0.0012 * Math.SQRT1_2, 1e-9);
            // Turned over, the mirrored front reads the right way round.
            turnTo(card, 1);
            const corner = findChild(card, "cardFront").mapToItem(card, 10, 10);
            fuzzyCompare(corner.x, 17, 0.01);
            fuzzyCompare(corner.y, 17, 0.01);
        }

        function test_accessibleNameFollowsTheFace() {
            const card = makeCard({});
            compare(card.Accessible.name, "covered card");
            card.faceUp = true;
            compare(card.Accessible.name, "gatto");
            card.faceUp = false;
            card.matched = true;
            compare(card.Accessible.name, "gatto");
        }

        function test_aMatchedCardGrowsWithAGreenBorder() {
            const card = makeCard({ faceUp: true });
            const face = findChild(card, "cardFace");
            const front = findChild(card, "cardFront");
            compare(face.width, 186);
            compare(front.border.width, 0);
            card.matched = true;
            compare(front.border.width, 4);
            compare(front.border.color, Qt.color("#69B259"));
            tryCompare(face, "width", 186 * 1.05);
        }
    }
}
