// Rules of the follow-me game without a screen: notes and colours, sequences that grow from
// two steps, mistakes that replay without lengthening, taps that only sound, and the grown-up's
// recorded sequence.
#include "games/FollowGame.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using Tap = FollowRound::Tap;

TEST(FollowRound, ButtonsCycleThroughSixNotesAndColours)
{
    const struct {
        int button, note;
        QRgb colour;
    } cases[] = {{0, 60, 0xFFEE4F78}, {3, 67, 0xFF69B259}, {5, 72, 0xFFFF9F43},
                 {6, 60, 0xFFEE4F78}, {7, 62, 0xFF4FC3E6}, {11, 72, 0xFFFF9F43}};
    for (const auto& c : cases) {
        EXPECT_EQ(FollowRound::noteOf(c.button), c.note) << c.button;
        EXPECT_EQ(FollowRound::colourOf(c.button), c.colour) << c.button;
    }
}

TEST(FollowRound, SequencesGrowFromTwoAndKeepTheirSteps)
{
    FollowRound round;
    round.reset(4);
    const RandomSource random = seededRandom(9);
    QList<int> before;
    for (const int length : {2, 3, 4, 5}) {
        round.grow(random);
        ASSERT_EQ(round.sequence().size(), length);
        EXPECT_EQ(round.sequence().mid(0, before.size()), before);
        for (const int step : round.sequence())
            EXPECT_TRUE(step >= 0 && step < 4);
        before = round.sequence();
    }
}

TEST(FollowRound, TheChildRepeatsStepByStepAndAMistakeReplaysTheSameSequence)
{
    FollowRound round;
    round.reset(4);
    round.grow(seededRandom(2));
    round.grow(seededRandom(3));
    const QList<int> sequence = round.sequence();
    ASSERT_EQ(sequence.size(), 3);
    const int wrong = (sequence[1] + 1) % 4;

    // Between sequences and while it plays, taps only sound.
    EXPECT_EQ(round.tap(sequence[0]), Tap::sound);
    round.show();
    EXPECT_EQ(round.tap(sequence[0]), Tap::sound);
    EXPECT_EQ(round.progress(), 0);

    round.wait();
    EXPECT_EQ(round.tap(sequence[0]), Tap::step);
    EXPECT_EQ(round.tap(wrong), Tap::mistake);
    EXPECT_EQ(round.progress(), 0);
    EXPECT_EQ(round.phase(), FollowPhase::showing);
    EXPECT_EQ(round.sequence(), sequence); // not lengthened

    round.wait();
    EXPECT_EQ(round.tap(sequence[0]), Tap::step);
    EXPECT_EQ(round.tap(sequence[1]), Tap::step);
    EXPECT_EQ(round.tap(-1), Tap::sound);
    EXPECT_EQ(round.tap(4), Tap::sound); // no fifth button
    EXPECT_EQ(round.tap(sequence[2]), Tap::done);
    EXPECT_EQ(round.phase(), FollowPhase::ready);
}

TEST(FollowRound, TheGrownUpRecordsAndHandsOver)
{
    FollowRound round;
    round.reset(3);
    round.record();
    EXPECT_FALSE(round.handOver()); // nothing recorded yet
    EXPECT_EQ(round.phase(), FollowPhase::recording);
    EXPECT_EQ(round.tap(2), Tap::recorded);
    EXPECT_EQ(round.tap(0), Tap::recorded);
    EXPECT_EQ(round.sequence(), (QList<int>{2, 0}));
    EXPECT_TRUE(round.handOver());
    EXPECT_EQ(round.phase(), FollowPhase::waiting);
    EXPECT_EQ(round.tap(2), Tap::step);
    EXPECT_EQ(round.tap(0), Tap::done);

    // A new recording starts from nothing.
    round.record();
    EXPECT_TRUE(round.sequence().isEmpty());
    EXPECT_FALSE(round.handOver());
}
