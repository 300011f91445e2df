// The child-facing views: title centring, key hints on narrow windows, tile entrances, chips
// without an action, emoji artwork and its fallback, and what reduced motion turns off.
import QtQuick
import QtTest
import Lunaroo

Item {
    id: root

    // Kept by a screen across rebuilds of its tiles.
    property var playedEntrances: ({})

    width: 1000
    height: 700

    Component {
        id: scaffoldComponent

        KidScaffold {
            width: 1000
            height: 700
            title: "Giochi"
        }
    }

    Component {
        id: actionComponent

        Rectangle {
            width: 64
            height: 64
        }
    }

    Component {
        id: badgeComponent

        KeyBadge {
            label: "1"
        }
    }

    Component {
        id: entranceComponent

        TileEntrance {
            BigTile {
                emoji: "🐱"
                label: "Gatto"
            }
        }
    }

    Component {
        id: rememberedEntrance

        TileEntrance {
            index: 2
            playedKeys: root.playedEntrances

            BigTile {
                label: "Cane"
            }
        }
    }

    Component {
        id: chipComponent

        AvatarChip {
            name: "Ada"
        }
    }

    Component {
        id: emojiComponent

        EmojiArt {
            size: 100
        }
    }

    Component {
        id: mascotComponent

        Mascot {
            mood: MascotMood.Happy
        }
    }

    Component {
        id: controllerComponent

        BurstController {
            duration: 500
        }
    }

    Component {
        id: trayComponent

        TrayItem {}
    }

    Component {
        id: pianoComponent

        PianoKeyboard {
            width: 800
            height: 220
            low: 60
            high: 72
        }
    }

    Component {
        id: celebrationComponent

        Celebration {
            width: 800
            height: 600
        }
    }

    TestCase {
        function cleanup() {
            testApp.setReduceMotion(false);
        }

        function test_titleIsCentred_data() {
            return [
                { "tag": "no back, no actions", "back": false, "actions": 0 },
                { "tag": "back, no actions", "back": true, "actions": 0 },
                { "tag": "no back, one action", "back": false, "actions": 1 },
                { "tag": "back, two actions", "back": true, "actions": 2 }
            ];
        }

        function test_titleIsCentred(data) {
            const page = createTemporaryObject(scaffoldComponent, root, { "showBack": data.back });
            const actions = [];
            for (let i = 0; i < data.actions; ++i)
                actions.push(createTemporaryObject(actionComponent, root));
            page.actions = actions;
            waitForRendering(page);
            const title = findChild(page, "titleLabel");
            const centre = title.mapToItem(page, title.width / 2, 0).x;
            compare(findChild(page, "backButton").visible, data.back);
            fuzzyCompare(centre, page.width / 2, 1);
        }

        function test_aPlayedPianoKeyLightsForAMoment_data() {
            return [
                { "tag": "touched white key", "midi": 64, "touch": true },
                { "tag": "touched black key", "midi": 61, "touch": true },
                { "tag": "computer key", "midi": 67, "touch": false }
            ];
        }

        function test_aPlayedPianoKeyLightsForAMoment(data) {
            const keyboard = createTemporaryObject(pianoComponent, root);
            waitForRendering(keyboard);
            const key = findChild(keyboard, "pianoKey" + data.midi);
            const before = String(key.shown);
            if (data.touch) {
                const centre = key.mapToItem(keyboard, key.width / 2, key.height * 0.4);
                mousePress(keyboard, centre.x, centre.y);
                mouseRelease(keyboard, centre.x, centre.y);
            } else {
                keyboard.flash(data.midi);
            }
            verify(key.lit);
            verify(String(key.shown) !== before);
            tryVerify(() => !key.lit, 1000);
            compare(String(key.shown), before);
        }

        function test_aTrayItemIsNamedByItsWordElseItsId_data() {
            return [
                { "tag": "word", "item": { "id": "cow", "word": "mucca" }, "name": "mucca" },
                { "tag": "empty word", "item": { "id": "cow", "word": "" }, "name": "cow" },
                { "tag": "no word", "item": { "id": "cow" }, "name": "cow" }
            ];
        }

        function test_aTrayItemIsNamedByItsWordElseItsId(data) {
            const tray = createTemporaryObject(trayComponent, root, { "item": data.item });
            compare(tray.Accessible.name, data.name);
        }

        function test_backButtonIsABigLabelledButton() {
            const page = createTemporaryObject(scaffoldComponent, root, { "showBack": true });
            const back = findChild(page, "backButton");
            verify(back.width >= 64 && back.height >= 64);
            compare(back.Accessible.role, Accessible.Button);
            verify(back.Accessible.name.length > 0);
        }

        function test_keyBadgeHidesOnNarrowWindows_data() {
            return [
                { "tag": "699", "width": 699, "shown": false },
                { "tag": "700", "width": 700, "shown": true },
                { "tag": "1280", "width": 1280, "shown": true }
            ];
        }

        function test_keyBadgeHidesOnNarrowWindows(data) {
            const badge = createTemporaryObject(badgeComponent, root, { "windowWidth": data.width });
            compare(badge.visible, data.shown);
            compare(badge.implicitWidth > 0, data.shown);
            compare(badge.radius, 6);
        }

        function test_entranceDelaysStopAtTheNinthTile_data() {
            return [
                { "tag": "first", "index": 0, "delay": 0 },
                { "tag": "second", "index": 1, "delay": 60 },
                { "tag": "ninth", "index": 8, "delay": 480 },
                { "tag": "tenth", "index": 9, "delay": 480 },
                { "tag": "twentieth", "index": 19, "delay": 480 }
            ];
        }

        function test_entranceDelaysStopAtTheNinthTile(data) {
            const tile = createTemporaryObject(entranceComponent, root, { "index": data.index });
            compare(tile.delay, data.delay);
            compare(tile.key, "entrance_" + data.index);
            tryCompare(tile, "progress", 1, 2000);
            compare(tile.opacity, 1);
            compare(tile.scale, 1);
        }

        function test_entranceThatDoesNotPlayShowsTheTileAtOnce() {
            const tile = createTemporaryObject(entranceComponent, root, { "index": 3, "plays": false });
            compare(tile.opacity, 1);
            compare(tile.scale, 1);
        }

        function test_rebuiltTileDoesNotEnterAgain() {
            const first = createTemporaryObject(rememberedEntrance, root);
            verify(first.progress < 1);
            first.destroy();
            const again = createTemporaryObject(rememberedEntrance, root);
            compare(again.progress, 1);
        }

        function test_avatarChipIsAButtonOnlyWithAnAction() {
            let taps = 0;
            const still = createTemporaryObject(chipComponent, root);
            verify(still.Accessible.role !== Accessible.Button);
            compare(still.Accessible.name, "Ada");
            mouseClick(still);
            compare(taps, 0);
            const tappable = createTemporaryObject(chipComponent, root, { "tappable": true, "selected": true });
            tappable.tapped.connect(() => ++taps);
            compare(tappable.Accessible.role, Accessible.Button);
            compare(tappable.Accessible.checkable, true);
            compare(tappable.Accessible.checked, true);
            mouseClick(tappable);
            compare(taps, 1);
            // A screen reader's Press taps it too.
            tappable.accessiblePressAction();
            compare(taps, 2);
        }

        function test_emojiArtOrTextFallback_data() {
            return [
                { "tag": "cat artwork", "emoji": "🐱", "artwork": true },
                { "tag": "heart with selector", "emoji": "❤️", "artwork": true },
                { "tag": "heart without selector", "emoji": "❤", "artwork": true },
                { "tag": "flag", "emoji": "🇮🇹", "artwork": false }
            ];
        }

        function test_emojiArtOrTextFallback(data) {
            const art = createTemporaryObject(emojiComponent, root, { "emoji": data.emoji });
            tryCompare(art, "showsArtwork", data.artwork);
            if (data.artwork) {
                compare(art.implicitWidth, 118);
                compare(art.implicitHeight, 118);
            }
        }

        function test_reduceMotionTurnsEveryDecorationOff() {
            const page = createTemporaryObject(scaffoldComponent, root);
            const decorations = findChild(page, "backgroundDecorations");
            const field = findChild(page, "sparkleField");
            const mascot = createTemporaryObject(mascotComponent, root);
            const controller = createTemporaryObject(controllerComponent, root);
            const party = createTemporaryObject(celebrationComponent, root, { "controller": controller });
            tryVerify(() => decorations.running);
            verify(decorations.visibleDecorations > 0);
            verify(field.visible);
            verify(mascot.moving);

            testApp.setReduceMotion(true);
            compare(decorations.running, false);
            compare(decorations.visibleDecorations, 0);
            compare(field.visible, false);
            compare(mascot.moving, false);
            compare(mascot.phase, 0);
            controller.play();
            wait(100);
            compare(party.fireworkLayer.alive, 0);
            compare(party.paper.alive, 0);
        }

        function test_celebrationLaunchesFireworksAndPaper() {
            const controller = createTemporaryObject(controllerComponent, root);
            const party = createTemporaryObject(celebrationComponent, root, { "controller": controller });
            controller.play();
            compare(party.fireworkLayer.alive, 5);
            verify(party.paper.alive > 0);
            controller.play();
            compare(party.fireworkLayer.alive, 10);
            // A third play while 9 or more are alive launches no more.
            controller.play();
            compare(party.fireworkLayer.alive, 10);
        }

        name: "Views"
        when: windowShown
    }
}
