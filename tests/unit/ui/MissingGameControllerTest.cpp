// The what's-missing controller on a real registry with silent engines, without a window: the
// round's sequence and what it says, the options of a small theme, the praise after a retry,
// and a theme without objects.
#include "features/games/missing/MissingGameController.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

using Phase = MissingGameController::Phase;

class MissingGameControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child("1001"));
        registry->settingsNotifier().setWordsMode(WordsMode::native);
    }

    std::unique_ptr<MissingGameController> givenGame(const QString& theme, int size)
    {
        GameConfig config;
        config.themeId = theme;
        config.size = size;
        auto game = std::make_unique<MissingGameController>(*registry, "it");
        game->setGameConfig(config);
        game->setPace(0.05);
        game->start();
        return game;
    }

    // A round that takes answers (the found round stays in guessing until the next one).
    void waitForGuessing(const MissingGameController& game)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return game.phase() == Phase::Guessing &&
                       game.round().answer(0) != MissingRound::Answer::ignored;
            },
            10000));
    }

    static int optionWhere(const MissingGameController& game, MissingRound::Answer answer)
    {
        for (int k = 0; k < game.round().options().size(); ++k)
            if (game.round().answer(k) == answer)
                return k;
        return -1;
    }
};

} // namespace

TEST_F(MissingGameControllerTest, ARoundNamesTheTableThenClosesHidesAndOpens)
{
    QList<Phase> phases;
    QList<int> highlights;
    auto game = givenGame("farm", 4);
    QObject::connect(game.get(), &MissingGameController::stateChanged, [&] {
        if (phases.isEmpty() || phases.last() != game->phase())
            phases.append(game->phase());
        if (game->highlighted() >= 0 && !highlights.contains(game->highlighted()))
            highlights.append(game->highlighted());
        // From the moment it is chosen, the missing slot is known.
        if (game->phase() == Phase::Hidden)
            EXPECT_GE(game->missingIndex(), 0);
    });
    waitForGuessing(*game);

    EXPECT_EQ(phases, (QList<Phase>{Phase::Listing, Phase::Closing, Phase::Hidden, Phase::Opening,
                                    Phase::Guessing}));
    EXPECT_EQ(highlights, (QList<int>{1, 2, 3})); // 0 was lit before the spy connected
    QStringList expected;
    for (const Item& item : game->round().table())
        expected.append(*item.wordFor("it"));
    expected << "Chiudi gli occhi"
             << "Apri gli occhi";
    EXPECT_EQ(tts->spoken, expected);
    EXPECT_EQ(game->table().size(), 4);
    EXPECT_EQ(game->options().size(), 3);
    EXPECT_EQ(game->optionCount(), 3);
    EXPECT_EQ(game->highlighted(), -1);
}

TEST_F(MissingGameControllerTest, ASmallThemeOffersTwoOptions)
{
    // "small" has three items: a table of two leaves one decoy.
    auto game = givenGame("small", 2);
    waitForGuessing(*game);
    EXPECT_EQ(game->optionCount(), 2);
}

TEST_F(MissingGameControllerTest, TheRetryPraiseOnlyWhileTheWrongOptionIsBeingSpoken)
{
    tts->utterance = std::chrono::milliseconds(300);
    auto game = givenGame("farm", 3);
    waitForGuessing(*game);

    game->choose(optionWhere(*game, MissingRound::Answer::wrong));
    ASSERT_FALSE(game->wrongId().isEmpty());
    game->choose(optionWhere(*game, MissingRound::Answer::right));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tts->spoken.contains(QStringLiteral("Ci hai riprovato e ti è venuta!")); }));
    // The jingle of a find.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !audio->plays.isEmpty() && audio->plays.first().name == "xylophone_72"; }));

    // Next round: the wrong word has finished before the right tap.
    waitForGuessing(*game);
    game->choose(optionWhere(*game, MissingRound::Answer::wrong));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->wrongId().isEmpty(); }));
    game->choose(optionWhere(*game, MissingRound::Answer::right));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return tts->spoken.contains(QStringLiteral("Hai visto che cosa mancava!"));
    })) << tts->spoken.join(u'|').toStdString();
    // A second tap on the found object counts for nothing.
    game->choose(optionWhere(*game, MissingRound::Answer::ignored));
    EXPECT_EQ(game->solved(), 2);
}

TEST_F(MissingGameControllerTest, ARightAnswerShowsAtOnceUntilTheNextRound)
{
    tts->utterance = std::chrono::milliseconds(300);
    auto game = givenGame("farm", 3);
    waitForGuessing(*game);
    EXPECT_FALSE(game->isFound());
    game->choose(optionWhere(*game, MissingRound::Answer::wrong));
    EXPECT_FALSE(game->isFound());

    // Found while the praise is still to be spoken: the screen shows it now.
    QSignalSpy changed(game.get(), &MissingGameController::stateChanged);
    game->choose(optionWhere(*game, MissingRound::Answer::right));
    EXPECT_TRUE(game->isFound());
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(game->phase(), Phase::Guessing);

    // A new round starts unfound.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->phase() == Phase::Listing; }, 5000));
    EXPECT_FALSE(game->isFound());
}

TEST_F(MissingGameControllerTest, AThemeWithoutObjectsShowsNoWordsAndSaysNothing)
{
    auto game = givenGame("none", 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->noWords(); }));
    QTest::qWait(100);
    EXPECT_TRUE(tts->spoken.isEmpty());
    EXPECT_EQ(game->optionCount(), 0);
}
