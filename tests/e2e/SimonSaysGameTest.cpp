// Simon says played through the real screens: from home through the games menu straight to
// the game, five "Done!" (the star and the sticker surprise of the fifth), then the grown-up
// choosing from the grid ("Done!" keeps the command, "One more" draws another) and the roles
// swapped in the title.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "db/AppDatabase.h"
#include "features/games/simon_says/SimonSaysController.h"

#include <QTest>

using namespace lunaroo;

class SimonSaysGameTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        givenAdaWithStars(4);
    }

    void fiveDoneThenTheGrownUpChoosesThenTheChildGivesTheOrders()
    {
        QVERIFY(harness->start());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        QVERIFY(harness->click(QStringLiteral("tile_games")));
        QVERIFY(harness->click(QStringLiteral("tile_simonSays")));
        QVERIFY(harness->waitForItem(QStringLiteral("simonSaysPage")));
        QCOMPARE(harness->location(), QStringLiteral("/games/simon-says"));
        auto* game = controllerOf<SimonSaysController>(QStringLiteral("simonSaysPage"));
        QVERIFY(game);
        game->setPace(0.25);
        QVERIFY(harness->waitFor([&] { return game->hasCurrent(); }));
        QVERIFY(harness->waitForItem(QStringLiteral("bigCommandCard")));
        const QString first = game->current().value("targetText").toString();
        QVERIFY(harness->waitFor([&] { return tts().spoken.contains(first); }));
        // No grown-up in the family: the banner says "the grown-up", not a name.
        QCOMPARE(harness->property(QStringLiteral("simonSaysBanner"), "text").toString(),
                 QStringLiteral("Do what the grown-up says"));

        const QString praise = QStringLiteral("You listened and you did it!");
        for (int done = 1; done <= 5; ++done) {
            const QString before = game->currentId();
            QVERIFY(harness->click(QStringLiteral("doneButton")));
            QCOMPARE(game->done(), done);
            if (done < 5)
                QVERIFY(harness->waitFor([&] { return game->currentId() != before; }));
        }
        QVERIFY(harness->waitForItem(QStringLiteral("surpriseLookButton"), 10000));
        QVERIFY(harness->click(QStringLiteral("surpriseLookButton")));
        AppDatabase& db = harness->registry().appDatabase();
        QCOMPARE(
            db.rewardRows().where(QStringLiteral("profile_id"), test::ada().id).value(0).starsTotal,
            5);
        QVERIFY(harness->waitFor([&] { return tts().spoken.count(praise) >= 5; }));
        QCOMPARE(harness->property(QStringLiteral("commandsDone"), "text").toString(),
                 QStringLiteral("5 commands done"));

        // The grown-up chooses: the grid, the small card, "Done!" keeps the command.
        QVERIFY(harness->click(QStringLiteral("optionChip_me")));
        QVERIFY(harness->click(QStringLiteral("commandTile_clap")));
        QCOMPARE(game->currentId(), QStringLiteral("clap"));
        const QString clap = game->current().value("targetText").toString();
        QVERIFY(harness->waitFor([&] { return tts().spoken.last() == clap; }));
        QVERIFY(harness->waitForItem(QStringLiteral("smallCommandCard")));
        QVERIFY(harness->click(QStringLiteral("doneButton")));
        QVERIFY(harness->waitFor([&] { return tts().spoken.count(praise) >= 6; }));
        QTest::qWait(300);
        QCOMPARE(game->currentId(), QStringLiteral("clap"));
        QVERIFY(harness->click(QStringLiteral("oneMoreButton")));
        QVERIFY(harness->waitFor([&] { return game->currentId() != QStringLiteral("clap"); }));

        // The child gives the orders.
        QCOMPARE(harness->property(QStringLiteral("simonSaysPage"), "title").toString(),
                 QStringLiteral("Grown-up says"));
        QVERIFY(harness->click(QStringLiteral("optionChip_swap")));
        QCOMPARE(harness->property(QStringLiteral("simonSaysPage"), "title").toString(),
                 QStringLiteral("Ada says"));
        QCOMPARE(harness->property(QStringLiteral("optionChip_swap"), "text").toString(),
                 QStringLiteral("Now Grown-up gives the orders"));
    }
};

QTEST_MAIN(SimonSaysGameTest)
#include "SimonSaysGameTest.moc"
