// Rules of the what's-missing game without a screen: the phases of a round, the object taken
// away, the options offered and the answers.
#include "ServiceTestSupport.h"
#include "games/MissingGame.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace lunaroo;
using Answer = MissingRound::Answer;
using lunaroo::test::items;

namespace {

QStringList idsOf(const QList<Item>& list)
{
    QStringList ids;
    for (const Item& i : list)
        ids.append(i.id);
    return ids;
}

// A round brought to guessing with the draws of `seed`.
MissingRound guessing(const QStringList& table, const QStringList& decoys, quint64 seed = 1)
{
    MissingRound round;
    round.deal(items(table), items(decoys));
    const RandomSource random = seededRandom(seed);
    round.close();
    round.hide(random);
    round.open(random);
    round.guess();
    return round;
}

} // namespace

TEST(MissingRound, TheOptionsAreTheMissingObjectAndTheDecoysShuffled)
{
    const struct {
        QStringList table, decoys;
        int options;
    } cases[] = {
        {{"cat", "dog", "cow"}, {"pig", "hen"}, 3},
        // A theme of size + 1: one decoy left, two options.
        {{"cat", "dog", "cow"}, {"pig"}, 2},
        // Only two decoys are ever used.
        {{"cat", "dog"}, {"pig", "hen", "fox"}, 3},
        // A theme exactly the size of the table: the missing object alone.
        {{"cat", "dog"}, {}, 1},
    };
    for (const auto& c : cases) {
        for (quint64 seed = 1; seed <= 20; ++seed) {
            const MissingRound round = guessing(c.table, c.decoys, seed);
            ASSERT_GE(round.missing(), 0);
            ASSERT_LT(round.missing(), c.table.size());
            const QStringList options = idsOf(round.options());
            EXPECT_EQ(options.size(), c.options) << c.table.join(u',').toStdString();
            EXPECT_EQ(options.count(round.table().at(round.missing()).id), 1);
            EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), options.size());
        }
    }
}

TEST(MissingRound, EveryObjectCanGoMissingAndTheRightOptionMovesAround)
{
    QSet<int> missing;
    QSet<int> rightPositions;
    for (quint64 seed = 1; seed <= 60; ++seed) {
        const MissingRound round = guessing({"cat", "dog", "cow", "pig"}, {"hen", "fox"}, seed);
        missing.insert(round.missing());
        for (int k = 0; k < round.options().size(); ++k)
            if (round.answer(k) == Answer::right)
                rightPositions.insert(k);
    }
    EXPECT_EQ(missing, (QSet<int>{0, 1, 2, 3}));
    EXPECT_EQ(rightPositions, (QSet<int>{0, 1, 2}));
}

TEST(MissingRound, AnswersCountOnlyWhileGuessingAndWithinTheOptions)
{
    MissingRound round;
    round.deal(items({"cat", "dog", "cow"}), items({"pig", "hen"}));
    const RandomSource random = seededRandom(3);
    const auto answers = [&] {
        QList<Answer> all;
        for (int k = -1; k <= 3; ++k)
            all.append(round.answer(k));
        return all;
    };
    const QList<Answer> none(5, Answer::ignored);
    EXPECT_EQ(round.phase(), MissingPhase::listing);
    EXPECT_EQ(answers(), none);
    round.close();
    EXPECT_EQ(answers(), none);
    round.hide(random);
    // From the moment it is chosen the missing object is known (its slot shows "❓").
    EXPECT_EQ(round.phase(), MissingPhase::hidden);
    EXPECT_GE(round.missing(), 0);
    round.open(random);
    EXPECT_EQ(answers(), none);
    round.guess();

    const QList<Answer> given = answers();
    EXPECT_EQ(given.first(), Answer::ignored);
    EXPECT_EQ(given.last(), Answer::ignored); // digit 4 with three options
    EXPECT_EQ(given.mid(1, 3).count(Answer::right), 1);
    EXPECT_EQ(given.mid(1, 3).count(Answer::wrong), 2);

    // Once found, the round takes no more answers.
    round.solve();
    EXPECT_EQ(answers(), none);

    // A new deal starts over.
    round.deal(items({"cat"}), {});
    EXPECT_EQ(round.phase(), MissingPhase::listing);
    EXPECT_EQ(round.missing(), -1);
    EXPECT_TRUE(round.options().isEmpty());
}

TEST(MissingRound, AnEmptyTableHidesNothing)
{
    MissingRound round;
    round.deal({}, items({"pig"}));
    EXPECT_TRUE(round.empty());
    round.close();
    round.hide(seededRandom(1));
    round.open(seededRandom(1));
    round.guess();
    EXPECT_EQ(round.missing(), -1);
    EXPECT_EQ(round.answer(0), Answer::ignored);
}
