// Follow me played through the real screens: from home through the games menu and its setup
// screen, sequences repeated by click and by digit key with their notes on the audio engine, a
// star per sequence, the space bar replaying, the grown-up's recording and hand-over, and
// silence after leaving during a playback.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "features/games/follow/FollowGameController.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

class FollowGameTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function. It hides the base init(), so it calls that
    // first: the next lines already use the harness. The family is saved before the app starts,
    // with Nonna's id in the third field as well as her profile in the first.
    void init()
    {
        AppFlow::init();
        AdultProfile nonna = test::adult(QStringLiteral("7"), QStringLiteral("Nonna"));
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{ada(), nonna}, {}, {nonna.id}});
    }

    // Each pass of the loop repeats one sequence and moves on with the next button. The stars add
    // up to 4: one for length 2, one for its replay, then one each for lengths 3 and 4.
    void threeSequencesByClickAndKeyThenLeaveDuringPlayback()
    {
        QVERIFY(playFromHome(QStringLiteral("follow"), 4, QStringLiteral("followGamePage"),
                             QStringLiteral("child")));
        auto* game = controllerOf<FollowGameController>(QStringLiteral("followGamePage"));
        QVERIFY(game);
        game->setPace(0.25);
        QCOMPARE(harness->location(), QStringLiteral("/games/follow"));

        int stars = 0;
        for (int length = 2; length <= 4; ++length) {
            // Taps are sent once the playback has ended and the game waits for the child. Playback
            // runs in real time, hence the longer limit.
            QVERIFY(harness->waitFor([&] { return game->phase() == FollowGameController::Waiting; },
                                     10000));
            // Button indexes counted from 0, in the order to repeat. The list is copied, so it
            // stays the same while the taps move the round on.
            const QList<int> steps = game->round().sequence();
            QCOMPARE(steps.size(), length);
            // Drops the notes of the playback; otherwise they would come first in played() and the
            // check below would pass without any note from the taps.
            audio().plays.clear();
            for (int i = 0; i < steps.size(); ++i) {
                // The middle sequence goes through the keyboard, the others through clicks. Digits
                // count from 1, so button 0 is key 1 and button 2 is key 3.
                if (length == 3)
                    QTest::keyClick(harness->window(), Qt::Key(Qt::Key_1 + steps[i]));
                else
                    QVERIFY(harness->click(QStringLiteral("followButton%1").arg(steps[i])));
            }
            // The notes of the taps, then the jingle of a completed sequence.
            QCOMPARE(played().mid(0, steps.size()), notesOf(steps));
            QVERIFY(harness->waitForItem(QStringLiteral("nextButton")));
            ++stars;
            QVERIFY(harness->waitFor(
                [&] { return harness->registry().gameRewards().stars() == stars; }));
            if (length == 2) {
                // The space bar plays it again (once the jingle is over).
                QVERIFY(harness->waitFor(
                    [&] { return played().contains(QStringLiteral("xylophone_84")); }));
                // Emptied again so that the replay's notes are the first ones recorded; the wait
                // above keeps the jingle from landing among them.
                audio().plays.clear();
                QTest::keyClick(harness->window(), Qt::Key_Space);
                // The game is back in Waiting when the replay has finished, so by then its notes
                // are all recorded and can be compared.
                QVERIFY(harness->waitFor(
                    [&] { return game->phase() == FollowGameController::Waiting; }, 10000));
                QCOMPARE(played().mid(0, steps.size()), notesOf(steps));
                // A sequence completed after a replay earns a star of its own, so the count after
                // length 2 is already 2.
                repeatAll(*game);
                ++stars;
                QVERIFY(harness->waitFor(
                    [&] { return harness->registry().gameRewards().stars() == stars; }));
            }
            QVERIFY(harness->click(QStringLiteral("nextButton")));
        }

        // Leaving during the playback of the next sequence: no note after that.
        QVERIFY(harness->waitFor([&] { return game->lit() >= 0; }, 10000));
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("followSetup")));
        // The setup can show while the game page still exists, so the count of sounds is taken
        // after the page is gone.
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("followGamePage")); }));
        // Notes played before leaving stay in the list, so silence is shown by an unchanged count
        // over the next second and a half, not by an empty list.
        const qsizetype notes = audio().plays.size();
        QTest::qWait(1500);
        QCOMPARE(audio().plays.size(), notes);
    }

    void theGrownUpChoosesAndHandsOver()
    {
        QVERIFY(playFromHome(QStringLiteral("follow"), 4, QStringLiteral("followGamePage"),
                             QStringLiteral("adult")));
        auto* game = controllerOf<FollowGameController>(QStringLiteral("followGamePage"));
        QVERIFY(game);
        QVERIFY(harness->waitForItem(QStringLiteral("adultButton")));
        // One button serves both steps: its first click starts the recording, its second ends it
        // and hands over to the child. Its text names the step that comes next.
        QCOMPARE(harness->property(QStringLiteral("adultButton"), "text").toString(),
                 QStringLiteral("Nonna chooses"));
        QVERIFY(harness->click(QStringLiteral("adultButton")));
        QCOMPARE(game->phase(), FollowGameController::Recording);
        QCOMPARE(harness->property(QStringLiteral("adultButton"), "text").toString(),
                 QStringLiteral("Now it's Ada's turn"));
        QVERIFY(harness->click(QStringLiteral("followButton2")));
        QVERIFY(harness->click(QStringLiteral("followButton0")));
        QVERIFY(harness->click(QStringLiteral("adultButton")));
        // Compared without waiting: the hand-over goes straight to the child's turn, with no
        // playback in between.
        QCOMPARE(game->phase(), FollowGameController::Waiting);
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("adultButton")); }));
        // The child repeats the recorded order, 2 then 0, which completes the round and brings one
        // star.
        QVERIFY(harness->click(QStringLiteral("followButton2")));
        QVERIFY(harness->click(QStringLiteral("followButton0")));
        QCOMPARE(game->phase(), FollowGameController::Ready);
        QVERIFY(harness->waitFor([&] { return harness->registry().gameRewards().stars() == 1; }));
    }

private:
    // Names of the recorded sounds in playing order. Jingles are in it too, so callers compare
    // just the leading part with mid().
    QStringList played() const
    {
        QStringList notes;
        for (const auto& sound : audio().plays)
            notes.append(sound.name);
        return notes;
    }

    // The sound names expected for these buttons: a button whose noteOf() is 84 gives
    // xylophone_84.
    static QStringList notesOf(const QList<int>& buttons)
    {
        QStringList notes;
        for (const int button : buttons)
            notes.append(QStringLiteral("xylophone_%1").arg(FollowRound::noteOf(button)));
        return notes;
    }

    // A failed QVERIFY here leaves this helper but not its caller, which therefore goes on to
    // check the star that a full repeat brings.
    void repeatAll(FollowGameController& game)
    {
        const QList<int> steps = game.round().sequence();
        for (const int step : steps)
            QVERIFY(harness->click(QStringLiteral("followButton%1").arg(step)));
    }
};

QTEST_MAIN(FollowGameTest)
#include "FollowGameTest.moc"
