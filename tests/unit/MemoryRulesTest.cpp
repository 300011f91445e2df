// Rules of the pairs game without a screen: dealing, the third card, pairs and turns, the
// players of a game in turns, the stars and the grid of cards.
#include "ServiceTestSupport.h"
#include "games/MemoryGame.h"

#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

// Keeps the dealt order: item a, a, b, b, ...
void noShuffle(QList<MemoryCard>&) {}

ChildProfile child(const QString& id, const QString& name)
{
    ChildProfile c;
    c.id = id;
    c.name = name;
    return c;
}

AdultProfile adult(const QString& id, const QString& name)
{
    AdultProfile a;
    a.id = id;
    a.name = name;
    return a;
}

QStringList namesOf(const QList<Profile>& players)
{
    QStringList names;
    for (const auto& p : players)
        names.append(std::visit([](const auto& profile) { return profile.name; }, p));
    return names;
}

class MemoryRoundTest : public ::testing::Test {
protected:
    // GIVEN a deal of the items in table order (a, a, b, b, ...).
    void givenDeal(const QStringList& ids, int players = 0)
    {
        round.deal(test::items(ids), players, noShuffle);
    }

    MemoryRound round;
};

TEST_F(MemoryRoundTest, DealsTwoCardsPerItemAndResetsEverything)
{
    round.deal(test::items({"cat", "dog", "cow"}), 0);
    ASSERT_EQ(round.cards().size(), 6);
    QStringList ids;
    for (const auto& card : round.cards()) {
        ids.append(card.item.id);
        EXPECT_FALSE(card.faceUp);
        EXPECT_FALSE(card.matched);
    }
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"cat", "cat", "cow", "cow", "dog", "dog"}));
    EXPECT_EQ(round.scores(), QList<int>{0});
    EXPECT_EQ(round.banner(), MemoryBanner::none);

    // A new deal after a game in progress starts clean.
    givenDeal({"cat"}, 3);
    round.tap(0);
    givenDeal({"cat", "dog"}, 3);
    EXPECT_FALSE(round.first().has_value());
    EXPECT_EQ(round.scores(), (QList<int>{0, 0, 0}));
    EXPECT_FALSE(round.finished());
}

TEST_F(MemoryRoundTest, NoItemsDealsNothingAndNeverFinishes)
{
    givenDeal({});
    EXPECT_TRUE(round.cards().isEmpty());
    EXPECT_EQ(round.tap(0).kind, MemoryRound::Tap::ignored);
    EXPECT_EQ(round.tap(-1).kind, MemoryRound::Tap::ignored);
    EXPECT_FALSE(round.finished());
}

TEST_F(MemoryRoundTest, APairStaysUpScoresAndKeepsTheTurn)
{
    givenDeal({"cat", "dog"}, 2);
    EXPECT_EQ(round.tap(0).kind, MemoryRound::Tap::first);
    EXPECT_EQ(round.first(), 0);
    const auto pair = round.tap(1);
    EXPECT_EQ(pair.kind, MemoryRound::Tap::pair);
    EXPECT_EQ(pair.turned, 1);
    EXPECT_FALSE(pair.finished);
    EXPECT_TRUE(round.cards()[0].matched && round.cards()[1].matched);
    EXPECT_FALSE(round.first().has_value());
    EXPECT_EQ(round.banner(), MemoryBanner::pair);
    EXPECT_EQ(round.scores(), (QList<int>{1, 0}));
    EXPECT_EQ(round.currentPlayer(), 0);

    // Matched and face-up cards ignore taps; the next turned card clears the banner.
    EXPECT_EQ(round.tap(0).kind, MemoryRound::Tap::ignored);
    round.tap(2);
    EXPECT_EQ(round.banner(), MemoryBanner::none);
    EXPECT_EQ(round.tap(2).kind, MemoryRound::Tap::ignored);
    const auto last = round.tap(3);
    EXPECT_TRUE(last.finished);
    EXPECT_TRUE(round.finished());
    EXPECT_EQ(round.scores(), (QList<int>{2, 0}));
    EXPECT_EQ(round.tap(0).kind, MemoryRound::Tap::ignored);
}

TEST_F(MemoryRoundTest, AThirdCardOnlyTurnsTheTwoUnmatchedCardsBack)
{
    givenDeal({"cat", "dog", "cow"});
    round.tap(0);
    const auto mismatch = round.tap(2);
    EXPECT_EQ(mismatch.kind, MemoryRound::Tap::mismatch);
    EXPECT_TRUE(round.waiting());
    EXPECT_EQ(round.banner(), MemoryBanner::turnBack);
    EXPECT_TRUE(round.cards()[0].faceUp && round.cards()[2].faceUp);

    const auto third = round.tap(4);
    EXPECT_EQ(third.kind, MemoryRound::Tap::turnedBack);
    EXPECT_FALSE(third.turned.has_value());
    for (const auto& card : round.cards())
        EXPECT_FALSE(card.faceUp);
    EXPECT_FALSE(round.waiting());
    EXPECT_EQ(round.banner(), MemoryBanner::none);
    EXPECT_FALSE(round.first().has_value());
    EXPECT_FALSE(round.second().has_value());
}

TEST_F(MemoryRoundTest, TurningBackOnTheAreaOnlyWhileWaiting)
{
    givenDeal({"cat", "dog"});
    EXPECT_FALSE(round.turnBack());
    round.tap(0);
    EXPECT_FALSE(round.turnBack()); // one card up is not a mismatch
    EXPECT_TRUE(round.cards()[0].faceUp);
    round.tap(2);
    EXPECT_TRUE(round.turnBack());
    EXPECT_FALSE(round.cards()[0].faceUp);
    EXPECT_FALSE(round.cards()[2].faceUp);
}

TEST_F(MemoryRoundTest, TheTurnPassesAfterAMismatchIsTurnedBack)
{
    givenDeal({"cat", "dog", "cow"}, 2);
    // Player 0 finds a pair and plays again.
    round.tap(0);
    round.tap(1);
    EXPECT_EQ(round.currentPlayer(), 0);
    // Player 0 misses; the turn passes only when the cards go back.
    round.tap(2);
    round.tap(4);
    EXPECT_EQ(round.currentPlayer(), 0);
    round.turnBack();
    EXPECT_EQ(round.currentPlayer(), 1);
    // Player 1 misses too; the turn wraps to player 0.
    round.tap(2);
    round.tap(5);
    round.tap(3); // only turns back
    EXPECT_EQ(round.currentPlayer(), 0);
    EXPECT_EQ(round.scores(), (QList<int>{1, 0}));
}

TEST_F(MemoryRoundTest, WithFewerThanTwoPlayersTheTurnNeverPasses)
{
    for (const int players : {0, 1}) {
        givenDeal({"cat", "dog"}, players);
        round.tap(0);
        round.tap(2);
        round.turnBack();
        EXPECT_EQ(round.currentPlayer(), 0);
        EXPECT_EQ(round.scores().size(), 1);
    }
}

TEST(MemoryStarsTest, CardsDividedByEightPlusOne)
{
    const std::pair<int, int> cases[] = {{4, 1}, {6, 1}, {8, 2}, {12, 2}, {16, 3}, {0, 1}};
    for (const auto& [cards, stars] : cases)
        EXPECT_EQ(memoryStars(cards), stars) << cards << " cards";
}

TEST(MemoryPlayersTest, PlayersOfAGameInTurns)
{
    const FamilyState family{
        {child("1", "Ada"), adult("10", "Mamma"), adult("11", "Papà")}, "1", {"11"}};
    GameConfig config;
    config.playerIds = {"10", "1"};

    // Together: nobody.
    EXPECT_TRUE(memoryPlayers(config, family).isEmpty());

    config.playMode = PlayMode::turns;
    EXPECT_EQ(namesOf(memoryPlayers(config, family)), (QStringList{"Mamma", "Ada"}));

    // An id that is gone is skipped; fewer than two left: the session players.
    config.playerIds = {"10", "99"};
    EXPECT_EQ(namesOf(memoryPlayers(config, family)), (QStringList{"Ada", "Papà"}));

    // Only one session player: one player, so no turns are shown.
    const FamilyState alone{{child("1", "Ada")}, "1", {}};
    config.playerIds = {"1"};
    EXPECT_EQ(namesOf(memoryPlayers(config, alone)), (QStringList{"Ada"}));
}

struct GridCase {
    QSizeF size;
    int count;
    MemoryGrid expected;
};

TEST(MemoryGridLayoutTest, TheGridThatMakesCardsLargest)
{
    const GridCase cases[] = {
        // 4 columns: min(237.5, 220) beats 3 columns (162.5) and 5 columns (188).
        {{1000, 700}, 12, {4, 3, 220}},
        // Huge space: capped.
        {{3000, 2000}, 4, {2, 2, 300}},
        {{3000, 2000}, 16, {6, 3, 300}},
        // A tie keeps fewer columns: 1 × 2 and 2 × 1 both give 200.
        {{430, 430}, 2, {1, 2, 200}},
        // Wide and short: one row.
        {{1200, 300}, 4, {4, 1, 280}},
        {{800, 600}, 16, {4, 4, 137.5}},
        // Nothing to show, or no room at all.
        {{1000, 700}, 0, {1, 1, 0}},
        {{15, 15}, 4, {1, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " " << c.count);
        EXPECT_EQ(MemoryGridLayout::best(c.size, c.count), c.expected);
    }
}

TEST(MemoryGridLayoutTest, RowsFlowCentredSoAShortLastRowSitsInTheMiddle)
{
    // 16 cards in 6 columns of side 100 (step 110): 6 + 6 + 4, the last row shifted by one step.
    const MemoryGrid six{6, 3, 100};
    const struct {
        MemoryGrid grid;
        int count;
        int index;
        QPointF origin;
    } cases[] = {
        {six, 16, 0, {10, 10}},
        {six, 16, 5, {560, 10}},
        {six, 16, 6, {10, 120}},
        {six, 16, 12, {120, 230}},
        {six, 16, 15, {450, 230}},
        // A full last row is not shifted; an odd gap shifts by half a step.
        {six, 18, 12, {10, 230}},
        {{4, 2, 50}, 7, 4, {40, 70}},
        {{1, 3, 80}, 3, 2, {10, 190}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " cards, card " << c.index);
        EXPECT_EQ(MemoryGridLayout::cellOrigin(c.grid, c.count, c.index), c.origin);
    }
}

TEST(MemoryGridLayoutTest, CardMarginIsAShareOfTheSideWithinBounds)
{
    EXPECT_DOUBLE_EQ(MemoryGridLayout::cardMargin(200), 7);
    EXPECT_DOUBLE_EQ(MemoryGridLayout::cardMargin(50), 4);
    EXPECT_DOUBLE_EQ(MemoryGridLayout::cardMargin(300), 10.5);
    EXPECT_DOUBLE_EQ(MemoryGridLayout::cardMargin(1000), 14);
}

} // namespace
