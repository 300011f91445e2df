// The whole road with key presses only, as someone who cannot use a mouse: the first profile,
// home, the games menu, the pairs game played to its end, back home with Escape, and through the
// parental gate (the space bar held on its circle) to the parents' page.
#include "AppFlow.h"
#include "MemoryTable.h"

#include "session/ParentalGateState.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

class KeyboardOnlyTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void firstRunToTheParentsPageWithKeysOnly()
    {
        QVERIFY(harness->start());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        QVERIFY(harness->waitForItem(QStringLiteral("onboardingPage")));
        QVERIFY(harness->settle());

        // The first child's profile: typing goes to the name at once.
        QVERIFY(harness->waitFor([&] { return focused() == QLatin1String("nameField"); }));
        for (char letter : {'Z', 'o', 'e'})
            QTest::keyClick(harness->window(), letter);
        QCOMPARE(harness->property(QStringLiteral("nameField"), "text").toString(),
                 QStringLiteral("Zoe"));
        // The avatars and each row of choices are one Tab stop each, the arrows choosing.
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("avatarTile_0"));
        key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("avatarTile_1"));
        QVERIFY(harness->property(QStringLiteral("avatarTile_1"), "chosen").toBool());
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("ageBand_a45"));
        key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("ageBand_a67"));
        QVERIFY(harness->property(QStringLiteral("ageBand_a67"), "isCurrent").toBool());
        key(Qt::Key_Right); // the end of the row
        QCOMPARE(focused(), QStringLiteral("ageBand_a67"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("gender_neutral"));
        QVERIFY(tabTo(QStringLiteral("saveButton")));
        key(Qt::Key_Return);
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));
        QVERIFY(harness->settle());

        // Home, the games menu: the arrow keys move along the row of tiles.
        QVERIFY(tabTo(QStringLiteral("tile_games")));
        key(Qt::Key_Return);
        QVERIFY(harness->waitForItem(QStringLiteral("gamesMenuPage")));
        QVERIFY(harness->settle());
        QVERIFY(tabTo(QStringLiteral("tile_missing")));
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("tile_memory"));
        key(Qt::Key_Space);
        QVERIFY(harness->waitForItem(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->settle());

        // The setup screen: the sea (a chip drawn by hand), four cards, then "Let's play!".
        QVERIFY(tabTo(QStringLiteral("themeChip_sea")));
        key(Qt::Key_Space);
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("themeChip_sea"), "selected").toBool();
        }));
        QVERIFY(tabTo(QStringLiteral("sizeChip_4")));
        key(Qt::Key_Return);
        QVERIFY(harness->waitFor(
            [&] { return harness->property(QStringLiteral("sizeChip_4"), "selected").toBool(); }));
        QVERIFY(tabTo(QStringLiteral("startButton")));
        key(Qt::Key_Return);
        QVERIFY(harness->waitForItem(QStringLiteral("memoryGamePage")));
        QVERIFY(harness->waitForItem(e2e::MemoryTable::card(3)));
        QVERIFY(harness->settle());

        // Every pair turned with Enter on the focused card.
        e2e::MemoryTable table(*harness);
        const QStringList items = table.dealt(4);
        for (int i = 0; i < items.size(); ++i) {
            const int partner = items.indexOf(items[i], i + 1);
            if (partner < 0)
                continue;
            QVERIFY(tabTo(e2e::MemoryTable::card(i)));
            key(Qt::Key_Return);
            QVERIFY(tabTo(e2e::MemoryTable::card(partner)));
            key(Qt::Key_Return);
            // The cards leave the table once the last pair is found.
            QVERIFY(harness->waitFor([&] {
                QQuickItem* card = harness->find(e2e::MemoryTable::card(partner));
                return !card || card->property("matched").toBool();
            }));
        }
        QVERIFY(harness->waitForItem(QStringLiteral("memoryEndPanel")));

        // Escape goes back screen by screen, like the back button.
        QVERIFY(harness->waitForItem(QStringLiteral("menuButton")));
        for (const char* screen : {"memorySetup", "gamesMenuPage", "homePage"}) {
            QVERIFY(harness->settle());
            key(Qt::Key_Escape);
            QVERIFY2(harness->waitForItem(QLatin1String(screen)), screen);
        }
        // The focus is back on the tile that opened the games.
        QVERIFY(harness->waitFor([&] { return focused() == QLatin1String("tile_games"); }));
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));

        // The gate: the space bar held on the circle for three seconds, then the number.
        QVERIFY(harness->settle());
        QVERIFY(tabTo(QStringLiteral("parentsButton")));
        key(Qt::Key_Return);
        QVERIFY(harness->waitForItem(QStringLiteral("gateHoldCircle")));
        QVERIFY(harness->waitFor([&] { return focused() == QLatin1String("gateHoldCircle"); }));
        // Held on past the three seconds: the repeats neither restart the hold nor press the
        // number that takes the focus when the numbers show.
        holdKey(Qt::Key_Space, ParentalGateState::holdMs + 1000);
        QVERIFY(harness->waitForItem(QStringLiteral("gateNumberPrompt")));
        QTest::qWait(50);
        QVERIFY(harness->find(QStringLiteral("gateNumberPrompt")));
        QVERIFY(tabTo(e2e::Harness::gateOption(harness->gateAnswer())));
        key(Qt::Key_Return);
        QVERIFY(harness->waitForItem(QStringLiteral("parentsPage")));
    }

    void theGateCircleLetGoEarlyAsksNothing()
    {
        givenAdaWithStars(0);
        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("parentsButton")));
        QVERIFY(harness->settle());
        QVERIFY(tabTo(QStringLiteral("parentsButton")));
        key(Qt::Key_Return);
        QVERIFY(harness->waitFor([&] { return focused() == QLatin1String("gateHoldCircle"); }));

        // GIVEN the space bar held almost three seconds WHEN it is let go THEN the hold is lost.
        QTest::keyPress(harness->window(), Qt::Key_Space);
        harness->steadyMs += ParentalGateState::holdMs - 100;
        QTest::keyRelease(harness->window(), Qt::Key_Space);
        harness->steadyMs += 1000;
        QTest::qWait(100);
        QVERIFY(!harness->find(QStringLiteral("gateNumberPrompt")));
        QCOMPARE(harness->property(QStringLiteral("gateHoldSeconds"), "text").toString(),
                 QStringLiteral("0"));

        // Enter held on the circle holds it like the space bar.
        holdKey(Qt::Key_Return, ParentalGateState::holdMs / 2);
        QVERIFY(!harness->find(QStringLiteral("gateNumberPrompt")));
        holdKey(Qt::Key_Enter, ParentalGateState::holdMs + 100);
        QVERIFY(harness->waitForItem(QStringLiteral("gateNumberPrompt")));

        // Escape closes the gate, not the screen.
        key(Qt::Key_Escape);
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("gateHoldCircle")); }));
        QCOMPARE(harness->location(), QStringLiteral("/"));
    }

private:
    void key(Qt::Key k) { QTest::keyClick(harness->window(), k); }

    void holdKey(Qt::Key k, qint64 ms) { harness->holdKey(k, ms); }

    QString focused() const
    {
        const QQuickItem* item = harness->window()->activeFocusItem();
        return item ? item->objectName() : QString();
    }

    // Presses Tab until the item with this objectName has the focus.
    bool tabTo(const QString& objectName)
    {
        for (int i = 0; i < 120; ++i) {
            if (focused() == objectName)
                return true;
            key(Qt::Key_Tab);
        }
        qWarning() << "no Tab stop reaches" << objectName << "; focus on" << focused();
        return false;
    }
};

QTEST_MAIN(KeyboardOnlyTest)
#include "KeyboardOnlyTest.moc"
