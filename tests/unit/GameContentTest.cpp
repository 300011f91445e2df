// GameContent: built-in and the child's playable custom themes side by side, answered alike.
#include "custom_themes/GameContent.h"
#include "ServiceTestSupport.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;
using lunaroo::test::decode;
using lunaroo::test::encode;

namespace {

class GameContentTest : public test::CustomThemeFixture {
protected:
    GameContent viewOf(const QString& profile) { return GameContent(repository, themes, profile); }
    QStringList themeIds(const GameContent& view, bool forLanguages)
    {
        QStringList ids;
        for (const auto& theme : view.themes(forLanguages))
            ids.append(theme.id);
        return ids;
    }

    test::TestContent content;
    std::shared_ptr<ContentRepository> repository = content.load();
};

TEST_F(GameContentTest, BuiltInThemesFirstThenTheChildsPlayableThemes)
{
    const QString three = givenTheme("1001", 3);
    const QString others = givenTheme("1002", 4);
    const QString anon = givenTheme("anonimo", 4);
    const GameContent view = viewOf("1001");
    EXPECT_EQ(themeIds(view, false), (QStringList{"farm", "sea", "small", "mix"}));
    EXPECT_FALSE(view.isCustom(three));
    EXPECT_EQ(view.itemsOf(three), repository->itemsOf(three)); // empty: nothing built in

    givenPhoto(three); // the fourth photo shows at once, without a new view
    EXPECT_EQ(themeIds(view, false), (QStringList{"farm", "sea", "small", "mix", three}));
    EXPECT_TRUE(view.isCustom(three));
    EXPECT_EQ(view.itemsOf(three).size(), 4);
    EXPECT_FALSE(view.isCustom(others));
    EXPECT_EQ(themeIds(viewOf("anonimo"), false).last(), anon);
    EXPECT_EQ(view.itemsOf("farm"), repository->itemsOf("farm"));
}

TEST_F(GameContentTest, TheLanguageSwitchDecidesForLanguageGames)
{
    const QString theme = givenTheme("1001", 4);
    const GameContent view = viewOf("1001");
    EXPECT_TRUE(themeIds(view, false).contains(theme));
    EXPECT_FALSE(themeIds(view, true).contains(theme));
    EXPECT_TRUE(view.itemsForLanguage(theme, "it").isEmpty());

    await(themes->setUseForLanguages(theme, true));
    EXPECT_TRUE(themeIds(view, true).contains(theme));
    const auto rows = themes->itemsOf(theme);
    await(themes->setItemWord(rows.at(0).id, "pt", "bola"));
    await(themes->setItemWord(rows.at(1).id, "pt-BR", "bola"));
    await(themes->setItemWord(rows.at(2).id, "pt-PT", "bola"));
    const auto brazil = view.itemsForLanguage(theme, "pt-BR");
    EXPECT_EQ(test::idsOf(brazil), (QStringList{rows.at(0).id, rows.at(1).id}));
    EXPECT_EQ(view.itemsForLanguage("farm", "en"), repository->itemsForLanguage("farm", "en"));
}

TEST_F(GameContentTest, PickShufflesEveryItemOnceAndHonoursExclusions)
{
    const QString theme = givenTheme("1001", 5);
    const GameContent view = viewOf("1001");
    const auto all = test::idsOf(view.itemsOf(theme));
    auto picked = test::idsOf(view.pick(theme, 50));
    EXPECT_EQ(picked.size(), 5);
    picked.sort();
    auto sorted = all;
    sorted.sort();
    EXPECT_EQ(picked, sorted);
    const auto two = test::idsOf(view.pick(theme, 2, {all.at(0), all.at(1), all.at(2)}));
    EXPECT_EQ(QSet<QString>(two.cbegin(), two.cend()), (QSet<QString>{all.at(3), all.at(4)}));
    EXPECT_TRUE(view.pick(theme, 0).isEmpty());
    // Independent calls: over many draws the first item is not always the same.
    QSet<QString> firsts;
    for (int i = 0; i < 40; ++i)
        firsts.insert(view.pick(theme, 5).first().id);
    EXPECT_GT(firsts.size(), 1);
    EXPECT_EQ(view.pick("farm", 3).size(), 3);
}

TEST_F(GameContentTest, ACustomThemeNeverHasBasketCriteria)
{
    const QString theme = givenTheme("1001", 6);
    await(themes->setUseForLanguages(theme, true));
    for (const auto& row : themes->itemsOf(theme))
        await(themes->setItemWord(row.id, "en", "thing"));
    const GameContent view = viewOf("1001");
    EXPECT_TRUE(view.basketCriteriaFor(theme, "en-GB").isEmpty());
    EXPECT_EQ(view.basketCriteriaFor("farm", "en-GB"),
              repository->basketCriteriaFor("farm", "en-GB"));
}

} // namespace
