// What every game controller promises, run against each of them: nothing is said after the
// child leaves, the rewarded success gives its star (and the sticker surprise only while the
// screen is shown), a digit beyond the options does nothing, and reduced motion fires no burst.
// A new game adds its traits and joins the list. The rounds of the base come first: a round
// stays live while its screen is shown and no newer round has started.
#include "features/games/basket/BasketGameController.h"
#include "features/games/follow/FollowGameController.h"
#include "features/games/memory/MemoryGameController.h"
#include "features/games/missing/MissingGameController.h"
#include "features/games/repeat/RepeatGameController.h"
#include "features/games/simon_says/SimonSaysController.h"
#include "features/games/where_is/WhereIsGameController.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

const QString kAda = QStringLiteral("1001");

// How the contract drives one game.
template <typename Game> struct GameTraits;

template <> struct GameTraits<MemoryGameController> {
    static std::unique_ptr<MemoryGameController> make(Registry& registry)
    {
        GameConfig config;
        config.themeId = QStringLiteral("duo");
        config.size = 4;
        auto game = std::make_unique<MemoryGameController>(registry, QStringLiteral("it"));
        game->setGameConfig(config);
        return game;
    }
    // Something the game says in the middle of a round: a turned card.
    static void speakMidRound(MemoryGameController& game) { game.tap(0); }
    // Plays to the success that earns a star (the last pair of the deal), calling `last` just
    // before the winning move.
    static void succeed(MemoryGameController& game, const std::function<void()>& last)
    {
        const auto& cards = game.round().cards();
        qsizetype pairsLeft = cards.size() / 2;
        for (int i = 0; i < cards.size(); ++i) {
            for (int j = i + 1; j < cards.size(); ++j) {
                if (!cards[i].matched && cards[i].item.id == cards[j].item.id) {
                    if (--pairsLeft == 0)
                        last();
                    game.tap(i);
                    game.tap(j);
                }
            }
        }
    }
    static constexpr int starsPerSuccess = 1; // four cards: 4 div 8 + 1
    static constexpr bool celebrates = true;
};

template <> struct GameTraits<MissingGameController> {
    static std::unique_ptr<MissingGameController> make(Registry& registry)
    {
        GameConfig config;
        config.themeId = QStringLiteral("farm");
        config.size = 3;
        auto game = std::make_unique<MissingGameController>(registry, QStringLiteral("it"));
        game->setGameConfig(config);
        game->setPace(0.05);
        return game;
    }
    // The naming of the table starts with the round.
    static void speakMidRound(MissingGameController&) {}
    // Five finds; the fifth earns the star.
    static void succeed(MissingGameController& game, const std::function<void()>& last)
    {
        for (int find = 1; find <= GameController::successesPerStar; ++find) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return game.phase() == MissingGameController::Guessing; }, 10000));
            if (find == GameController::successesPerStar)
                last();
            const int solved = game.solved();
            game.choose(rightOption(game));
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return game.solved() > solved && (find == GameController::successesPerStar ||
                                                  game.phase() != MissingGameController::Guessing);
            }));
        }
    }
    static int rightOption(const MissingGameController& game)
    {
        for (int k = 0; k < game.round().options().size(); ++k)
            if (game.round().answer(k) == MissingRound::Answer::right)
                return k;
        return -1;
    }
    static constexpr int starsPerSuccess = 1;
    static constexpr bool celebrates = true;
};

template <> struct GameTraits<FollowGameController> {
    static std::unique_ptr<FollowGameController> make(Registry& registry)
    {
        GameConfig config;
        config.themeId = QStringLiteral("farm");
        config.size = 4;
        config.followMode = FollowMode::child;
        auto game = std::make_unique<FollowGameController>(registry, QStringLiteral("it"));
        game->setGameConfig(config);
        game->setPace(0.05);
        return game;
    }
    static void waitForTheChild(const FollowGameController& game)
    {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return game.phase() == FollowGameController::Waiting; }, 10000));
    }
    // A wrong step: "try again" is said.
    static void speakMidRound(FollowGameController& game)
    {
        waitForTheChild(game);
        game.choose((game.round().sequence().first() + 1) % game.optionCount());
    }
    // Every completed sequence earns a star.
    static void succeed(FollowGameController& game, const std::function<void()>& last)
    {
        waitForTheChild(game);
        last();
        const QList<int> steps = game.round().sequence();
        for (const int step : steps)
            game.choose(step);
    }
    static constexpr int starsPerSuccess = 1;
    static constexpr bool celebrates = false;
};

template <> struct GameTraits<WhereIsGameController> {
    static std::unique_ptr<WhereIsGameController> make(Registry& registry)
    {
        GameConfig config;
        config.themeId = QStringLiteral("farm");
        config.size = 4;
        auto game = std::make_unique<WhereIsGameController>(registry, QStringLiteral("it"));
        game->setGameConfig(config);
        game->setPace(0.05);
        return game;
    }
    // The question starts the round.
    static void speakMidRound(WhereIsGameController&) {}
    // Five finds; the fifth earns the star.
    static void succeed(WhereIsGameController& game, const std::function<void()>& last)
    {
        const int before = game.solved();
        for (int find = 1; find <= GameController::successesPerStar; ++find) {
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return !game.targetId().isEmpty() && game.foundId().isEmpty() &&
                       game.solved() == before + find - 1;
            }));
            if (find == GameController::successesPerStar)
                last();
            for (int i = 0; i < game.sceneItems().size(); ++i)
                if (game.sceneItems()[i].id == game.targetId())
                    game.choose(i);
        }
    }
    static constexpr int starsPerSuccess = 1;
    static constexpr bool celebrates = true;
};

template <> struct GameTraits<SimonSaysController> {
    static std::unique_ptr<SimonSaysController> make(Registry& registry)
    {
        auto game = std::make_unique<SimonSaysController>(registry, QStringLiteral("it"));
        game->setPace(0.05);
        return game;
    }
    // The first command starts the game.
    static void speakMidRound(SimonSaysController&) {}
    // Five "Done!"; the fifth earns the star.
    static void succeed(SimonSaysController& game, const std::function<void()>& last)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.hasCurrent(); }));
        for (int done = 1; done <= GameController::successesPerStar; ++done) {
            if (done == GameController::successesPerStar)
                last();
            game.confirm();
        }
    }
    static constexpr int starsPerSuccess = 1;
    static constexpr bool celebrates = true;
};

template <> struct GameTraits<BasketGameController> {
    static std::unique_ptr<BasketGameController> make(Registry& registry)
    {
        GameConfig config;
        config.themeId = QStringLiteral("farm");
        config.size = 8;
        auto game = std::make_unique<BasketGameController>(registry, QStringLiteral("it"));
        game->setGameConfig(config);
        game->setPace(0.05);
        return game;
    }
    // The prompt starts the round.
    static void speakMidRound(BasketGameController&) {}
    // Every full basket earns a star.
    static void succeed(BasketGameController& game, const std::function<void()>& last)
    {
        const auto matching = [&] {
            for (int i = 0; i < game.trayItems().size(); ++i)
                if (game.trayItems()[i].hasTag(game.criterionId()))
                    return i;
            return -1;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return game.hasCriterion() && game.basketItems().isEmpty() && matching() >= 0;
        }));
        const auto left = [&] {
            return std::count_if(game.trayItems().cbegin(), game.trayItems().cend(),
                                 [&](const Item& item) { return item.hasTag(game.criterionId()); });
        };
        while (matching() >= 0) {
            if (left() == 1)
                last();
            game.choose(matching());
        }
    }
    static constexpr int starsPerSuccess = 1;
    static constexpr bool celebrates = true;
};

// No stars in this game: the reward contract does not apply.
template <> struct GameTraits<RepeatGameController> {
    static std::unique_ptr<RepeatGameController> make(Registry& registry)
    {
        GameConfig config;
        config.themeId = QStringLiteral("farm");
        config.size = 6;
        auto game = std::make_unique<RepeatGameController>(registry, QStringLiteral("it"));
        game->setGameConfig(config);
        game->setPace(0.05);
        return game;
    }
    // The first word starts the game.
    static void speakMidRound(RepeatGameController&) {}
};

template <typename Traits> constexpr bool rewards = requires { Traits::starsPerSuccess; };

template <typename Game> class GameContract : public test::GameRegistryFixture {
protected:
    using Traits = GameTraits<Game>;

    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
        registry->settingsNotifier().setWordsMode(WordsMode::both);
        game = Traits::make(*registry);
        game->start();
    }

    // Four stars already: the next star draws a sticker.
    void givenAStickerIsDue() { await(registry->rewardService().grantStars(kAda, 4, {"cat"})); }

    std::unique_ptr<Game> game;
};

// The smallest game: a round on start, options to choose.
class TestGame : public GameController {
public:
    TestGame() : GameController(catalog::activity("missing")) {}
    int optionCount() const override { return 3; }
    Round round;
    QList<int> chosen;

protected:
    void startGame() override { round = newRound(); }
    void chooseOption(int index) override { chosen.append(index); }
};

using Games = ::testing::Types<MemoryGameController, MissingGameController, FollowGameController,
                               WhereIsGameController, SimonSaysController, BasketGameController,
                               RepeatGameController>;
TYPED_TEST_SUITE(GameContract, Games);

class GameRoundTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        game = std::make_unique<TestGame>();
        game->attach(GameServices::of(*registry), QStringLiteral("it"));
        game->start();
    }
    std::unique_ptr<TestGame> game;
};

} // namespace

TEST_F(GameRoundTest, ARoundEndsWithANewerRoundTheScreenGoneOrTheGame)
{
    const auto first = game->round;
    EXPECT_TRUE(first.live());
    game->start();
    EXPECT_FALSE(first.live());
    EXPECT_TRUE(game->round.live());

    game->setShown(false);
    EXPECT_FALSE(game->round.live());
    game->setShown(true);
    EXPECT_TRUE(game->round.live());

    // A sequence waiting in the round learns on waking whether it may go on.
    const auto waiting = game->round;
    auto asleep = waiting.sleep(std::chrono::milliseconds(20));
    game->start();
    EXPECT_FALSE(await(std::move(asleep)));
    EXPECT_TRUE(await(game->round.sleep(std::chrono::milliseconds(1))));

    const auto last = game->round;
    game.reset();
    EXPECT_FALSE(last.live());
}

TEST_F(GameRoundTest, OnlyOptionsInRangeAreChosen)
{
    for (const int index : {-1, 0, 2, 3, 9})
        game->choose(index);
    EXPECT_EQ(game->chosen, (QList<int>{0, 2}));
}

TEST_F(GameRoundTest, EveryFifthSuccessEarnsAStar)
{
    struct Counting : TestGame {
        using GameController::countSuccess;
    } counting;
    QList<bool> earned;
    for (int i = 0; i < 10; ++i)
        earned.append(counting.countSuccess());
    EXPECT_EQ(earned,
              (QList<bool>{false, false, false, false, true, false, false, false, false, true}));
}

TYPED_TEST(GameContract, LeavingMidSentenceSaysNothingMore)
{
    TestFixture::Traits::speakMidRound(*this->game);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !this->tts->spoken.isEmpty(); }));
    const QStringList before = this->tts->spoken;
    this->game->setShown(false);
    QTest::qWait(600); // past the pause between the two languages
    EXPECT_EQ(this->tts->spoken, before);
    EXPECT_EQ(this->tts->calls.last(), QStringLiteral("stop"));
}

TYPED_TEST(GameContract, TheRewardedSuccessGivesItsStarsAndTheSurpriseOnlyWhileShown)
{
    if constexpr (!rewards<typename TestFixture::Traits>) {
        GTEST_SKIP() << "a game without stars";
    } else {
        this->givenAStickerIsDue();
        QSignalSpy celebrations(this->game.get(), &GameController::celebrate);
        TestFixture::Traits::succeed(*this->game, [] {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return this->game->surprise()->isOpen(); }));
        EXPECT_EQ(this->registry->gameRewards().stars(), 4 + TestFixture::Traits::starsPerSuccess);
        EXPECT_EQ(celebrations.count(), TestFixture::Traits::celebrates ? 1 : 0);
        this->game->surprise()->close();

        // Covered by another screen when the success comes: the stars, no dialog.
        this->givenAStickerIsDue();
        this->game->start();
        TestFixture::Traits::succeed(*this->game, [this] { this->game->setShown(false); });
        const int expected = 8 + 2 * TestFixture::Traits::starsPerSuccess;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return this->registry->gameRewards().stars() == expected; }));
        QTest::qWait(50);
        EXPECT_FALSE(this->game->surprise()->isOpen());
    }
}

TYPED_TEST(GameContract, ADigitBeyondTheOptionsDoesNothing)
{
    const QStringList spoken = this->tts->spoken;
    const QString wrong = this->game->wrongId();
    this->game->choose(this->game->optionCount());
    this->game->choose(-1);
    QTest::qWait(50);
    EXPECT_EQ(this->tts->spoken, spoken);
    EXPECT_EQ(this->game->wrongId(), wrong);
}

TYPED_TEST(GameContract, ReducedMotionFiresNoBurst)
{
    if constexpr (!rewards<typename TestFixture::Traits>) {
        GTEST_SKIP() << "a game without stars";
    } else {
        this->registry->settingsNotifier().setReduceMotion(true);
        QSignalSpy celebrations(this->game.get(), &GameController::celebrate);
        TestFixture::Traits::succeed(*this->game, [] {});
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return this->registry->gameRewards().stars() == TestFixture::Traits::starsPerSuccess;
        }));
        EXPECT_EQ(celebrations.count(), 0);
    }
}

TYPED_TEST(GameContract, AnAdventureStopClosesItselfAfterItsFirstReward)
{
    if constexpr (!rewards<typename TestFixture::Traits>) {
        GTEST_SKIP() << "a game without stars";
    } else {
        // Played from the games menu, a game goes on after its reward.
        QSignalSpy closing(this->game.get(), &GameController::closeRequested);
        TestFixture::Traits::succeed(*this->game, [] {});
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return this->registry->gameRewards().stars() == TestFixture::Traits::starsPerSuccess;
        }));
        QTest::qWait(200);
        EXPECT_EQ(closing.count(), 0);

        // As an adventure's stop, it closes once the stars have landed.
        GameConfig config = this->game->gameConfig();
        config.endsAfterReward = true;
        this->game->setGameConfig(config);
        this->game->start();
        TestFixture::Traits::succeed(*this->game, [] {});
        // It shows its reward for GameController::stopCloseDelayMs first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return closing.count() == 1; },
                                    GameController::stopCloseDelayMs + 5000));
    }
}

TYPED_TEST(GameContract, LeavingDuringThePraiseKeepsWhatWasEarned)
{
    if constexpr (!rewards<typename TestFixture::Traits>) {
        GTEST_SKIP() << "a game without stars";
    } else {
        // The praise of the rewarded success takes a while. The child leaves at each moment of
        // it and after it (the reward being written, the surprise): the page sliding away (the
        // screen hidden, the controller still there) or gone with its controller.
        this->tts->utterance = std::chrono::milliseconds(400);
        int expected = 0;
        for (const bool gone : {false, true}) {
            for (const int afterMs : {0, 60, 300, 450}) {
                SCOPED_TRACE(testing::Message()
                             << (gone ? "gone" : "hidden") << " after " << afterMs << " ms");
                auto game = TestFixture::Traits::make(*this->registry);
                game->start();
                TestFixture::Traits::succeed(*game, [] {});
                QTest::qWait(afterMs);
                if (gone)
                    game.reset();
                else
                    game->setShown(false);
                expected += TestFixture::Traits::starsPerSuccess;
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return this->registry->gameRewards().stars() == expected; }, 3000))
                    << this->registry->gameRewards().stars();
                QTest::qWait(50); // nothing granted twice
                EXPECT_EQ(this->registry->gameRewards().stars(), expected);
            }
        }
    }
}
