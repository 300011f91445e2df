// Game setup rules: the config's copy-with, the defaults of each setup screen by age band, the
// themes offered (language games, the basket's filter) with their fallback, and the players.
#include "games/GameSetup.h"
#include "ServiceTestSupport.h"
#include "custom_themes/GameContent.h"
#include "navigation/SetupBand.h"
#include "support/Profiles.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::adult;
using lunaroo::test::await;
using lunaroo::test::child;

namespace {

QStringList idsOf(const QList<ThemeSet>& themes)
{
    QStringList ids;
    for (const auto& theme : themes)
        ids.append(theme.id);
    return ids;
}

TEST(GameConfigTest, CopyWithReplacesOnlyTheGivenChoices)
{
    GameConfig config;
    config.ageBand = AgeBand::a67;
    config.playerIds = {"1", "2"};
    config.showWords = true;

    const GameConfig copy = config.copyWith("sea", 16, PlayMode::turns, FollowMode::adult);
    EXPECT_EQ(copy.themeId, "sea");
    EXPECT_EQ(copy.size, 16);
    EXPECT_EQ(copy.playMode, PlayMode::turns);
    EXPECT_EQ(copy.followMode, FollowMode::adult);
    EXPECT_EQ(copy.ageBand, AgeBand::a67);
    EXPECT_EQ(copy.playerIds, (QStringList{"1", "2"}));
    EXPECT_TRUE(copy.showWords);

    EXPECT_EQ(config.copyWith(), config);
    EXPECT_EQ(config.copyWith(std::nullopt, 4).themeId, config.themeId);
}

TEST(GameConfigTest, ModeNamesAreTheirStoredForm)
{
    EXPECT_EQ(playModeName(PlayMode::turns), "turns");
    EXPECT_EQ(playModeFromName("together"), PlayMode::together);
    EXPECT_EQ(followModeName(FollowMode::adult), "adult");
    EXPECT_EQ(followModeFromName("child"), FollowMode::child);
    EXPECT_FALSE(playModeFromName("Turns").has_value());
    EXPECT_FALSE(followModeFromName("").has_value());
}

struct DefaultsCase {
    SetupGame game;
    AgeBand band;
    int size;
    KidBackground background;
};

TEST(GameSetupTest, DefaultsFollowTheAgeBand)
{
    const DefaultsCase cases[] = {
        {SetupGame::memory, AgeBand::a23, 6, KidBackground::meadow},
        {SetupGame::memory, AgeBand::a45, 8, KidBackground::meadow},
        {SetupGame::memory, AgeBand::a67, 12, KidBackground::meadow},
        {SetupGame::missing, AgeBand::a23, 3, KidBackground::meadow},
        {SetupGame::missing, AgeBand::a67, 5, KidBackground::meadow},
        {SetupGame::follow, AgeBand::a45, 4, KidBackground::meadow},
        {SetupGame::follow, AgeBand::a67, 6, KidBackground::meadow},
        {SetupGame::whereIs, AgeBand::a23, 4, KidBackground::sea},
        {SetupGame::whereIs, AgeBand::a67, 8, KidBackground::sea},
        {SetupGame::basket, AgeBand::a45, 6, KidBackground::meadow},
        {SetupGame::repeat, AgeBand::a23, 10, KidBackground::strawberry},
        {SetupGame::repeat, AgeBand::a67, 10, KidBackground::strawberry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.game) << " " << ageBandText(c.band).toStdString());
        const GameConfig config = initialConfig(c.game, c.band, {"1", "2"});
        EXPECT_EQ(config.size, c.size);
        EXPECT_TRUE(setupTableOf(c.game).numbers.contains(c.size));
        EXPECT_EQ(config.themeId, "animals");
        EXPECT_EQ(config.ageBand, c.band);
        EXPECT_EQ(config.playMode, PlayMode::together);
        EXPECT_EQ(config.followMode, FollowMode::child);
        EXPECT_EQ(config.showWords, c.band == AgeBand::a67);
        // Only the memory game keeps its players.
        EXPECT_EQ(config.playerIds.size(), c.game == SetupGame::memory ? 2 : 0);
        EXPECT_EQ(setupTableOf(c.game).background, c.background);
    }
}

TEST(GameSetupTest, WithoutAChildTheDefaultsAreTheMiddleBandWithoutWords)
{
    EXPECT_EQ(band(std::nullopt), AgeBand::a45);
    EXPECT_EQ(band(child("1", AgeBand::a67)), AgeBand::a67);
    for (const SetupGame game : allSetupGames) {
        const GameConfig config = initialConfig(game, band(std::nullopt));
        EXPECT_EQ(config.size, setupTableOf(game).sizeByBand[1]);
        EXPECT_FALSE(config.showWords);
    }
}

TEST(GameSetupTest, NumbersOfferedAndLanguageGames)
{
    EXPECT_EQ(setupTableOf(SetupGame::memory).numbers, (QList<int>{4, 6, 8, 12, 16}));
    EXPECT_EQ(setupTableOf(SetupGame::repeat).numbers, (QList<int>{6, 10}));
    QList<SetupGame> language;
    for (const SetupGame game : allSetupGames) {
        if (setupTableOf(game).languageGame)
            language.append(game);
    }
    EXPECT_EQ(language,
              (QList<SetupGame>{SetupGame::whereIs, SetupGame::basket, SetupGame::repeat}));
}

TEST(GameSetupTest, SessionPlayersAndTheFirstAdultInFamilyOrder)
{
    FamilyState family{{adult("10", "Nonna"), child("1"), adult("11", "Papà")}, "1", {"11", "10"}};
    EXPECT_EQ(sessionPlayerIds(family), (QStringList{"1", "10", "11"}));
    EXPECT_EQ(firstSessionAdultName(family), QString("Nonna"));

    family.sessionAdultIds = {"11"};
    EXPECT_EQ(firstSessionAdultName(family), QString("Papà"));
    family.sessionAdultIds = {};
    EXPECT_FALSE(firstSessionAdultName(family).has_value());
    EXPECT_EQ(sessionPlayerIds(FamilyState{}), QStringList());
}

class OfferedThemesTest : public test::CustomThemeFixture {
protected:
    QStringList offered(SetupGame game, const QString& tag = "en-GB")
    {
        return idsOf(offeredThemes(GameContent(repository, themes, "1001"), game, tag));
    }

    test::TestContent content;
    std::shared_ptr<ContentRepository> repository = content.load();
};

TEST_F(OfferedThemesTest, LanguageGamesOnlyGetCustomThemesMarkedForLanguages)
{
    const QString theme = givenTheme("1001", 4);
    await(themes->setUseForLanguages(theme, false));
    EXPECT_EQ(offered(SetupGame::memory).last(), theme);
    EXPECT_EQ(offered(SetupGame::follow).last(), theme);
    EXPECT_FALSE(offered(SetupGame::whereIs).contains(theme));
    EXPECT_FALSE(offered(SetupGame::repeat).contains(theme));

    await(themes->setUseForLanguages(theme, true));
    EXPECT_EQ(offered(SetupGame::whereIs).last(), theme);
}

TEST_F(OfferedThemesTest, TheBasketKeepsThemesThatCanBeSortedInTheTargetLanguage)
{
    const QString theme = givenTheme("1001", 4);
    await(themes->setUseForLanguages(theme, true));
    // In English the farm sorts by colour; the sea's animals all live in water; custom themes
    // never sort.
    const QStringList english = offered(SetupGame::basket, "en-GB");
    EXPECT_TRUE(english.contains("farm"));
    EXPECT_FALSE(english.contains("sea"));
    EXPECT_FALSE(english.contains("small"));
    EXPECT_FALSE(english.contains(theme));
    EXPECT_FALSE(offered(SetupGame::basket, "es-ES").contains("farm"));
}

TEST_F(OfferedThemesTest, AThemeNotOfferedFallsBackToTheFirstOffered)
{
    const auto all =
        offeredThemes(GameContent(repository, themes, "1001"), SetupGame::memory, "en-GB");
    const GameConfig animals = initialConfig(SetupGame::memory, AgeBand::a45);
    // The fixture content has no "animals".
    EXPECT_EQ(withOfferedTheme(animals, all).themeId, "farm");
    EXPECT_EQ(withOfferedTheme(animals.copyWith("sea"), all).themeId, "sea");
    // Nothing offered: the game still starts with "animals".
    EXPECT_EQ(withOfferedTheme(animals, {}).themeId, "animals");
    EXPECT_EQ(withOfferedTheme(animals, all).size, animals.size);
}

TEST_F(OfferedThemesTest, ThemeLabelsInTheInterfaceLanguageThenItalianThenTheId)
{
    const ThemeSet farm = *repository->theme("farm");
    EXPECT_EQ(themeLabel(farm, "en"), "Farm");
    EXPECT_EQ(themeLabel(farm, "it"), "Fattoria");
    EXPECT_EQ(themeLabel(farm, "fr"), "Fattoria");
    ThemeSet bare;
    bare.id = "bare";
    EXPECT_EQ(themeLabel(bare, "en"), "bare");
}

} // namespace
