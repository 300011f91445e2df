// Follow me played through the real screens: from home through the games menu and its setup
// screen, sequences repeated by click and by digit key with their notes on the audio engine, a
// star per sequence, the space bar replaying, the grown-up's recording and hand-over, and
// silence after leaving during a playback.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "audio/FakeAudioEngine.h"
#include "features/games/follow/FollowGameController.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

class FollowGameTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        AdultProfile nonna = test::adult(QStringLiteral("7"), QStringLiteral("Nonna"));
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{ada(), nonna}, {}, {nonna.id}});
    }

    void threeSequencesByClickAndKeyThenLeaveDuringPlayback()
    {
        QVERIFY(openGame(QStringLiteral("child")));
        FollowGameController* game = controller();
        QVERIFY(game);
        game->setPace(0.25);
        QCOMPARE(harness->location(), QStringLiteral("/games/follow"));

        int stars = 0;
        for (int length = 2; length <= 4; ++length) {
            QVERIFY(harness->waitFor(
                [&] { return game->phase() == FollowGameController::Waiting; }, 10000));
            const QList<int> steps = game->round().sequence();
            QCOMPARE(steps.size(), length);
            audio().plays.clear();
            for (int i = 0; i < steps.size(); ++i) {
                if (length == 3)
                    QTest::keyClick(harness->window(), Qt::Key(Qt::Key_1 + steps[i]));
                else
                    QVERIFY(harness->click(QStringLiteral("followButton%1").arg(steps[i])));
            }
            QCOMPARE(played(), notesOf(steps));
            QVERIFY(harness->waitForItem(QStringLiteral("nextButton")));
            ++stars;
            QVERIFY(
                harness->waitFor([&] { return harness->registry().gameRewards().stars() == stars; }));
            if (length == 2) {
                // The space bar plays it again.
                audio().plays.clear();
                QTest::keyClick(harness->window(), Qt::Key_Space);
                QVERIFY(harness->waitFor(
                    [&] { return game->phase() == FollowGameController::Waiting; }, 10000));
                QCOMPARE(played(), notesOf(steps));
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
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("followGamePage")); }));
        const qsizetype notes = audio().plays.size();
        QTest::qWait(1500);
        QCOMPARE(audio().plays.size(), notes);
    }

    void theGrownUpChoosesAndHandsOver()
    {
        QVERIFY(openGame(QStringLiteral("adult")));
        FollowGameController* game = controller();
        QVERIFY(game);
        QVERIFY(harness->waitForItem(QStringLiteral("adultButton")));
        QCOMPARE(harness->property(QStringLiteral("adultButton"), "text").toString(),
                 QStringLiteral("Nonna chooses"));
        QVERIFY(harness->click(QStringLiteral("adultButton")));
        QCOMPARE(game->phase(), FollowGameController::Recording);
        QCOMPARE(harness->property(QStringLiteral("adultButton"), "text").toString(),
                 QStringLiteral("Now it's Ada's turn"));
        QVERIFY(harness->click(QStringLiteral("followButton2")));
        QVERIFY(harness->click(QStringLiteral("followButton0")));
        QVERIFY(harness->click(QStringLiteral("adultButton")));
        QCOMPARE(game->phase(), FollowGameController::Waiting);
        QVERIFY(!harness->find(QStringLiteral("adultButton"))->isVisible());
        QVERIFY(harness->click(QStringLiteral("followButton2")));
        QVERIFY(harness->click(QStringLiteral("followButton0")));
        QCOMPARE(game->phase(), FollowGameController::Ready);
        QVERIFY(
            harness->waitFor([&] { return harness->registry().gameRewards().stars() == 1; }));
    }

private:
    bool openGame(const QString& mode)
    {
        if (!harness->start() || !harness->waitFor([&] {
                return harness->registry().contentState() == Registry::LoadState::data;
            }))
            return false;
        return harness->waitForItem(QStringLiteral("homePage")) &&
               harness->click(QStringLiteral("tile_games")) &&
               harness->waitForItem(QStringLiteral("gamesMenuPage")) &&
               harness->click(QStringLiteral("tile_follow")) &&
               harness->waitForItem(QStringLiteral("sizeChip_4")) &&
               harness->click(QStringLiteral("sizeChip_4")) &&
               harness->click(QStringLiteral("optionChip_") + mode) &&
               harness->scrollToEnd(QStringLiteral("setupList")) &&
               harness->click(QStringLiteral("startButton")) &&
               harness->waitForItem(QStringLiteral("followButton3"));
    }

    FollowGameController* controller() const
    {
        QQuickItem* page = harness->find(QStringLiteral("followGamePage"));
        return page ? page->findChild<FollowGameController*>() : nullptr;
    }

    FakeAudioEngine& audio() const
    {
        return *std::static_pointer_cast<FakeAudioEngine>(harness->overrides().audioEngine);
    }

    QStringList played() const
    {
        QStringList notes;
        for (const auto& sound : audio().plays)
            notes.append(sound.name);
        return notes;
    }

    static QStringList notesOf(const QList<int>& buttons)
    {
        QStringList notes;
        for (const int button : buttons)
            notes.append(QStringLiteral("xylophone_%1").arg(FollowRound::noteOf(button)));
        return notes;
    }

    void repeatAll(FollowGameController& game)
    {
        const QList<int> steps = game.round().sequence();
        for (const int step : steps)
            QVERIFY(harness->click(QStringLiteral("followButton%1").arg(step)));
    }
};

QTEST_MAIN(FollowGameTest)
#include "FollowGameTest.moc"
