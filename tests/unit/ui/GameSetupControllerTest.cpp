// The state behind a setup screen, without a window: the config made once per visit from the
// child's band and the session players, choices that replace it, and the theme fallback.
#include "features/games/common/GameSetupController.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>

using namespace lunaroo;
using lunaroo::test::adult;
using lunaroo::test::child;

namespace {

using Game = GameSetupController::Game;

// Checks what a setup screen would show and hand to its game, by making a GameSetupController on
// the fixture's registry and reading its properties back. Family and session are arranged through
// the registry's notifiers before the controller is made, because the config is taken at that
// moment. Choices then go in as plain names and numbers, and the tests read the resulting config
// or count the change signals. The theme list is the part that also follows later settings, so one
// test changes the target language under a living controller.
class GameSetupControllerTest : public test::GameRegistryFixture {
protected:
    GameConfig configOf(const GameSetupController& setup)
    {
        // The config arrives as a QVariant; value() gives a default GameConfig instead of an error
        // if the type inside is another one.
        return setup.config().value<GameConfig>();
    }
};

TEST_F(GameSetupControllerTest, TheConfigIsMadeOnceFromTheBandAndThePlayersOfTheMoment)
{
    // Family and session must be set before the controller is constructed, since it picks its
    // size, words and players from them there.
    registry->familyNotifier().upsert(child("1", AgeBand::a67));
    registry->familyNotifier().upsert(adult("10", "Nonna"));
    registry->familyNotifier().setSessionAdults({"10"});

    GameSetupController memory(*registry, "en", Game::Memory);
    EXPECT_EQ(memory.size(), 12);
    EXPECT_TRUE(configOf(memory).showWords);
    EXPECT_EQ(configOf(memory).playerIds, (QStringList{"1", "10"}));
    EXPECT_EQ(memory.adultName(), "Nonna");

    // Later family changes leave the config of this visit alone.
    registry->familyNotifier().setSessionAdults({});
    EXPECT_EQ(configOf(memory).playerIds, (QStringList{"1", "10"}));
    // Unlike the config, the adult's name is looked up anew, so it empties as soon as the session
    // has no adults.
    EXPECT_EQ(memory.adultName(), "");

    GameSetupController follow(*registry, "en", Game::Follow);
    EXPECT_EQ(follow.size(), 6);
    // The child is still in the family, yet the config for this game lists no players.
    EXPECT_TRUE(configOf(follow).playerIds.isEmpty());
}

TEST_F(GameSetupControllerTest, WithoutAChildTheMiddleBand)
{
    // The family is empty here, so band a45 stands in: size 4, the middle of the offered 3, 4 and
    // 5, and no words.
    GameSetupController missing(*registry, "en", Game::Missing);
    EXPECT_EQ(missing.size(), 4);
    EXPECT_EQ(configOf(missing).ageBand, AgeBand::a45);
    EXPECT_FALSE(configOf(missing).showWords);
    EXPECT_EQ(missing.numbers(), (QVariantList{3, 4, 5}));
    EXPECT_EQ(missing.background(), "meadow");
}

TEST_F(GameSetupControllerTest, ChoicesReplaceTheConfigAndBadNamesAreIgnored)
{
    GameSetupController setup(*registry, "en", Game::Memory);
    QSignalSpy changes(&setup, &GameSetupController::configChanged);
    setup.chooseSize(16);
    setup.chooseTheme("sea");
    setup.choosePlayMode("turns");
    // An unknown name must neither change the mode nor signal, so the config still says turns
    // below.
    setup.choosePlayMode("sideways");
    setup.chooseFollowMode("adult");
    // Size, theme, play mode and follow mode give one signal each; the bad name adds none, hence 4
    // from five calls.
    EXPECT_EQ(changes.count(), 4);
    const GameConfig config = configOf(setup);
    EXPECT_EQ(config.size, 16);
    EXPECT_EQ(config.themeId, "sea");
    EXPECT_EQ(config.playMode, PlayMode::turns);
    EXPECT_EQ(config.followMode, FollowMode::adult);
}

TEST_F(GameSetupControllerTest, OfferedThemesWithLabelsAndTheFallbackFromAnimals)
{
    GameSetupController setup(*registry, "it", Game::Memory);
    // The fixture content has no "animals": the first offered theme is chosen.
    EXPECT_EQ(setup.themeId(), "farm");
    const QVariantMap first = setup.themes().first().toMap();
    // The label is in the language given to the constructor, here "it"; the id stays the same in
    // each language.
    EXPECT_EQ(first.value("id").toString(), "farm");
    EXPECT_EQ(first.value("label").toString(), "Fattoria");

    GameSetupController basket(*registry, "en", Game::Basket);
    const auto idsOf = [](const QVariantList& themes) {
        QStringList ids;
        for (const auto& theme : themes)
            ids.append(theme.toMap().value("id").toString());
        return ids;
    };
    // The same content offers this game a different list than the index: farm and mix.
    EXPECT_EQ(idsOf(basket.themes()), (QStringList{"farm", "mix"}));
    EXPECT_EQ(basket.themeId(), "farm");

    // Another target language: the basket's list follows and its theme falls back.
    QSignalSpy themesChanged(&basket, &GameSetupController::themesChanged);
    registry->settingsNotifier().setTargetLanguage(TargetLanguage::esEs);
    // Read straight after the setter with no event loop in between, so the controller has to
    // answer the change within that call.
    EXPECT_EQ(themesChanged.count(), 1);
    EXPECT_EQ(idsOf(basket.themes()), QStringList{"mix"});
    EXPECT_EQ(basket.themeId(), "mix");
}

} // namespace
