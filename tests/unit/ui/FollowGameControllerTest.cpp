// The follow-me controller on a real registry with silent engines, without a window: the
// sequences the game makes and their playback, a mistake, the badge of a five-step sequence,
// taps during playback, and the grown-up's recording and hand-over.
#include "features/games/follow/FollowGameController.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

using Phase = FollowGameController::Phase;
const QString kAda = QStringLiteral("1001");

// Each test keeps its game in a local variable, so the controller is destroyed before the
// fixture's registry, audio and tts are torn down.
class FollowGameControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
    }

    // Returns a game that is already running. The pace is set before start() so that even the
    // first playback is short, and size 4 gives the four options, buttons 0 to 3, that the tests
    // tap.
    std::unique_ptr<FollowGameController> givenGame(FollowMode mode)
    {
        GameConfig config;
        config.themeId = "farm";
        config.size = 4;
        config.followMode = mode;
        auto game = std::make_unique<FollowGameController>(*registry, "it");
        game->setGameConfig(config);
        game->setPace(0.05);
        game->start();
        return game;
    }

    // Returns at once if the phase already holds, otherwise runs the event loop for up to ten
    // seconds. A failed ASSERT here leaves only this helper, so the calling test still goes on to
    // its next line.
    static void waitFor(const FollowGameController& game, Phase phase)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.phase() == phase; }, 10000));
    }

    // Taps and playback land in the same list, in the order they sounded. A test that wants only
    // the playback has to clear the list or skip the taps.
    QStringList notesPlayed() const
    {
        QStringList notes;
        for (const auto& played : audio->plays)
            notes.append(played.name);
        return notes;
    }

    static QStringList notesOf(const QList<int>& buttons)
    {
        QStringList notes;
        for (const int button : buttons)
            notes.append(QStringLiteral("xylophone_%1").arg(FollowRound::noteOf(button)));
        return notes;
    }

    // Needs the Waiting phase, because taps during playback don't count as steps. The steps are
    // copied first, so the loop doesn't depend on what choose() does to the round.
    static void repeat(FollowGameController& game)
    {
        const QList<int> steps = game.round().sequence();
        for (const int step : steps)
            game.choose(step);
    }
};

} // namespace

TEST_F(FollowGameControllerTest, SequencesGrowFromTwoAndAMistakeReplaysTheSameOne)
{
    auto game = givenGame(FollowMode::child);
    EXPECT_EQ(game->optionCount(), 4);
    waitFor(*game, Phase::Waiting);
    const QList<int> first = game->round().sequence();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(notesPlayed(), notesOf(first));
    EXPECT_EQ(game->lit(), -1);

    // A wrong first step: "try again", and the same two steps play again.
    audio->plays.clear();
    // Adding one modulo 4 gives another valid button, never the right one: 2 becomes 3, and 3
    // wraps to 0.
    game->choose((first[0] + 1) % 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains("Quasi! Riproviamo"); }));
    EXPECT_EQ(game->message(), QStringLiteral("Quasi! Riproviamo 👀"));
    waitFor(*game, Phase::Waiting);
    EXPECT_EQ(game->round().sequence(), first);
    // With a first sequence of 2, 0 the list is 3, 2, 0, and mid(1) drops the 3.
    EXPECT_EQ(notesPlayed().mid(1), notesOf(first)); // after the wrong tap's own note

    repeat(*game);
    EXPECT_EQ(game->phase(), Phase::Ready);
    ASSERT_TRUE(QTest::qWaitFor([&] { return registry->gameRewards().stars() == 1; }));
    EXPECT_EQ(game->message(), QStringLiteral("Hai seguito tutta la fila!"));

    game->next();
    EXPECT_TRUE(game->message().isEmpty());
    waitFor(*game, Phase::Waiting);
    EXPECT_EQ(game->round().sequence().size(), 3);
    // The next sequence keeps the old steps and adds one at the end: 2, 0 becomes 2, 0, x.
    EXPECT_EQ(game->round().sequence().mid(0, 2), first);
}

TEST_F(FollowGameControllerTest, TapsDuringPlaybackOnlySoundAndSpaceStartsOver)
{
    auto game = givenGame(FollowMode::child);
    // At the 0.05 pace the playback could be over before the tap; pace 1 keeps it in Showing long
    // enough.
    game->setPace(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->phase() == Phase::Showing; }));
    game->choose(0);
    EXPECT_TRUE(notesPlayed().contains(QStringLiteral("xylophone_60")));
    // Stays 0 even when button 0 happens to be the right first step.
    EXPECT_EQ(game->round().progress(), 0);
    EXPECT_EQ(game->phase(), Phase::Showing);
    // "Watch again" waits for the end; the space bar starts over now.
    EXPECT_FALSE(game->canWatchAgain());
    game->replay();
    game->setPace(0.05);
    waitFor(*game, Phase::Waiting);
    EXPECT_TRUE(game->canWatchAgain());
}

TEST_F(FollowGameControllerTest, AFiveStepSequenceEarnsTheBadge)
{
    auto game = givenGame(FollowMode::child);
    // One star per sequence: length 2 ends with one star and length 5 with four, hence length - 1.
    // The badge is checked before each repeat, so at length 5 this shows that four steps were not
    // enough.
    for (int length = 2; length <= 5; ++length) {
        waitFor(*game, Phase::Waiting);
        ASSERT_EQ(game->round().sequence().size(), length);
        EXPECT_FALSE(registry->rewardService().badges(kAda).contains("follow_5"));
        repeat(*game);
        ASSERT_TRUE(QTest::qWaitFor([&] { return registry->gameRewards().stars() == length - 1; }));
        game->next();
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return registry->rewardService().badges(kAda).contains("follow_5"); }));
}

// The badge is earned with the fifth step, not with the praise after it: a child who leaves
// while it is said (the page sliding away, or gone) keeps it.
TEST_F(FollowGameControllerTest, LeavingDuringTheBadgesPraiseKeepsTheBadge)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "screen gone" : "screen hidden");
        // Each case on a child of its own, who has no badge yet.
        const QString child = destroyed ? QStringLiteral("ugo") : QString(kAda);
        registry->familyNotifier().upsert(test::child(child));
        registry->familyNotifier().selectChild(child);
        tts->utterance = {};
        auto game = givenGame(FollowMode::child);
        for (int length = 2; length < 5; ++length) {
            waitFor(*game, Phase::Waiting);
            const int before = registry->rewardService().stars(child);
            repeat(*game);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return registry->rewardService().stars(child) == before + 1; }));
            game->next();
        }
        waitFor(*game, Phase::Waiting);
        ASSERT_EQ(game->round().sequence().size(), 5);
        tts->utterance = std::chrono::milliseconds(400);
        repeat(*game);
        QTest::qWait(60);
        if (destroyed)
            game.reset();
        else
            game->setShown(false);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return registry->rewardService().badges(child).contains("follow_5"); }, 3000));
    }
}

TEST_F(FollowGameControllerTest, TheGrownUpRecordsAndHandsOverToTheChild)
{
    registry->familyNotifier().upsert(test::adult("7", "Nonna"));
    registry->familyNotifier().setSessionAdults({"7"});
    auto game = givenGame(FollowMode::adult);
    EXPECT_EQ(game->phase(), Phase::Ready);
    EXPECT_TRUE(game->round().sequence().isEmpty());
    EXPECT_EQ(game->adultName(), "Nonna");
    EXPECT_EQ(game->childName(), "Ada");

    // What adultAction() does depends on the phase: Ready starts a recording, Recording hands over
    // once there is a step, and Waiting ignores it.
    game->adultAction();
    EXPECT_EQ(game->phase(), Phase::Recording);
    game->adultAction(); // nothing recorded yet: nothing happens
    EXPECT_EQ(game->phase(), Phase::Recording);
    // These two taps sound as they are recorded. They must be the only notes in the list after the
    // hand-over.
    game->choose(3);
    game->choose(1);
    game->adultAction();
    EXPECT_EQ(game->phase(), Phase::Waiting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains("Ora tocca a Ada"); }));
    // Handed over without playing it first.
    EXPECT_EQ(notesPlayed(), notesOf({3, 1}));

    game->adultAction(); // the child's turn: not now
    EXPECT_EQ(game->phase(), Phase::Waiting);
    repeat(*game);
    EXPECT_EQ(game->phase(), Phase::Ready);
}

TEST_F(FollowGameControllerTest, NextDuringThePraiseKeepsTheSticker)
{
    // Four stars already: this sequence's star draws a sticker.
    test::await(registry->rewardService().grantStars(kAda, 4, {"cat"}));
    auto game = givenGame(FollowMode::child);
    waitFor(*game, Phase::Waiting);
    // Slowed only now, so that the praise lasts long enough for next() to arrive in the middle of
    // it.
    tts->utterance = std::chrono::milliseconds(300);
    repeat(*game);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tts->spoken.contains("Hai seguito tutta la fila!"); }));
    game->next(); // while the praise is said
    // The surprise belongs to the sequence just finished and must still open although next() has
    // already moved the game on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game->surprise()->isOpen(); }, 3000));
}

TEST_F(FollowGameControllerTest, TheGrownUpChoosingDuringTryAgainIsNotOverridden)
{
    registry->familyNotifier().upsert(test::adult("7", "Nonna"));
    registry->familyNotifier().setSessionAdults({"7"});
    auto game = givenGame(FollowMode::adult);
    game->adultAction();
    game->choose(3);
    game->choose(1);
    game->adultAction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains("Ora tocca a Ada"); }));

    // A mistake; while "try again" is said, the grown-up starts choosing anew.
    tts->utterance = std::chrono::milliseconds(300);
    // Wrong because the recording starts with 3.
    game->choose(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains("Quasi! Riproviamo"); }));
    game->adultAction();
    EXPECT_EQ(game->phase(), Phase::Recording);
    // Twice the 300 ms utterance, so a replay still pending after the phrase would have had time
    // to change the phase.
    QTest::qWait(600); // past the end of "try again"
    EXPECT_EQ(game->phase(), Phase::Recording);
    game->choose(2);
    // The new recording replaces the old one: 2 alone, not 3, 1, 2.
    EXPECT_EQ(game->round().sequence(), QList<int>{2});
}
