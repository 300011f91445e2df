// The pairs game played through the real screens: its setup screen, "Let's play!", every card
// turned by a real click until the end panel, the stars, sticker and exposures written to the
// database, the sticker surprise, "Again!" and "Menu" back to the setup with its choices.
#include "AppFlow.h"
#include "MemoryTable.h"
#include "support/Profiles.h"

#include "db/AppDatabase.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

namespace {

// Has to be the id of the profile that ada() returns. The reward row is seeded under it and the
// checks read under it, so with another id the totals of 5 and 6 would not come out.
const QString kAda = QStringLiteral("1700000000000001");

// Indices count from 0 in deal order, so a game of four cards has name(0) to name(3) and nothing
// under name(4).
QString name(int index)
{
    return e2e::MemoryTable::card(index);
}

} // namespace

// Each test starts from the family and reward row that init writes and finds the screens' items by
// object name. What a card hides is read through MemoryTable, so the tests can pick a pair or a
// mismatch on purpose whatever the deal.
class MemoryGameTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function. It only prepares stored data and leaves
    // starting the app to the test, so a test can still replace the family first, as the
    // two-player one does.
    void init()
    {
        AppFlow::init();
        FamilyStore(harness->overrides().sharedPreferences).write(FamilyState{{ada()}, {}, {}});
        // Four stars already: the game's star draws the fifth-star sticker.
        AppDatabase db([path = documents()] { return path; });
        // The seeding goes through a database object of its own, closed again before the app runs
        // on the same documents folder.
        db.rewardRows().upsert(RewardRow{kAda, 4, 0});
        db.close();
    }

    void playFourCardsToTheEndAndAgainThenBackToTheSetup()
    {
        QVERIFY(harness->start());
        // The content loads in the background, so the test waits up to 30 seconds for it before
        // touching any screen.
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        // From home: Games, then Find the pairs.
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));
        QVERIFY(harness->click(QStringLiteral("tile_games")));
        QVERIFY(harness->waitForItem(QStringLiteral("gamesMenuPage")));
        QVERIFY(harness->click(QStringLiteral("tile_memory")));
        QVERIFY(harness->waitForItem(QStringLiteral("memorySetup")));
        QVERIFY(harness->waitForItem(QStringLiteral("themeChip_animals")));
        // The starting choices are pinned down here so that the last checks mean something: 4
        // still selected after the game can only come from the click below.
        QVERIFY(chip(QStringLiteral("sizeChip_8"))->property("selected").toBool());
        QVERIFY(chip(QStringLiteral("themeChip_animals"))->property("selected").toBool());

        QVERIFY(harness->click(QStringLiteral("sizeChip_4")));
        QVERIFY(chip(QStringLiteral("sizeChip_4"))->property("selected").toBool());
        QVERIFY(harness->scrollToEnd(QStringLiteral("setupList")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("memoryGamePage")));
        // Card 3 present and card 4 absent together prove that exactly four cards were dealt.
        QVERIFY(harness->waitForItem(name(3)));
        QVERIFY(!harness->find(name(4)));
        // The setup and the game share this location, so the test tells them apart by their page
        // items and not by the address.
        QCOMPARE(harness->location(), QStringLiteral("/games/memory"));

        // Each item is dealt twice, while exposures are expected once per word. A deal of a, b, a,
        // b becomes a, b after removing duplicates, and the sort matches the order exposedItems()
        // returns.
        const QStringList items = table().dealt(4);
        QStringList exposed = items;
        exposed.removeDuplicates();
        exposed.sort();

        // A mismatch, turned back by a tap beside the cards.
        const int first = 0;
        const int other = table().mismatchFor(items, first);
        QVERIFY(harness->click(name(first)));
        QVERIFY(harness->click(name(other)));
        // The tap beside the cards turns back a mismatch, so it has to wait until the banner says
        // that one is showing.
        QVERIFY(harness->waitFor(
            [&] { return table().banner() == QStringLiteral("Tap to turn them back"); }));
        QVERIFY(table().tapBesideTheCards());
        // Both cards must be face down again before playAllPairs clicks its way through the same
        // deal.
        QVERIFY(harness->waitFor([&] { return !table().faceUp(first) && !table().faceUp(other); }));

        QVERIFY(table().playAllPairs(items));
        QVERIFY(harness->waitForItem(QStringLiteral("memoryEndPanel")));
        QCOMPARE(harness->find(QStringLiteral("endStarCount"))->property("text").toString(),
                 QStringLiteral("1 star"));

        // The sticker surprise, closed with "Look!".
        QVERIFY(harness->waitForItem(QStringLiteral("surpriseLookButton")));
        QCOMPARE(harness->find(QStringLiteral("surpriseHeading"))->property("text").toString(),
                 QStringLiteral("A new sticker!"));
        QVERIFY(harness->click(QStringLiteral("surpriseLookButton")));
        // Waits until the surprise has gone, so that the later click on "Again!" is made with only
        // the end panel showing.
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("surpriseLookButton")); }));

        // Written: the stars, the sticker and one exposure per word turned.
        AppDatabase& db = harness->registry().appDatabase();
        // The 4 seeded stars plus 1 for this game. Were the row missing, value(0) would give a
        // default row and the comparison would fail without reading out of range.
        QCOMPARE(db.rewardRows().where(QStringLiteral("profile_id"), kAda).value(0).starsTotal, 5);
        QCOMPARE(db.stickerRows().where(QStringLiteral("profile_id"), kAda).size(), 1);
        // The words of the mismatch were turned more than once, yet each may appear only once
        // here. The check polls, since the rows may arrive a little later.
        QVERIFY(harness->waitFor([&] { return exposedItems() == exposed; }));

        // Again: a new deal of face-down cards.
        QVERIFY(harness->click(QStringLiteral("againButton")));
        QVERIFY(harness->waitForItem(name(0)));
        QVERIFY(!harness->find(QStringLiteral("memoryEndPanel")));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!table().faceUp(i));
        // The deal is read afresh, because the order held in items belongs to the previous game.
        QVERIFY(table().playAllPairs(table().dealt(4)));
        QVERIFY(harness->waitForItem(QStringLiteral("menuButton")));
        // A second finished game adds one more star, 5 + 1 = 6. It is polled because the end
        // panel's button can show before the row is written.
        QTRY_COMPARE(db.rewardRows().where(QStringLiteral("profile_id"), kAda).value(0).starsTotal,
                     6);

        // Menu: back on the setup screen with its choices as they were.
        QVERIFY(harness->click(QStringLiteral("menuButton")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("memoryGamePage")); }));
        QVERIFY(harness->waitForItem(QStringLiteral("memorySetup")));
        QCOMPARE(harness->location(), QStringLiteral("/games/memory"));
        QVERIFY(chip(QStringLiteral("sizeChip_4"))->property("selected").toBool());
        QVERIFY(!chip(QStringLiteral("sizeChip_8"))->property("selected").toBool());
    }

    // Sixteen cards need not fill the last row. With 6 columns, for example, the rows would hold
    // 6, 6 and 4 cards, and those 4 must sit in the middle.
    void everyRowOfCardsIsCentredTheShortLastOneToo()
    {
        QVERIFY(playFromHome(QStringLiteral("memory"), 16, QStringLiteral("memoryGamePage")));
        QVERIFY(harness->waitForItem(QStringLiteral("memoryCard15")));
        QQuickItem* grid = harness->find(QStringLiteral("memoryGrid"));
        QVERIFY(grid);
        // Two window sizes, so that the centring is checked after the grid has been laid out again
        // for another width.
        for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
            harness->window()->resize(size);
            QTest::qWait(100);
            // The first and the last card of the last row are as far from the grid's edges.
            const QQuickItem* last = harness->find(QStringLiteral("memoryCard15"));
            QVERIFY(last);
            // Walks back from the last card while the card before has the same y, ending at the
            // first card of that row. With rows of 6, 6 and 4 it stops at 12; with a single row it
            // stops at 0.
            int first = 15;
            while (first > 0 &&
                   harness->find(QStringLiteral("memoryCard%1").arg(first - 1))->y() == last->y())
                --first;
            const QQuickItem* start = harness->find(QStringLiteral("memoryCard%1").arg(first));
            const qreal left = start->x();
            // The gap after the last card. In a grid 800 wide, a row running from x 100 to 700
            // leaves 100 on both sides.
            const qreal right = grid->width() - (last->x() + last->width());
            // Less than one pixel of difference is accepted, which leaves room for fractional
            // positions. The message gives the row's card count as 16 - first.
            QVERIFY2(
                qAbs(left - right) < 1,
                qPrintable(
                    QStringLiteral("%1 vs %2 at %3 cards").arg(left).arg(right).arg(16 - first)));
        }
    }

    void twoPlayersSeeTheirTurnAndScores()
    {
        AdultProfile mum;
        mum.id = QStringLiteral("7");
        mum.name = QStringLiteral("Mamma");
        // Replaces the family init wrote, and must come before start() so that the app comes up
        // with both players.
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{ada(), mum}, kAda, {mum.id}});
        QVERIFY(harness->start());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        harness->registry().router().push(QStringLiteral("/games/memory"));
        QVERIFY(harness->waitForItem(QStringLiteral("optionChip_turns")));
        QVERIFY(harness->click(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->click(QStringLiteral("optionChip_turns")));
        QVERIFY(harness->scrollToEnd(QStringLiteral("setupList")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(name(3)));

        QCOMPARE(text(QStringLiteral("memoryPlayer0")), QStringLiteral("Ada  0"));
        QCOMPARE(text(QStringLiteral("memoryPlayer1")), QStringLiteral("Mamma  0"));
        QVERIFY(harness->find(QStringLiteral("memoryPlayer0"))->property("highlighted").toBool());
        QCOMPARE(text(QStringLiteral("memoryTurnBanner")), QStringLiteral("Ada's turn!"));

        // Ada misses; once the cards go back it is Mamma's turn.
        const QStringList items = table().dealt(4);
        const int other = table().mismatchFor(items, 0);
        QVERIFY(harness->click(name(0)));
        QVERIFY(harness->click(name(other)));
        QVERIFY(harness->waitFor(
            [&] { return table().banner() == QStringLiteral("Tap to turn them back"); }));
        // While a mismatch lies open the turn banner is absent, so the next turn is announced only
        // after the cards go back.
        QVERIFY(!harness->find(QStringLiteral("memoryTurnBanner")));
        // Here a click on one of the open cards turns them back, where the first test taps beside
        // them.
        QVERIFY(harness->click(name(other)));
        QTRY_COMPARE(text(QStringLiteral("memoryTurnBanner")), QStringLiteral("Mamma's turn!"));
        QVERIFY(harness->find(QStringLiteral("memoryPlayer1"))->property("selected").toBool());

        // Mamma finds a pair and scores.
        const int partner = items.indexOf(items[0], 1);
        QVERIFY(harness->click(name(0)));
        QVERIFY(harness->click(name(partner)));
        QTRY_COMPARE(text(QStringLiteral("memoryPlayer1")), QStringLiteral("Mamma  1"));
        QCOMPARE(table().banner(), QStringLiteral("A pair!"));
    }

private:
    // The player chips keep their label in "name", the other items in "text". A missing item gives
    // an empty string, so a comparison fails with a readable message.
    QString text(const QString& objectName) const
    {
        QQuickItem* item = harness->find(objectName);
        return item ? item->property(objectName.startsWith(QStringLiteral("memoryPlayer")) ? "name"
                                                                                           : "text")
                          .toString()
                    : QString();
    }

    QString documents() const
    {
        return QDir(harness->dataPath()).filePath(QStringLiteral("Documents"));
    }

    QQuickItem* chip(const QString& objectName) const { return harness->find(objectName); }

    // Duplicates are kept on purpose: a second row for the same word makes the comparison fail.
    QStringList exposedItems() const
    {
        QStringList ids;
        for (const auto& row : harness->registry().appDatabase().wordProgressRows().where(
                 QStringLiteral("profile_id"), kAda))
            ids.append(row.itemId);
        ids.sort();
        return ids;
    }

    // Made anew on each call, which costs little as it holds only a reference to the harness.
    e2e::MemoryTable table() const { return e2e::MemoryTable(*harness); }
};

QTEST_MAIN(MemoryGameTest)
#include "MemoryGameTest.moc"
