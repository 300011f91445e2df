// The basket played through the real screens: a wrong tap (spoken, stays on the tray), the
// right pictures put by click, by digit key and by a real mouse drag (the basket lit while the
// copy is over it), "The basket is full!", the star and the retry praise, and a wrong picture
// dropped on the basket counted as a wrong put.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "db/AppDatabase.h"
#include "features/games/basket/BasketGameController.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

class BasketGameTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        givenAdaWithStars(0);
    }

    void aFullBasketByClickKeyAndDragThenAWrongDrop()
    {
        QVERIFY(playFromHome(QStringLiteral("basket"), 6, QStringLiteral("basketGamePage")));
        auto* game = controllerOf<BasketGameController>(QStringLiteral("basketGamePage"));
        QVERIFY(game);
        game->setPace(0.25);
        QVERIFY(harness->waitFor([&] { return game->hasCriterion(); }));
        QVERIFY(harness->waitForItem(QStringLiteral("trayItem0")));
        QCOMPARE(game->trayItems().size(), 6);
        QVERIFY(harness->waitFor([&] { return !tts().spoken.isEmpty(); }));

        // A wrong tap is said and stays.
        const int wrong = position(*game, false);
        const QString wrongId = game->trayItems().at(wrong).id;
        const QString word = game->tray().at(wrong).toMap().value("targetWord").toString();
        QVERIFY(harness->click(QStringLiteral("trayItem%1").arg(wrong)));
        QVERIFY(harness->waitFor([&] { return tts().spoken.contains(word); }));
        QCOMPARE(game->trayItems().at(wrong).id, wrongId);

        // The first right one by click, the next by key, the last by a drag.
        int put = 0;
        while (left(*game) > 1) {
            const int at = position(*game, true);
            if (put % 2 == 0)
                QVERIFY(harness->click(QStringLiteral("trayItem%1").arg(at)));
            else
                QTest::keyClick(harness->window(), Qt::Key(Qt::Key_1 + at));
            QVERIFY(harness->waitFor([&] { return game->basketItems().size() == ++put; }));
        }
        bool lit = false;
        QVERIFY(harness->drag(
            QStringLiteral("trayItem%1").arg(position(*game, true)), QStringLiteral("basket"), [&] {
                QVERIFY(harness->find(QStringLiteral("dragCopy")));
                lit = harness->property(QStringLiteral("basketGamePage"), "overBasket").toBool();
            }));
        QVERIFY(lit);
        QVERIFY(harness->waitFor([&] { return game->full(); }));
        QCOMPARE(harness->property(QStringLiteral("basketCaption"), "text").toString(),
                 QStringLiteral("The basket is full!"));
        QVERIFY(harness->waitFor([&] { return game->rounds() == 1; }));
        QVERIFY(harness->waitFor(
            [&] { return tts().spoken.contains(QStringLiteral("You tried again and it worked!")); },
            10000));
        AppDatabase& db = harness->registry().appDatabase();
        QCOMPARE(
            db.rewardRows().where(QStringLiteral("profile_id"), test::ada().id).value(0).starsTotal,
            1);

        // The next round: a wrong picture dropped on the basket is a wrong put.
        QVERIFY(harness->waitFor([&] { return game->basketItems().isEmpty() && !game->full(); },
                                 10000));
        QVERIFY(harness->waitForItem(QStringLiteral("trayItem0")));
        const int other = position(*game, false);
        const QString otherWord = game->tray().at(other).toMap().value("targetWord").toString();
        const qsizetype said = tts().spoken.count(otherWord);
        QVERIFY(harness->drag(QStringLiteral("trayItem%1").arg(other), QStringLiteral("basket")));
        QVERIFY(harness->waitFor([&] { return tts().spoken.count(otherWord) > said; }));
        QVERIFY(game->basketItems().isEmpty());
    }

private:
    static int position(const BasketGameController& game, bool matching)
    {
        for (int i = 0; i < game.trayItems().size(); ++i)
            if (game.trayItems()[i].hasTag(game.criterionId()) == matching)
                return i;
        return -1;
    }
    static qsizetype left(const BasketGameController& game)
    {
        return std::count_if(game.trayItems().cbegin(), game.trayItems().cend(),
                             [&](const Item& item) { return item.hasTag(game.criterionId()); });
    }
};

QTEST_MAIN(BasketGameTest)
#include "BasketGameTest.moc"
