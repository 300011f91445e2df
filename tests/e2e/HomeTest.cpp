// Whole-app flows of the home screen and the two menus: counters and players of the active
// child, tiles that open their screens on top, the back button, and the players row.
#include "AppFlow.h"

#include <QQuickItem>
#include <QTest>

using namespace lunaroo;

// Checks home and its menus from the same starting point: init() starts the app and adds one
// child, which takes it from onboarding to home. The tests then click items by object name and
// read the result from the location and the router's depth, where 1 is home alone and each screen
// opened on top adds one. State that a click cannot set up, such as stars or session adults, is
// changed through the registry of the running app.
class HomeTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function. It stands in for the base class's slot, so the
    // base set-up is called by hand, before the harness is used.
    void init()
    {
        AppFlow::init();
        QVERIFY(harness->start());
        ChildProfile ada;
        ada.id = QStringLiteral("1");
        ada.name = QStringLiteral("Ada");
        harness->registry().familyNotifier().upsert(ada);
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));
    }

    void rewardBarFollowsTheChildsStars()
    {
        QVERIFY(harness->waitForItem(QStringLiteral("reward_stars")));
        // Stickers are drawn from the built-in items, so the content must be there.
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        harness->registry().gameRewards().grantStars(6);
        // Both values are polled in one condition, since the bar may be missing or only half
        // updated at first: 6 stars must bring 1 sticker.
        QVERIFY(harness->waitFor([&] {
            auto* bar = harness->find(QStringLiteral("homeRewardBar"));
            return bar && bar->property("stars").toInt() == 6 &&
                   bar->property("stickers").toInt() == 1;
        }));
    }

    void playersRowShowsSessionAdultsAndOpensWhoPlays()
    {
        AdultProfile mum;
        mum.id = QStringLiteral("2");
        mum.name = QStringLiteral("Giulia");
        harness->registry().familyNotifier().upsert(mum);
        // Being in the family is not enough: the adult's chip appears only after the toggle adds
        // her to the session.
        QVERIFY(!harness->find(QStringLiteral("playerChip_2")));
        harness->registry().familyNotifier().toggleSessionAdult(mum.id);
        QVERIFY(harness->waitForItem(QStringLiteral("playerChip_2")));
        QVERIFY(harness->click(QStringLiteral("playerChip_1")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/who")));
        QCOMPARE(harness->registry().router().depth(), 2);
    }

    void tilesOpenTheirScreensOnTopAndBackReturns()
    {
        QVERIFY(harness->click(QStringLiteral("tile_games")));
        QVERIFY(harness->waitForItem(QStringLiteral("gamesMenuPage")));
        QVERIFY(harness->click(QStringLiteral("tile_memory")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/games/memory")));
        // Home, the games menu and the memory screen make 3, so one pop must land on the menu and
        // not on home.
        QCOMPARE(harness->registry().router().depth(), 3);
        harness->registry().router().pop();
        QVERIFY(harness->waitForItem(QStringLiteral("gamesMenuPage")));
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));
        QCOMPARE(harness->location(), QStringLiteral("/"));

        QVERIFY(harness->click(QStringLiteral("tile_music")));
        QVERIFY(harness->waitForItem(QStringLiteral("musicMenuPage")));
        QVERIFY(harness->click(QStringLiteral("tile_songs")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/music/songs")));
    }

    void parentsButtonOpensTheParentsAreaOnlyThroughTheGate()
    {
        // Cancelled: home stays as it was.
        QVERIFY(harness->click(QStringLiteral("parentsButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("gateHoldCircle")));
        QVERIFY(harness->click(QStringLiteral("gateCancel")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("parentalGate")); }));
        QCOMPARE(harness->location(), QStringLiteral("/"));

        // A wrong number: back to the hold, still home.
        QVERIFY(harness->click(QStringLiteral("parentsButton")));
        QVERIFY(harness->holdGate());
        // The wrong number sends the gate back to its circle without closing it, which is why the
        // next attempt holds again without another click on the parents' button.
        QVERIFY(harness->click(e2e::Harness::gateOption(harness->gateWrongOption())));
        QVERIFY(harness->waitForItem(QStringLiteral("gateHoldCircle")));
        QCOMPARE(harness->location(), QStringLiteral("/"));

        // Passed: the parents' area opens on top of home.
        QVERIFY(harness->holdGate());
        QVERIFY(harness->click(e2e::Harness::gateOption(harness->gateAnswer())));
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents")));
        QCOMPARE(harness->registry().router().depth(), 2);
    }

    void aGatePassedAfterHomeWasCoveredOpensNothing()
    {
        QVERIFY(harness->click(QStringLiteral("parentsButton")));
        QVERIFY(harness->holdGate());
        // Another screen comes on top while the question shows (a timer, a deep link).
        harness->registry().router().push(QStringLiteral("/games"));
        QVERIFY(harness->waitForItem(QStringLiteral("gamesMenuPage")));
        QVERIFY(harness->settle());
        // The right answer is given on the gate still open after the push, so only the change of
        // screen can keep the parents' area shut.
        QVERIFY(harness->click(e2e::Harness::gateOption(harness->gateAnswer())));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("parentalGate")); }));
        // Gives a late navigation time to show; the gate's closing alone would not prove that
        // nothing opened.
        QTest::qWait(100);
        QCOMPARE(harness->location(), QStringLiteral("/games"));
    }
};

QTEST_MAIN(HomeTest)
#include "HomeTest.moc"
