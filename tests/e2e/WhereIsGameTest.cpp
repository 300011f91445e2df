// Where is it played through the real screens: from home through the games menu and its setup
// screen, five finds by click and by digit key (one after a wrong tap), the question said and
// said again with the space bar, the answers written to the word progress, the star and the
// sticker surprise of the fifth find, and silence after leaving in the middle of a round.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "db/AppDatabase.h"
#include "features/games/where_is/WhereIsGameController.h"
#include "learning/CurriculumService.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

class WhereIsGameTest : public e2e::AppFlow {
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
        QVERIFY(playFromHome(QStringLiteral("whereIs"), 4, QStringLiteral("whereIsGamePage")));
        QCOMPARE(harness->location(), QStringLiteral("/games/where-is"));
        auto* game = controllerOf<WhereIsGameController>(QStringLiteral("whereIsGamePage"));
        QVERIFY(game);
        game->setPace(0.25);

        for (int find = 1; find <= 5; ++find) {
            QVERIFY(harness->waitFor([&] {
                return !game->targetId().isEmpty() && game->foundId().isEmpty() &&
                       game->solved() == find - 1;
            }));
            QVERIFY(harness->waitForItem(QStringLiteral("sceneItem3")));
            const QString question = game->question();
            QVERIFY(!question.isEmpty());
            QVERIFY(harness->waitFor([&] { return tts().spoken.contains(question); }));
            const int target = indexOf(*game, true);
            if (find == 1) {
                // The space bar asks again; a wrong tap is said.
                tts().spoken.clear();
                QTest::keyClick(harness->window(), Qt::Key_Space);
                QVERIFY(harness->waitFor([&] { return tts().spoken.contains(question); }));
                const int wrong = indexOf(*game, false);
                const QString word = game->scene().at(wrong).toMap().value("targetWord").toString();
                QVERIFY(harness->click(QStringLiteral("sceneItem%1").arg(wrong)));
                QVERIFY(harness->waitFor([&] { return tts().spoken.contains(word); }));
            }
            if (find <= 3)
                QVERIFY(harness->click(QStringLiteral("sceneItem%1").arg(target)));
            else
                QTest::keyClick(harness->window(), Qt::Key(Qt::Key_1 + target));
            QVERIFY(harness->waitFor([&] { return game->solved() == find; }));
        }
        QVERIFY(harness->waitForItem(QStringLiteral("surpriseLookButton"), 10000));
        QVERIFY(harness->click(QStringLiteral("surpriseLookButton")));
        AppDatabase& db = harness->registry().appDatabase();
        QCOMPARE(
            db.rewardRows().where(QStringLiteral("profile_id"), test::ada().id).value(0).starsTotal,
            5);
        // Every find is an answer, on the week's words (the first week is on animals too).
        const QStringList weekWords =
            harness->registry().curriculumService().weekWords(test::ada().id);
        QVERIFY(!weekWords.isEmpty());
        QVERIFY(harness->waitFor([&] {
            return db.wordProgressRows()
                       .where(QStringLiteral("profile_id"), test::ada().id)
                       .size() >= 2; // never the same word twice in a row
        }));
        for (const WordProgressRow& row :
             db.wordProgressRows().where(QStringLiteral("profile_id"), test::ada().id))
            QVERIFY2(weekWords.contains(row.itemId), qPrintable(row.itemId));
        QVERIFY(tts().spoken.contains(QStringLiteral("You looked and you found it!")));

        // Leaving with the next question on the screen: nothing more is said.
        QVERIFY(harness->waitFor([&] { return game->foundId().isEmpty(); }));
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("whereIsGamePage")); }));
        const qsizetype said = tts().spoken.size();
        QTest::qWait(1500);
        QCOMPARE(tts().spoken.size(), said);
    }

private:
    static int indexOf(const WhereIsGameController& game, bool target)
    {
        for (int i = 0; i < game.sceneItems().size(); ++i)
            if ((game.sceneItems()[i].id == game.targetId()) == target)
                return i;
        return -1;
    }
};

QTEST_MAIN(WhereIsGameTest)
#include "WhereIsGameTest.moc"
