// The home and menu screens (columns at the 700-point edge, rows shown only with a child,
// players in order, the Simon says leader, entrances under reduced motion) and item faces of
// custom photos following the editor's revision.
import QtQuick
import QtTest
import Lunaroo

Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: homeComponent

        HomePage {}
    }

    Component {
        id: gamesComponent

        GamesMenuPage {}
    }

    Component {
        id: musicComponent

        MusicMenuPage {}
    }

    Component {
        id: faceComponent

        ItemFace {
            size: 100
        }
    }

    TestCase {
        name: "Menus"
        when: windowShown

        function init() {
            testApp.clearFamily();
        }

        function cleanup() {
            testApp.setReduceMotion(false);
            testApp.clearFamily();
        }

        function find(item, name) {
            return findChild(item, name);
        }

        function makePage(component, width) {
            return createTemporaryObject(component, root, { "width": width, "height": 800 });
        }

        function test_columnsChangeOnlyAboveSevenHundredPoints_data() {
            return [
                { tag: "home at 700", page: homeComponent, grid: "homeGrid", width: 700, columns: 2 },
                { tag: "home at 701", page: homeComponent, grid: "homeGrid", width: 701, columns: 3 },
                { tag: "games at 700", page: gamesComponent, grid: "gamesGrid", width: 700, columns: 2 },
                { tag: "games at 701", page: gamesComponent, grid: "gamesGrid", width: 701, columns: 4 },
                { tag: "music at 700", page: musicComponent, grid: "musicGrid", width: 700, columns: 2 },
                { tag: "music at 1280", page: musicComponent, grid: "musicGrid", width: 1280, columns: 3 }
            ];
        }

        function test_columnsChangeOnlyAboveSevenHundredPoints(data) {
            testApp.setReduceMotion(true);
            const page = makePage(data.page, data.width);
            const grid = find(page, data.grid);
            compare(grid.columns, data.columns);
            // First and last tile of the first row sit at the 16-point margins.
            const first = find(page, "tile_" + grid.tiles[0].key);
            const last = find(page, "tile_" + grid.tiles[data.columns - 1].key);
            // The last tile of the first row reaches the right margin on the first row.
            tryVerify(() => Math.abs(last.mapToItem(grid, last.width, 0).x - (grid.width - 16)) < 1
                      && last.mapToItem(grid, 0, 0).y === first.mapToItem(grid, 0, 0).y);
            fuzzyCompare(first.mapToItem(grid, 0, 0).x, 16, 1);
        }

        function test_tilesInTheirOrder_data() {
            return [
                { tag: "home", page: homeComponent, grid: "homeGrid", routes: ["/adventure", "/games", "/music", "/album", "/style", "/garden"] },
                { tag: "games", page: gamesComponent, grid: "gamesGrid", routes: ["/games/memory", "/games/missing", "/games/follow", "/games/where-is", "/games/simon-says", "/games/basket", "/games/repeat"] },
                { tag: "music", page: musicComponent, grid: "musicGrid", routes: ["/music/xylophone", "/music/piano", "/music/drums", "/music/animals", "/music/songs"] }
            ];
        }

        function test_tilesInTheirOrder(data) {
            const grid = find(makePage(data.page, 1280), data.grid);
            compare(grid.tiles.map(tile => tile.route), data.routes);
        }

        function test_homeWithoutAChildShowsOnlyTheGrid() {
            const page = makePage(homeComponent, 1280);
            verify(!find(page, "homeRewardBar").visible);
            verify(!find(page, "playersRow").visible);
            verify(find(page, "homeGrid").visible);
        }

        function test_playersShowTheChildThenSessionAdultsInFamilyOrder() {
            testApp.addChild("c1", "Ada");
            testApp.addAdult("a1", "Ugo", false);
            testApp.addAdult("a2", "Bea", true);
            testApp.addAdult("a3", "Carlo", true);
            const page = makePage(homeComponent, 1280);
            verify(find(page, "homeRewardBar").visible);
            const chips = ["playerChip_c1", "playerChip_a2", "playerChip_a3"].map(name => find(page, name));
            chips.forEach(chip => verify(chip !== null));
            verify(find(page, "playerChip_a1") === null);
            verify(chips[0].selected && !chips[1].selected && !chips[2].selected);
            tryVerify(() => chips[0].x < chips[1].x && chips[1].x < chips[2].x);
            // One line, centred.
            const flow = chips[0].parent;
            compare(chips[2].y, chips[0].y);
            fuzzyCompare(flow.x + flow.width / 2, page.width / 2 - 16, 1);
            // Chips of the row do nothing themselves: the row opens who plays.
            compare(chips[1].Accessible.role, Accessible.StaticText);
        }

        function test_simonSaysTileNamesTheFirstSessionAdult() {
            const page = makePage(gamesComponent, 1280);
            compare(find(page, "tile_simonSays").label, "Grown-up says");
            testApp.addChild("c1", "Ada");
            testApp.addAdult("a1", "Ugo", false);
            testApp.addAdult("a2", "Bea", true);
            compare(find(page, "tile_simonSays").label, "Bea says");
        }

        function test_tilesEnterOneAfterAnother() {
            const page = makePage(homeComponent, 1280);
            const first = find(page, "tile_adventure").parent.parent;
            const last = find(page, "tile_garden").parent.parent;
            compare(last.delay, 300);
            verify(last.progress < 1);
            tryCompare(last, "progress", 1, 2000);
            compare(first.progress, 1);
        }

        function test_reducedMotionShowsEveryTileAtOnce() {
            testApp.setReduceMotion(true);
            const page = makePage(gamesComponent, 1280);
            const grid = find(page, "gamesGrid");
            for (const tile of grid.tiles)
                compare(find(page, "tile_" + tile.key).parent.parent.progress, 1);
        }

        function test_customFaceShowsTheStoredPhotoOfTheMoment() {
            const face = createTemporaryObject(faceComponent, root, { "item": { "emoji": "📷", "image": "custom:m1" } });
            verify(!face.showsPhoto);
            testApp.putPhoto("m1", "red");
            testApp.bumpCustomThemeRevision();
            tryVerify(() => face.showsPhoto);
            // The square the emoji artwork takes at that size.
            compare(face.width, 118);
            testApp.deletePhoto("m1");
            testApp.bumpCustomThemeRevision();
            tryVerify(() => !face.showsPhoto);
        }

        function test_builtInItemShowsItsArtwork() {
            const face = createTemporaryObject(faceComponent, root, { "item": { "emoji": "🐱", "image": "" } });
            verify(!face.showsPhoto);
            compare(face.mediaId, "");
            tryCompare(face, "implicitWidth", 118);
        }
    }
}
