// The Simon-says controller on a real registry with silent engines, without a window: commands
// in the target language that never repeat, "Done!" praising and moving on (or not, while the
// grown-up chooses), the swapped roles' names, a single command, and none at all.
#include "features/games/simon_says/SimonSaysController.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

const QString kAda = QStringLiteral("1001");
const QString kPraise = QStringLiteral("Hai ascoltato e hai fatto!");

class SimonSaysControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        // Four commands in English (one only in Spanish), before the registry loads.
        content.write("commands.json", Json::parse(R"({"commands": [
            {"id": "jump", "emoji": "🦘", "text": {"it": "Salta!", "en": "Jump!"}},
            {"id": "clap", "emoji": "👏", "text": {"it": "Batti le mani!", "en": "Clap!"}},
            {"id": "spin", "emoji": "🌀", "text": {"en": "Spin around!"}},
            {"id": "sit", "emoji": "🪑", "text": {"it": "Siediti!", "en": "Sit down!"}},
            {"id": "run", "emoji": "🏃", "text": {"es": "¡Corre!"}}]})"));
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
    }

    std::unique_ptr<SimonSaysController> givenGame()
    {
        auto game = std::make_unique<SimonSaysController>(*registry, "it");
        game->setPace(0.05);
        game->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return game->hasCurrent(); }));
        return game;
    }

    // "Done!", then the praise and whatever comes after it.
    void confirm(SimonSaysController& game)
    {
        const auto praised = tts->spoken.count(kPraise);
        game.confirm();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.count(kPraise) > praised; }));
    }
};

} // namespace

TEST_F(SimonSaysControllerTest, CommandsAreSaidInTheTargetLanguageAndNeverTwiceInARow)
{
    auto game = givenGame();
    EXPECT_EQ(game->commandList().size(), 4);
    EXPECT_EQ(game->current().value("targetText").toString(), game->current().value("text"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tts->spoken.contains(game->current().value("targetText").toString()); }));

    QString previous = game->currentId();
    for (int i = 1; i <= 6; ++i) {
        confirm(*game);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game->currentId() != previous; }));
        const QString said = game->current().value("targetText").toString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.last() == said; }));
        previous = game->currentId();
        EXPECT_EQ(game->done(), i);
    }
    // No word progress from this game.
    EXPECT_EQ(registry->srsService().progressOf(kAda, "jump", "en-GB").box, 0);
}

TEST_F(SimonSaysControllerTest, WhileTheGrownUpChoosesDoneDoesNotDrawAndTheGridPicks)
{
    auto game = givenGame();
    game->setChoosing(true);
    game->pick(2);
    EXPECT_EQ(game->currentId(), "spin");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.last() == "Spin around!"; }));
    EXPECT_EQ(game->current().value("italianText").toString(), QString());

    confirm(*game);
    QTest::qWait(50);
    EXPECT_EQ(game->currentId(), "spin");
    EXPECT_EQ(tts->spoken.last(), kPraise);

    // "One more" draws another one; the grid is only for choosing.
    game->drawAnother();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->currentId() != "spin"; }));
    game->setChoosing(false);
    const QString drawn = game->currentId();
    game->pick(2);
    EXPECT_EQ(game->currentId(), drawn);
}

TEST_F(SimonSaysControllerTest, SwappingTheRolesSwapsTheNames)
{
    auto game = givenGame();
    EXPECT_EQ(game->who(), "Adulto");
    registry->familyNotifier().upsert(test::adult("2001", "Mamma"));
    registry->familyNotifier().setSessionAdults({"2001"});
    EXPECT_EQ(game->who(), "Mamma");
    EXPECT_EQ(game->other(), "Ada");
    const QString current = game->currentId();
    game->setSwapped(true);
    EXPECT_EQ(game->who(), "Ada");
    EXPECT_EQ(game->other(), "Mamma");
    EXPECT_EQ(game->currentId(), current); // a mode change draws nothing
}

TEST_F(SimonSaysControllerTest, ASingleCommandComesAgainAndNoneLeavesDoneOff)
{
    // Portuguese falls back to nothing: no command at all.
    registry->settingsNotifier().setTargetLanguage(TargetLanguage::ptBr);
    auto none = std::make_unique<SimonSaysController>(*registry, "it");
    none->start();
    QTest::qWait(50);
    EXPECT_FALSE(none->hasCurrent());
    none->confirm();
    EXPECT_EQ(none->done(), 0);
    EXPECT_TRUE(tts->spoken.isEmpty());

    // Spanish from Latin America finds the one Spanish command.
    registry->settingsNotifier().setTargetLanguage(TargetLanguage::es419);
    tts->installed.append(QStringLiteral("es-ES"));
    auto one = givenGame();
    EXPECT_EQ(one->currentId(), "run");
    EXPECT_FALSE(one->canDrawAnother());
    tts->spoken.clear();
    confirm(*one);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.last() == "¡Corre!"; }));
    EXPECT_EQ(one->currentId(), "run");
}
