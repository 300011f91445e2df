// Rules of repeat the word without a screen: the deck takes the first words of the practice
// order, and "Next" goes round.
#include "ServiceTestSupport.h"
#include "games/RepeatGame.h"

#include <gtest/gtest.h>

using namespace lunaroo;

TEST(RepeatRules, TheDeckIsTheStartOfThePracticeOrder)
{
    QStringList ids;
    for (int i = 0; i < 12; ++i)
        ids.append(QStringLiteral("w%1").arg(i));
    const QList<Item> order = test::items(ids);
    const struct {
        int words, size, expected;
    } cases[] = {{12, 6, 6}, {12, 10, 10}, {4, 6, 4}, {0, 6, 0}};
    for (const auto& c : cases) {
        const QList<Item> deck = repeatDeck(order.mid(0, c.words), c.size, seededRandom(2));
        ASSERT_EQ(deck.size(), c.expected) << c.words << "/" << c.size;
        QStringList dealt = test::idsOf(deck);
        dealt.sort();
        QStringList first = ids.mid(0, c.expected);
        first.sort();
        EXPECT_EQ(dealt, first);
    }
}

TEST(RepeatRules, NextGoesRound)
{
    const struct {
        qsizetype position, size, expected;
    } cases[] = {{0, 6, 1}, {4, 6, 5}, {5, 6, 0}, {0, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(nextPosition(c.position, c.size), c.expected) << c.position << "/" << c.size;
}
