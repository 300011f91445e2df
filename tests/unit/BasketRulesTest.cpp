// Rules of the basket without a screen: the criterion never repeats (unless it is the only one),
// only a criterion with a picture to put, the tray holds min(matching, size ÷ 2) but at least 2
// matching pictures, and the prompt.
#include "ServiceTestSupport.h"
#include "games/BasketGame.h"

#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

QList<ItemTag> tags(const QStringList& ids)
{
    QList<ItemTag> list;
    for (const QString& id : ids)
        list.append(ItemTag{id, QStringLiteral("🏷️"), {}});
    return list;
}

// `matching` items tagged "red", then `others` untagged.
QList<Item> theme(int matching, int others)
{
    QList<Item> list;
    for (int i = 0; i < matching + others; ++i) {
        Item item = test::item(QStringLiteral("i%1").arg(i));
        if (i < matching)
            item.tags = {QStringLiteral("red")};
        list.append(item);
    }
    return list;
}

} // namespace

TEST(BasketRules, TheCriterionNeverComesTwiceInARow)
{
    const QList<ItemTag> criteria = tags({"red", "blue", "legs"});
    const RandomSource random = seededRandom(8);
    QString previous;
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const auto next = chooseCriterion(criteria, previous, random);
        ASSERT_TRUE(next);
        EXPECT_NE(next->id, previous);
        previous = next->id;
        seen.insert(previous);
    }
    EXPECT_EQ(seen.size(), 3);

    // A single criterion is played again; none gives none.
    EXPECT_EQ(chooseCriterion(tags({"red"}), "red", random)->id, "red");
    EXPECT_FALSE(chooseCriterion({}, "red", random));
}

TEST(BasketRules, OnlyACriterionWithAPictureToPutIsChosen)
{
    // The look-alike filter left no blue picture: blue would make a round that never ends.
    const QList<Item> items = theme(2, 3); // two red, three untagged
    const RandomSource random = seededRandom(3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(chooseCriterionWithMatch(tags({"blue", "red"}), items, {}, random)->id, "red");
    EXPECT_EQ(chooseCriterionWithMatch(tags({"red"}), items, "red", random)->id, "red");
    EXPECT_FALSE(chooseCriterionWithMatch(tags({"blue", "legs"}), items, {}, random));
}

TEST(BasketRules, TheTrayHoldsEnoughMatchingPictures)
{
    const struct {
        int matching, others, size;
        int expectedMatching, expectedOthers;
    } cases[] = {
        {5, 10, 8, 4, 4}, // min(5, 4)
        {1, 10, 8, 1, 6}, // at least 2 asked for, one there: 1 + (8 − 2)
        {3, 10, 8, 3, 5}, {2, 10, 6, 2, 4}, {9, 2, 8, 4, 2}, // too few others: a shorter tray
        {6, 10, 4, 2, 2},
    };
    for (const auto& c : cases) {
        const QList<Item> tray =
            trayFor(theme(c.matching, c.others), "red", c.size, seededRandom(1));
        const auto matching = std::count_if(tray.cbegin(), tray.cend(),
                                            [](const Item& item) { return item.hasTag("red"); });
        EXPECT_EQ(matching, c.expectedMatching) << c.matching << "/" << c.size;
        EXPECT_EQ(tray.size() - matching, c.expectedOthers) << c.matching << "/" << c.size;
        const QStringList ids = test::idsOf(tray);
        EXPECT_EQ(QSet<QString>(ids.cbegin(), ids.cend()).size(), tray.size());
    }
}

TEST(BasketRules, ThePromptNeedsATemplateAndALabel)
{
    const std::optional<QString> put = QStringLiteral("Put {what} in the basket! {what}!");
    EXPECT_EQ(basketPrompt(put, QStringLiteral("brown")), "Put brown in the basket! brown!");
    EXPECT_FALSE(basketPrompt(std::nullopt, QStringLiteral("brown")));
    EXPECT_FALSE(basketPrompt(put, std::nullopt));
}
