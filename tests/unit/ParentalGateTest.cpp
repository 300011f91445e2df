// The parental gate's rules: the draw of four numbers and the answer, the three-second hold on
// a clock the test moves, the number question and what a wrong or right number does.
#include "session/ParentalGateState.h"
#include "support/TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

// A gate on a clock that only moves when the test says so.
struct Given {
    explicit Given(quint64 seed = 7) : gate(seededRandom(seed), [this] { return ms; }) {}

    void holdFor(qint64 duration)
    {
        gate.press();
        ms += duration;
        gate.advance();
    }
    void toNumberStage()
    {
        holdFor(ParentalGateState::holdMs);
        gate.release();
        ASSERT_TRUE(gate.numberStage());
    }
    int aWrongNumber() const
    {
        for (int option : gate.options()) {
            if (option != gate.answer())
                return option;
        }
        return -1;
    }

    qint64 ms = 1000;
    ParentalGateState gate;
};

QList<int> tableNumbers()
{
    QList<int> numbers;
    for (const auto& row : gateNumbers())
        numbers.append(row.number);
    return numbers;
}

} // namespace

TEST(ParentalGateTable, TenFixedNumbersWithTheirItalianWords)
{
    EXPECT_EQ(tableNumbers(), (QList<int>{12, 14, 17, 23, 31, 45, 58, 62, 74, 89}));
    EXPECT_EQ(gateWordFor(23), QStringLiteral("ventitré"));
    EXPECT_EQ(gateWordFor(74), QStringLiteral("settantaquattro"));
    EXPECT_EQ(gateWordFor(89), QStringLiteral("ottantanove"));
    EXPECT_EQ(gateWordFor(13), QString());
}

TEST(ParentalGateTable, TheQuestionFollowsTheInterfaceLanguage)
{
    const struct {
        const char* language;
        int number;
        const char* word;
    } cases[] = {
        {"it", 23, "ventitré"},    {"en", 23, "twenty-three"}, {"en", 12, "twelve"},
        {"en", 89, "eighty-nine"}, {"it", 89, "ottantanove"},  {"en", 13, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gateWordFor(c.number, QString::fromUtf8(c.language)), QString::fromUtf8(c.word))
            << c.language << c.number;
    }
    // Every number has a word in both languages, and no two numbers share one.
    QSet<QString> words;
    for (const auto& row : gateNumbers()) {
        EXPECT_FALSE(row.word.isEmpty() || row.english.isEmpty()) << row.number;
        words << row.word << row.english;
    }
    EXPECT_EQ(words.size(), 2 * gateNumbers().size());

    ParentalGateState gate([](qsizetype) { return qsizetype(0); }, [] { return qint64(0); });
    gate.setLanguage(QStringLiteral("en"));
    EXPECT_EQ(gate.word(), QStringLiteral("fourteen"));
}

TEST(ParentalGateDraw, FourDistinctNumbersOfTheTableAndOneOfThemAsked)
{
    for (quint64 seed : {1, 2, 3, 42, 1000}) {
        Given given(seed);
        const QList<int> options = given.gate.options();
        ASSERT_EQ(options.size(), 4) << seed;
        EXPECT_EQ(QSet<int>(options.begin(), options.end()).size(), 4) << seed;
        for (int option : options)
            EXPECT_TRUE(tableNumbers().contains(option)) << option;
        EXPECT_TRUE(options.contains(given.gate.answer())) << seed;
        EXPECT_EQ(given.gate.word(), gateWordFor(given.gate.answer()));
    }
}

TEST(ParentalGateDraw, ShufflesTheTableAndPicksTheAnswerFromTheSameSource)
{
    // A source that always answers 0: each swap takes the first remaining number, which moves
    // 12 along to the end and brings the rest forward by one; the answer is the first option.
    ParentalGateState gate([](qsizetype) { return qsizetype(0); }, [] { return qint64(0); });
    EXPECT_EQ(gate.options(), (QList<int>{14, 17, 23, 31}));
    EXPECT_EQ(gate.answer(), 14);
    EXPECT_EQ(gate.word(), QStringLiteral("quattordici"));
}

TEST(ParentalGateDraw, EachOpeningDrawsAfresh)
{
    // Unpredictable draws: twenty openings never all ask the same thing.
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        ParentalGateState gate(unpredictableRandom());
        QStringList key;
        for (int option : gate.options())
            key.append(QString::number(option));
        key.append(QString::number(gate.answer()));
        seen.insert(key.join(u','));
    }
    EXPECT_GT(seen.size(), 1);
}

TEST(ParentalGateHold, ProgressRunsLinearlyOverThreeSeconds)
{
    struct Case {
        qint64 heldMs;
        double progress;
        int secondsShown;
    };
    const Case cases[] = {
        {0, 0.0, 0},    {1, 1.0 / 3000, 1}, {1000, 1.0 / 3, 1},       {1001, 1001.0 / 3000, 2},
        {1500, 0.5, 2}, {2000, 2.0 / 3, 2}, {2900, 2900.0 / 3000, 3}, {3000, 1.0, 3},
        {9000, 1.0, 3},
    };
    for (const auto& c : cases) {
        Given given;
        given.gate.press();
        given.ms += c.heldMs;
        EXPECT_DOUBLE_EQ(given.gate.progress(), c.progress) << c.heldMs;
        EXPECT_EQ(given.gate.secondsShown(), c.secondsShown) << c.heldMs;
    }
}

TEST(ParentalGateHold, AtRestBeforeAnyPress)
{
    Given given;
    EXPECT_FALSE(given.gate.holding());
    EXPECT_FALSE(given.gate.numberStage());
    EXPECT_EQ(given.gate.progress(), 0.0);
    EXPECT_EQ(given.gate.secondsShown(), 0);
}

TEST(ParentalGateHold, ReleasingAfterTwoPointNineSecondsResetsWithoutTheQuestion)
{
    Given given;
    given.holdFor(2900);
    ASSERT_TRUE(given.gate.holding());

    given.gate.release();

    EXPECT_FALSE(given.gate.holding());
    EXPECT_EQ(given.gate.progress(), 0.0);
    EXPECT_EQ(given.gate.secondsShown(), 0);
    EXPECT_FALSE(given.gate.numberStage());
    given.ms += 5000;
    given.gate.advance();
    EXPECT_FALSE(given.gate.numberStage()) << "time after the release does not count";
}

TEST(ParentalGateHold, ANewPressStartsFromZero)
{
    Given given;
    given.holdFor(2000);
    given.gate.release();
    given.holdFor(2000);
    EXPECT_FALSE(given.gate.numberStage());
    EXPECT_DOUBLE_EQ(given.gate.progress(), 2.0 / 3);
}

TEST(ParentalGateHold, HoldingThreeSecondsAndKeepingThePressShowsTheQuestion)
{
    Given given;
    given.holdFor(3000);

    EXPECT_TRUE(given.gate.numberStage());
    given.ms += 2000;
    given.gate.advance();
    EXPECT_TRUE(given.gate.numberStage());
    given.gate.release();
    EXPECT_TRUE(given.gate.numberStage()) << "letting go afterwards keeps the question";
}

TEST(ParentalGateHold, AHoldThatReachedThreeSecondsCountsAtTheRelease)
{
    // No frame came between the third second and the release.
    Given given;
    given.gate.press();
    given.ms += 3010;
    given.gate.release();
    EXPECT_TRUE(given.gate.numberStage());
}

TEST(ParentalGateNumbers, AWrongNumberGoesBackToTheHoldAtRestWithTheSameQuestion)
{
    Given given;
    given.toNumberStage();
    const QList<int> options = given.gate.options();
    const int answer = given.gate.answer();

    EXPECT_FALSE(given.gate.choose(given.aWrongNumber()));

    EXPECT_FALSE(given.gate.numberStage());
    EXPECT_FALSE(given.gate.holding());
    EXPECT_EQ(given.gate.progress(), 0.0);
    given.holdFor(2999);
    EXPECT_FALSE(given.gate.numberStage()) << "the whole hold again";
    given.gate.release();
    given.toNumberStage();
    EXPECT_EQ(given.gate.options(), options);
    EXPECT_EQ(given.gate.answer(), answer);
}

TEST(ParentalGateNumbers, TheRightNumberPasses)
{
    Given given;
    given.toNumberStage();
    EXPECT_TRUE(given.gate.choose(given.gate.answer()));
}

TEST(ParentalGateNumbers, NumbersCountOnlyOnceTheQuestionIsShown)
{
    Given given;
    EXPECT_FALSE(given.gate.choose(given.gate.answer())) << "at rest";
    given.holdFor(1000);
    EXPECT_FALSE(given.gate.choose(given.gate.answer())) << "while holding";
    EXPECT_TRUE(given.gate.holding()) << "the hold goes on";
}
