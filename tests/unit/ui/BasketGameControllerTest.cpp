// The basket controller on a real registry with silent engines, without a window: a round put
// right (spoken, recorded, a star, the next criterion), a wrong put (stays, shakes, spoken, the
// retry praise), the last two puts in quick succession ending the round once, a theme with one
// criterion, and a language without any.
#include "features/games/basket/BasketGameController.h"
#include "audio/AudioService.h"
#include "db/AppDatabase.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

const QString kAda = QStringLiteral("1001");
const QString kPraise = QStringLiteral("Hai messo ogni cosa al suo posto!");
const QString kRetryPraise = QStringLiteral("Ci hai riprovato e ti è venuta!");

class BasketGameControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        // Five animals in English, three of them brown: a single criterion.
        content.write("themes/small.json", Json::parse(R"({"id": "small", "icon": "🐾",
            "label": {"it": "Piccoli"}, "itemIds": ["cat", "dog", "cow", "pig", "horse"]})"));
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
    }

    std::unique_ptr<BasketGameController> givenGame(const QString& theme, int size = 8)
    {
        GameConfig config;
        config.themeId = theme;
        config.size = size;
        auto game = std::make_unique<BasketGameController>(*registry, "it");
        game->setGameConfig(config);
        game->setPace(0.05);
        game->start();
        return game;
    }

    static void waitForRound(const BasketGameController& game, int rounds)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return game.hasCriterion() && game.rounds() == rounds && game.basketItems().isEmpty();
        }));
    }

    static int position(const BasketGameController& game, bool matching)
    {
        const auto& tray = game.trayItems();
        for (int i = 0; i < tray.size(); ++i)
            if (tray[i].hasTag(game.criterionId()) == matching)
                return i;
        return -1;
    }

    bool heard(const QString& itemId) const
    {
        const auto rows = registry->appDatabase().wordProgressRows().all();
        return std::any_of(rows.cbegin(), rows.cend(),
                           [&](const WordProgressRow& row) { return row.itemId == itemId; });
    }
    int boxOf(const QString& itemId) const
    {
        return registry->srsService().progressOf(kAda, itemId, "en-GB").box;
    }
};

} // namespace

TEST_F(BasketGameControllerTest, ARoundPutRightIsSpokenRecordedAndEarnsAStar)
{
    auto game = givenGame("farm");
    waitForRound(*game, 0);
    // brown (cat, dog, cow) or things that fly (duck, hen, owl): 3 matching and 5 others.
    EXPECT_EQ(game->trayItems().size(), 8);
    const QString prompt = "Put " + game->criterionLabel() + " in the basket!";
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains(prompt); }));
    const QString first = game->criterionId();

    const auto notes = [&] {
        return std::count_if(audio->plays.cbegin(), audio->plays.cend(), [](const auto& p) {
            return p.name == QStringLiteral("xylophone_72");
        });
    };
    QStringList put;
    while (position(*game, true) >= 0) {
        const int at = position(*game, true);
        const Item item = game->trayItems().at(at);
        const auto before = notes();
        game->choose(at);
        EXPECT_GE(notes(), before + 1); // the jingle of the last put may follow at once
        put.append(item.id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains(*item.wordFor("en")); }));
        // Heard, not answered: the basket never names the word it asks about.
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard(item.id); }));
        EXPECT_EQ(boxOf(item.id), 0);
    }
    EXPECT_EQ(test::idsOf(game->basketItems()), put);
    EXPECT_TRUE(game->full());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains(kPraise); }));
    EXPECT_EQ(registry->gameRewards().stars(), 1);

    // The next round sorts by the other property.
    waitForRound(*game, 1);
    EXPECT_NE(game->criterionId(), first);
}

TEST_F(BasketGameControllerTest, AWrongPutStaysOnTheTrayIsSpokenAndMakesTheRetryPraise)
{
    auto game = givenGame("farm");
    waitForRound(*game, 0);
    const int at = position(*game, false);
    const Item wrong = game->trayItems().at(at);
    tts->utterance = std::chrono::milliseconds(100); // the mark lasts as long as the word
    game->choose(at);
    EXPECT_EQ(game->wrongId(), wrong.id);
    EXPECT_EQ(game->trayItems().at(at).id, wrong.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->wrongId().isEmpty(); }));
    EXPECT_TRUE(tts->spoken.contains(*wrong.wordFor("en")));
    const auto rows = registry->appDatabase().wordProgressRows().where("profile_id", kAda);
    EXPECT_TRUE(std::none_of(rows.cbegin(), rows.cend(),
                             [&](const WordProgressRow& row) { return row.itemId == wrong.id; }));

    while (position(*game, true) >= 0)
        game->choose(position(*game, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains(kRetryPraise); }));
    EXPECT_FALSE(tts->spoken.contains(kPraise));
}

TEST_F(BasketGameControllerTest, TheLastPutsInQuickSuccessionEndTheRoundOnce)
{
    auto game = givenGame("farm");
    waitForRound(*game, 0);
    while (position(*game, true) >= 0)
        game->choose(position(*game, true)); // no wait between the puts
    waitForRound(*game, 1);
    QTest::qWait(100);
    EXPECT_EQ(game->rounds(), 1);
    EXPECT_EQ(registry->gameRewards().stars(), 1);
    EXPECT_EQ(tts->spoken.count(kPraise), 1);
}

TEST_F(BasketGameControllerTest, AThemeWithOneCriterionPlaysItAgain)
{
    auto game = givenGame("small", 4);
    waitForRound(*game, 0);
    EXPECT_EQ(game->criterionId(), "brown");
    EXPECT_EQ(game->trayItems().size(), 4); // 2 brown + 2 others
    while (position(*game, true) >= 0)
        game->choose(position(*game, true));
    waitForRound(*game, 1);
    EXPECT_EQ(game->criterionId(), "brown");
    EXPECT_FALSE(game->noCriteria());
}

TEST_F(BasketGameControllerTest, WithoutCriteriaOnlyTheMessageShows)
{
    // In Spanish the farm has nothing to sort by: every animal has legs, two are brown.
    registry->settingsNotifier().setTargetLanguage(TargetLanguage::esEs);
    auto game = givenGame("farm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->noCriteria(); }));
    QTest::qWait(50);
    EXPECT_EQ(game->optionCount(), 0);
    EXPECT_TRUE(tts->spoken.isEmpty());
}
