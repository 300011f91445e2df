// The album's and the garden's rules without a screen: a slot's state by count, who a sticker
// can be given to, a complete page, the pages offered, the decorations by stars, night by the
// hour, and which plants can be shown.
#include "rewards/AlbumAndGarden.h"

#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

Item item(const QString& id)
{
    Item made;
    made.id = id;
    return made;
}

AdultProfile adult(const QString& id)
{
    AdultProfile made;
    made.id = id;
    made.name = id;
    return made;
}

QStringList idsOf(const QList<AdultProfile>& adults)
{
    QStringList ids;
    for (const AdultProfile& a : adults)
        ids.append(a.id);
    return ids;
}

} // namespace

TEST(AlbumRules, SlotsByCount)
{
    using Slot = album::Slot;
    const struct {
        int count;
        Slot slot;
    } cases[] = {{0, {false, false}},
                 {1, {true, false}},
                 {2, {true, true}},
                 {7, {true, true}},
                 {-1, {false, false}}};
    for (const auto& c : cases)
        EXPECT_EQ(album::slotFor(c.count), c.slot) << c.count;
}

TEST(AlbumRules, PagesCompletenessAndLabels)
{
    ThemeSet animals{"animals", "🐾", LocalizedText({{"it", "Animali"}, {"en", "Animals"}}), {}};
    ThemeSet mix{"mix", "🎲", LocalizedText({{"it", "Misto"}}), {}};
    ThemeSet bare{"sea", "🌊", LocalizedText(), {}};
    const QList<ThemeSet> pages = album::pagesOf({animals, mix, bare});
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(1).id, "sea");
    EXPECT_EQ(album::themeLabel(animals, "en"), "Animals");
    EXPECT_EQ(album::themeLabel(animals, "fr"), "Animali");
    EXPECT_EQ(album::themeLabel(bare, "en"), "sea");

    const QList<Item> items{item("cat"), item("dog")};
    EXPECT_TRUE(album::isComplete(items, {{"cat", 1}, {"dog", 3}, {"cow", 1}}));
    EXPECT_FALSE(album::isComplete(items, {{"cat", 1}, {"dog", 0}}));
    EXPECT_FALSE(album::isComplete({}, {{"cat", 1}})); // an empty page is never complete
}

TEST(AlbumRules, StickersGoToThePlayingGrownUpsElseToAnyGrownUp)
{
    FamilyState family;
    EXPECT_TRUE(album::recipients(family).isEmpty());
    family.profiles = {adult("mum"), adult("dad"), adult("nonna")};
    EXPECT_EQ(idsOf(album::recipients(family)), (QStringList{"mum", "dad", "nonna"}));
    family.sessionAdultIds = {"nonna", "dad"};
    EXPECT_EQ(idsOf(album::recipients(family)), (QStringList{"dad", "nonna"}));
}

TEST(GardenRules, DecorationsUnlockWithStars)
{
    const struct {
        int stars;
        std::array<bool, 4> unlocked;
    } cases[] = {{0, {false, false, false, false}}, {19, {false, false, false, false}},
                 {20, {true, false, false, false}}, {49, {true, false, false, false}},
                 {50, {true, true, false, false}},  {119, {true, true, true, false}},
                 {120, {true, true, true, true}}};
    for (const auto& c : cases)
        for (std::size_t i = 0; i < garden::decorations.size(); ++i)
            EXPECT_EQ(garden::unlocked(garden::decorations[i], c.stars), c.unlocked[i])
                << c.stars << " stars, decoration " << i;
}

TEST(GardenRules, NightFromEightToSix)
{
    const struct {
        QTime time;
        bool night;
    } cases[] = {{QTime(19, 59), false}, {QTime(20, 0), true}, {QTime(23, 59, 59), true},
                 {QTime(0, 0), true},    {QTime(5, 59), true}, {QTime(6, 0), false},
                 {QTime(12, 0), false}};
    for (const auto& c : cases)
        EXPECT_EQ(garden::isNight(c.time), c.night) << c.time.toString().toStdString();
}

TEST(GardenRules, OnlyBuiltInWordsGrowInPlantingOrder)
{
    const QList<GardenRow> rows{
        {"1", 0, "dog", {}}, {"1", 1, "custom_42", {}}, {"1", 2, "cat", {}}};
    const auto plants = garden::plantsOf(rows, {item("cat"), item("dog"), item("cow")});
    ASSERT_EQ(plants.size(), 2);
    EXPECT_EQ(plants.at(0).second.id, "dog");
    EXPECT_EQ(plants.at(1).second.id, "cat");
    EXPECT_TRUE(garden::plantsOf({{"1", 0, "custom_42", {}}}, {item("cat")}).isEmpty());
}
