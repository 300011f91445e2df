// The repeat-the-word controller on a real registry with silent engines and a fake microphone,
// without a window: hold, speak, release and hear the recording, the exposure and the praise
// only after a real recording; a press too short, a refused microphone, a press during the
// playback, the space bar's toggle, "Next" going round, and a screen covered mid-recording.
#include "features/games/repeat/RepeatGameController.h"
#include "db/AppDatabase.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

const QString kAda = QStringLiteral("1001");
const QString kPraise = QStringLiteral("Hai ripetuto tutta la parola!");
// Half a second of silence at 22050 samples per second.
const QByteArray kSpeech(22050, '\0');

class RepeatGameControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
    }

    std::unique_ptr<RepeatGameController> givenGame(int size = 6)
    {
        GameConfig config;
        config.themeId = QStringLiteral("farm");
        config.size = size;
        auto game = std::make_unique<RepeatGameController>(*registry, "it");
        game->setGameConfig(config);
        game->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return game->hasCurrent(); }));
        return game;
    }

    int recordingsPlayed() const
    {
        return static_cast<int>(
            std::count_if(audio->plays.cbegin(), audio->plays.cend(),
                          [](const auto& p) { return p.name.startsWith(QStringLiteral("rec_")); }));
    }

    // The word has a stored progress row.
    bool exposed(const Item& item) const
    {
        const auto rows = registry->appDatabase().wordProgressRows().where("profile_id", kAda);
        return std::any_of(rows.cbegin(), rows.cend(),
                           [&](const WordProgressRow& row) { return row.itemId == item.id; });
    }

    static void waitFor(const RepeatGameController& game, RepeatGameController::Phase phase)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.phase() == phase; }, 10000));
    }
};

} // namespace

TEST_F(RepeatGameControllerTest, HoldSpeakAndReleaseHearsTheVoiceThenThePraise)
{
    auto game = givenGame();
    EXPECT_EQ(game->deck().size(), 6);
    const Item word = game->deck().at(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains(*word.wordFor("en")); }));

    game->press();
    waitFor(*game, RepeatGameController::Recording);
    EXPECT_TRUE(microphone->isStreaming());
    microphone->push(kSpeech);
    game->release();
    waitFor(*game, RepeatGameController::Playing);
    EXPECT_FALSE(microphone->isStreaming());
    EXPECT_EQ(recordingsPlayed(), 1);
    EXPECT_TRUE(game->hasRecording());
    waitFor(*game, RepeatGameController::Listen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exposed(word); }));
    EXPECT_EQ(tts->spoken.last(), kPraise);

    // "Hear your voice" plays it once more; "Next" forgets it.
    game->hearYourVoice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordingsPlayed() == 2; }));
    game->next();
    EXPECT_FALSE(game->hasRecording());
    EXPECT_EQ(game->position(), 1);
}

TEST_F(RepeatGameControllerTest, APressTooShortYieldsNothing)
{
    auto game = givenGame();
    const Item word = game->deck().at(0);
    game->press();
    waitFor(*game, RepeatGameController::Recording);
    microphone->push(QByteArray(100, '\0'));
    game->release();
    waitFor(*game, RepeatGameController::Listen);
    QTest::qWait(50);
    EXPECT_EQ(recordingsPlayed(), 0);
    EXPECT_FALSE(exposed(word));
    EXPECT_FALSE(tts->spoken.contains(kPraise));
    EXPECT_FALSE(game->hasRecording());
}

TEST_F(RepeatGameControllerTest, ARefusedMicrophoneAsksForThePermissionAndALaterPressAsksAgain)
{
    microphonePermitted = false;
    auto game = givenGame();
    game->press();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->permissionRefused(); }));
    EXPECT_EQ(game->phase(), RepeatGameController::Listen);
    EXPECT_EQ(microphone->starts, 0);
    EXPECT_EQ(game->microphoneHint(), "No microphone was found: connect one to record.");
    game->release();

    // A microphone that exists but will not open is the same to the child; the grown-up is
    // told the difference.
    microphone->permitted = true;
    microphone->startError = QStringLiteral("busy");
    game->press();
    QTest::qWait(20);
    EXPECT_TRUE(game->permissionRefused());
    EXPECT_EQ(game->microphoneHint(),
              "The microphone would not start: another program may be using it.");
    EXPECT_EQ(game->phase(), RepeatGameController::Listen);
    game->release();

    microphone->startError.clear();
    game->press();
    waitFor(*game, RepeatGameController::Recording);
    EXPECT_FALSE(game->permissionRefused());
    EXPECT_TRUE(game->microphoneHint().isEmpty());
}

TEST_F(RepeatGameControllerTest, PressingDuringThePlaybackDoesNothing)
{
    auto game = givenGame();
    game->press();
    waitFor(*game, RepeatGameController::Recording);
    microphone->push(kSpeech);
    game->release();
    waitFor(*game, RepeatGameController::Playing);
    game->press();
    game->toggle();
    EXPECT_EQ(game->phase(), RepeatGameController::Playing);
    EXPECT_EQ(microphone->starts, 1);
    game->release();
    waitFor(*game, RepeatGameController::Listen);
}

TEST_F(RepeatGameControllerTest, TheSpaceBarTogglesAndNextPastTheLastWordEndsTheDeck)
{
    auto game = givenGame(4);
    game->toggle();
    waitFor(*game, RepeatGameController::Recording);
    microphone->push(kSpeech);
    game->toggle();
    waitFor(*game, RepeatGameController::Playing);
    waitFor(*game, RepeatGameController::Listen);

    for (int i = 1; i < 4; ++i) {
        game->next();
        EXPECT_EQ(game->position(), i);
        EXPECT_FALSE(game->finished());
    }
    // Past the last word: done, silent, and the button records nothing.
    QTest::qWait(50);
    tts->spoken.clear();
    game->next();
    EXPECT_TRUE(game->finished());
    game->toggle();
    game->next();
    QTest::qWait(50);
    EXPECT_EQ(microphone->starts, 1);
    EXPECT_TRUE(tts->spoken.isEmpty());
    EXPECT_EQ(game->phase(), RepeatGameController::Listen);

    // "Again!": the first word once more, said.
    game->again();
    EXPECT_FALSE(game->finished());
    EXPECT_EQ(game->position(), 0);
    const Item first = game->deck().at(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains(*first.wordFor("en")); }));
}

TEST_F(RepeatGameControllerTest, WithoutAMicrophoneTheDeckStillEnds)
{
    microphonePermitted = false;
    auto game = givenGame(2);
    game->press();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->permissionRefused(); }));
    game->release();
    game->next();
    game->next();
    EXPECT_TRUE(game->finished());
}

TEST_F(RepeatGameControllerTest, ACoveredScreenTurnsTheMicrophoneOffAndKeepsNothing)
{
    auto game = givenGame();
    const Item word = game->deck().at(0);
    game->press();
    waitFor(*game, RepeatGameController::Recording);
    microphone->push(kSpeech);
    game->setShown(false);
    waitFor(*game, RepeatGameController::Listen);
    EXPECT_FALSE(microphone->isStreaming());
    QTest::qWait(50);
    EXPECT_EQ(recordingsPlayed(), 0);
    EXPECT_FALSE(exposed(word));

    // Leaving the screen lets the microphone go.
    const QPointer<FakeMicrophone> held = microphone;
    game.reset();
    EXPECT_TRUE(held.isNull());
}
