// What's missing played through the real screens: from home through the games menu and its
// setup screen, five rounds answered by click and by digit key (one wrong pick first), the
// words said on the speech engine, the star and the sticker surprise of the fifth find, the
// exposures written, and silence after leaving in the middle of a round.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "db/AppDatabase.h"
#include "features/games/missing/MissingGameController.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

class MissingGameTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        // Four stars already: the fifth find's star draws a sticker.
        givenAdaWithStars(4);
    }

    void fiveFindsByClickAndKeyThenLeaveMidRound()
    {
        QVERIFY(playFromHome(QStringLiteral("missing"), 3, QStringLiteral("missingGamePage")));
        QCOMPARE(harness->location(), QStringLiteral("/games/missing"));
        auto* game = controllerOf<MissingGameController>(QStringLiteral("missingGamePage"));
        QVERIFY(game);
        game->setPace(0.25); // the same sequence, quicker

        QVERIFY(harness->waitForItem(QStringLiteral("missingSlot2")));
        QVERIFY(!harness->find(QStringLiteral("missingSlot3")));

        for (int find = 1; find <= 5; ++find) {
            QVERIFY2(waitForGuessing(*game), qPrintable(tts().calls.join(u'|')));
            QVERIFY(harness->waitForItem(QStringLiteral("missingOption2")));
            // While guessing, the missing slot shows the question mark.
            QVERIFY(harness->find(QStringLiteral("missingSlot%1").arg(game->missingIndex()))
                        ->property("gone")
                        .toBool());
            if (find == 1) {
                // A wrong pick is said and shakes.
                const int wrong = option(*game, MissingRound::Answer::wrong);
                const QString word = *game->round().options().at(wrong).wordFor("it");
                QVERIFY(harness->click(QStringLiteral("missingOption%1").arg(wrong)));
                QVERIFY(harness->waitFor([&] { return tts().spoken.contains(word); }));
                QVERIFY(harness->waitFor([&] { return game->wrongId().isEmpty(); }));
            }
            const int right = option(*game, MissingRound::Answer::right);
            if (find <= 3) {
                QVERIFY(harness->click(QStringLiteral("missingOption%1").arg(right)));
            } else {
                QTest::keyClick(harness->window(), Qt::Key(Qt::Key_1 + right));
            }
            QVERIFY2(harness->waitFor([&] { return game->solved() == find; }),
                     qPrintable(QString::number(find)));
            if (find < 5)
                QVERIFY(harness->waitFor([&] { return !guessing(*game); }));
        }
        QVERIFY(tts().spoken.contains(QStringLiteral("You spotted what was missing!")));

        // The fifth find: a star and the sticker surprise.
        QVERIFY(harness->waitForItem(QStringLiteral("surpriseLookButton"), 10000));
        QVERIFY(harness->click(QStringLiteral("surpriseLookButton")));
        AppDatabase& db = harness->registry().appDatabase();
        QCOMPARE(
            db.rewardRows().where(QStringLiteral("profile_id"), test::ada().id).value(0).starsTotal,
            5);
        QVERIFY(
            !db.wordProgressRows().where(QStringLiteral("profile_id"), test::ada().id).isEmpty());

        // Leaving while the next table is named: nothing more is said.
        QVERIFY(harness->waitFor([&] { return game->highlighted() >= 0; }));
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("missingSetup")));
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("missingGamePage")); }));
        const qsizetype said = tts().spoken.size();
        QTest::qWait(1500);
        QCOMPARE(tts().spoken.size(), said);
    }

    // A speech server that cannot open its sound device never begins a word: each is given up
    // after a short wait and the game goes on, silent, round after round.
    void aVoiceThatNeverSpeaksDoesNotHoldTheGame()
    {
        tts().startDelay = std::chrono::milliseconds(-1);
        QVERIFY(playFromHome(QStringLiteral("missing"), 3, QStringLiteral("missingGamePage")));
        auto* game = controllerOf<MissingGameController>(QStringLiteral("missingGamePage"));
        QVERIFY(game);
        game->setPace(0.25);
        for (int find = 1; find <= 2; ++find) {
            QVERIFY2(waitForGuessing(*game), qPrintable(tts().calls.join(u'|')));
            const int right = option(*game, MissingRound::Answer::right);
            QVERIFY(harness->click(QStringLiteral("missingOption%1").arg(right)));
            QVERIFY(harness->waitFor([&] { return game->solved() == find; }));
        }
        QVERIFY(!harness->registry().speechService().answering());
    }

private:
    static bool guessing(const MissingGameController& game)
    {
        return game.phase() == MissingGameController::Guessing &&
               game.round().answer(0) != MissingRound::Answer::ignored;
    }

    bool waitForGuessing(const MissingGameController& game) const
    {
        return harness->waitFor([&] { return guessing(game); }, 10000);
    }

    static int option(const MissingGameController& game, MissingRound::Answer answer)
    {
        for (int k = 0; k < game.round().options().size(); ++k)
            if (game.round().answer(k) == answer)
                return k;
        return -1;
    }
};

QTEST_MAIN(MissingGameTest)
#include "MissingGameTest.moc"
