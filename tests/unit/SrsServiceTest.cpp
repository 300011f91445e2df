// Word progress: the box ladder, practice order, counts, write-through and restart.
#include "learning/SrsService.h"
#include "ServiceTestSupport.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;
using lunaroo::test::idsOf;
using lunaroo::test::items;

namespace {

constexpr qint64 day = 86400;
const QString child = QStringLiteral("1700000000000000");
const QString en = QStringLiteral("en-GB");

class SrsTest : public ::testing::Test {
protected:
    // GIVEN a stored record in the box (with a streak of 3), loaded from the table.
    void givenStored(const QString& itemId, int box, qint64 dueInSecs = 0,
                     const QString& who = child, const QString& lang = en)
    {
        db->wordProgressRows().upsert(
            WordProgressRow{who, itemId, lang, box, clock.now, clock.now.addSecs(dueInSecs), 3});
        await(srs.load());
    }

    test::ManualClock clock;
    test::TestDatabase db;
    SrsService srs{*db, clock.fn()};
};

TEST(WordProgress, IntervalTableClampsTheBox)
{
    const struct {
        int box;
        qint64 secs;
    } cases[] = {{-1, 0}, {0, 0}, {1, 86400}, {2, 259200}, {3, 604800}, {4, 1814400}, {5, 1814400}};
    for (const auto& c : cases)
        EXPECT_EQ(WordProgress::intervalOf(c.box), c.secs) << c.box;
}

TEST(WordProgress, CopyWithKeepsIdentityAndIsDueIncludesTheInstant)
{
    const QDateTime t(QDate(2024, 1, 1), QTime(8, 0), Qt::LocalTime);
    const WordProgress p{"cat", "en-GB", 2, t, t.addSecs(10), 4};
    const WordProgress seen = p.copyWith(t.addSecs(5));
    EXPECT_EQ(seen.box, 2);
    EXPECT_EQ(seen.correctStreak, 4);
    EXPECT_EQ(seen.lastSeen, t.addSecs(5));
    const WordProgress moved = p.copyWith(t, 3, t.addSecs(99), 0);
    EXPECT_EQ(moved.itemId, "cat");
    EXPECT_EQ(moved.lang, "en-GB");
    EXPECT_EQ(moved.box, 3);
    EXPECT_EQ(moved.correctStreak, 0);
    EXPECT_FALSE(p.isDue(t.addSecs(9)));
    EXPECT_TRUE(p.isDue(t.addSecs(10)));
    EXPECT_EQ(p.toJson()["box"], 2);
}

TEST_F(SrsTest, AWordNeverMetIsFreshAndNotStored)
{
    const WordProgress p = srs.progressOf(child, "cat", en);
    EXPECT_EQ(p.box, 0);
    EXPECT_EQ(p.correctStreak, 0);
    EXPECT_EQ(p.nextDue, clock.now);
    EXPECT_TRUE(p.isDue(clock.now));
    EXPECT_EQ(srs.size(), 0);
    EXPECT_TRUE(db->wordProgressRows().all().isEmpty());
}

TEST_F(SrsTest, BoxTableForCorrectAndWrongAnswers)
{
    const struct {
        int before;
        bool correct;
        int after;
        qint64 dueIn;
        int streak; // the stored streak is 3
    } table[] = {
        {0, true, 1, 1 * day, 4},  {0, false, 0, 0, 0},       {1, true, 2, 3 * day, 4},
        {1, false, 1, 1 * day, 0}, {2, true, 3, 7 * day, 4},  {2, false, 1, 1 * day, 0},
        {3, true, 4, 21 * day, 4}, {3, false, 2, 3 * day, 0}, {4, true, 4, 21 * day, 4},
        {4, false, 3, 7 * day, 0},
    };
    for (const auto& row : table) {
        const QString id = QStringLiteral("w%1%2").arg(row.before).arg(row.correct);
        givenStored(id, row.before);
        clock.advanceSecs(60);
        const WordProgress next = await(srs.recordAnswer(child, id, en, row.correct));
        EXPECT_EQ(next.box, row.after) << row.before << row.correct;
        EXPECT_EQ(next.nextDue, clock.now.addSecs(row.dueIn)) << row.before << row.correct;
        EXPECT_EQ(next.correctStreak, row.streak) << row.before << row.correct;
        EXPECT_EQ(next.lastSeen, clock.now);
        EXPECT_EQ(srs.progressOf(child, id, en), next);
    }
}

TEST_F(SrsTest, ARightAnswerClimbsOnlyWhenTheWordIsDue)
{
    // The stored word is due in `dueIn` seconds (negative: overdue); its streak is 3.
    const struct {
        int before;
        qint64 dueIn;
        int after;
        bool climbed; // nextDue moved to now + the new box's interval
    } table[] = {
        {1, 3600, 1, false}, {2, day, 2, false}, {3, 6 * day, 3, false}, {4, 20 * day, 4, false},
        {1, 0, 2, true},     {2, -10, 3, true},  {3, -day, 4, true},     {4, -30 * day, 4, true},
    };
    for (const auto& row : table) {
        const QString id = QStringLiteral("w%1_%2").arg(row.before).arg(row.dueIn);
        givenStored(id, row.before, row.dueIn);
        const WordProgress before = srs.progressOf(child, id, en);
        clock.advanceSecs(1);
        const WordProgress next = await(srs.recordAnswer(child, id, en, true));
        EXPECT_EQ(next.box, row.after) << id.toStdString();
        EXPECT_EQ(next.nextDue, row.climbed ? clock.now.addSecs(WordProgress::intervalOf(row.after))
                                            : before.nextDue)
            << id.toStdString();
        EXPECT_EQ(next.lastSeen, clock.now) << id.toStdString();
        EXPECT_EQ(next.correctStreak, 4) << id.toStdString();
        EXPECT_EQ(db->wordProgressRows().all().last().box, row.after) << id.toStdString();
    }
}

TEST_F(SrsTest, ANewWordEntersBoxOneAndCannotClimbTwiceInOneDay)
{
    EXPECT_EQ(await(srs.recordAnswer(child, "cat", en, true)).box, 1);
    clock.advanceSecs(3600);
    EXPECT_EQ(await(srs.recordAnswer(child, "cat", en, true)).box, 1);
    clock.advanceSecs(day);
    EXPECT_EQ(await(srs.recordAnswer(child, "cat", en, true)).box, 2);
    // A wrong answer still counts before the word is due, as ever.
    EXPECT_EQ(await(srs.recordAnswer(child, "cat", en, false)).box, 1);
}

TEST_F(SrsTest, AWordIsMasteredByARightAnswerWhileDueInBoxFourAndLosesItByFalling)
{
    givenStored("cat", 3, -10);
    WordProgress p = await(srs.recordAnswer(child, "cat", en, true));
    EXPECT_EQ(p.box, 4);
    EXPECT_FALSE(p.mastered); // reaching the top is not yet remembering
    clock.advanceSecs(10 * day);
    EXPECT_FALSE(await(srs.recordAnswer(child, "cat", en, true)).mastered); // not due yet
    clock.advanceSecs(11 * day);
    p = await(srs.recordAnswer(child, "cat", en, true));
    EXPECT_TRUE(p.mastered);
    EXPECT_TRUE(db->wordProgressRows().all().first().mastered);
    EXPECT_TRUE(await(srs.recordAnswer(child, "cat", en, true)).mastered); // kept while right
    p = await(srs.recordAnswer(child, "cat", en, false));
    EXPECT_EQ(p.box, 3);
    EXPECT_FALSE(p.mastered);
    clock.advanceSecs(7 * day);
    EXPECT_FALSE(await(srs.recordAnswer(child, "cat", en, true)).mastered); // back at the top
}

TEST_F(SrsTest, RememberedAndToReviewAtTheirBoundaries)
{
    // Mastered words in box 4, due `dueIn` seconds from now: learned until due, "to review" once
    // overdue by more than 21 days.
    const struct {
        const char* id;
        int box;
        bool mastered;
        qint64 dueIn;
        bool remembered;
        bool toReview;
    } table[] = {
        {"fresh", 4, true, 21 * day, true, false},
        {"due", 4, true, 0, true, false},
        {"overdue", 4, true, -1, false, false},
        {"oneInterval", 4, true, -21 * day, false, false},
        {"pastIt", 4, true, -21 * day - 1, false, true},
        {"notMastered", 4, false, 5 * day, false, false},
        {"fell", 3, false, 5 * day, false, false},
    };
    for (const auto& row : table) {
        db->wordProgressRows().upsert(WordProgressRow{
            child, row.id, en, row.box, clock.now, clock.now.addSecs(row.dueIn), 2, row.mastered});
    }
    db->wordProgressRows().upsert(
        WordProgressRow{QStringLiteral("2"), "other", en, 4, clock.now, clock.now, 2, true});
    await(srs.load());
    int remembered = 0;
    int toReview = 0;
    for (const auto& row : table) {
        const WordProgress p = srs.progressOf(child, row.id, en);
        EXPECT_EQ(p.remembered(clock.now), row.remembered) << row.id;
        EXPECT_EQ(p.toReview(clock.now), row.toReview) << row.id;
        remembered += row.remembered;
        toReview += row.toReview;
    }
    EXPECT_EQ(srs.rememberedCount(child, en), remembered);
    EXPECT_EQ(srs.toReviewCount(child, en), toReview);
    EXPECT_EQ(srs.rememberedWords(child, en).size(), remembered);
    EXPECT_EQ(srs.learnedCount(child, en), 6); // the garden still follows box 4
}

TEST_F(SrsTest, TheWeeksWordsComeFirstAfterTheDueWords)
{
    givenStored("dueOther", 1, -3600);
    givenStored("dueWeek", 1, -60);
    givenStored("lateWeek", 2, 2 * day);
    givenStored("lateOther", 2, day);
    const auto input =
        items({"newOther", "lateOther", "lateWeek", "dueOther", "newWeek", "dueWeek"});
    const QStringList week{"dueWeek", "lateWeek", "newWeek"};
    EXPECT_EQ(idsOf(srs.orderForPractice(input, child, en, week)),
              (QStringList{"dueWeek", "dueOther", "newWeek", "lateWeek", "newOther", "lateOther"}));
    // Without a week, the order is as ever.
    EXPECT_EQ(idsOf(srs.orderForPractice(input, child, en)),
              (QStringList{"dueOther", "dueWeek", "newOther", "newWeek", "lateOther", "lateWeek"}));
}

TEST_F(SrsTest, AFirstAnswerStartsFromAFreshRecord)
{
    EXPECT_EQ(await(srs.recordAnswer(child, "cat", en, false)).box, 0);
    EXPECT_EQ(await(srs.recordAnswer(child, "dog", en, true)).box, 1);
    EXPECT_EQ(await(srs.recordAnswer(child, "dog", en, true)).correctStreak, 2);
}

TEST_F(SrsTest, ExposureStoresBoxZeroOnceThenOnlyMovesLastSeen)
{
    await(srs.recordExposure(child, "cat", en));
    auto rows = db->wordProgressRows().all();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().box, 0);
    EXPECT_TRUE(srs.progressOf(child, "cat", en).isDue(clock.now));

    const WordProgress answered = await(srs.recordAnswer(child, "cat", en, true));
    clock.advanceSecs(3600);
    await(srs.recordExposure(child, "cat", en));
    const WordProgress seen = srs.progressOf(child, "cat", en);
    EXPECT_EQ(seen.box, 1);
    EXPECT_EQ(seen.nextDue, answered.nextDue);
    EXPECT_EQ(seen.correctStreak, 1);
    EXPECT_EQ(seen.lastSeen, clock.now);
    EXPECT_EQ(db->wordProgressRows().all().first().lastSeen, clock.now);
}

TEST_F(SrsTest, NewWordsKeepInputOrderAmongThePicks)
{
    // b, a, f, c, e, d with no records: picks a, b, c, d keep input order, then f, e.
    const auto ordered = srs.orderForPractice(items({"b", "a", "f", "c", "e", "d"}), child, en);
    EXPECT_EQ(idsOf(ordered), (QStringList{"b", "a", "c", "d", "f", "e"}));
}

TEST_F(SrsTest, DueThenNewPicksThenNotDueThenOtherNewWords)
{
    givenStored("late2", 2, 5 * day);
    givenStored("late1", 1, 1 * day);
    givenStored("due2", 2, -10);
    givenStored("due1", 1, -3600);
    const auto input = items({"n5", "late2", "n1", "due2", "n2", "late1", "n3", "due1", "n4"});
    const auto ordered = srs.orderForPractice(input, child, en);
    // Records of the same rank by nextDue; new picks n1..n4 (smallest ids), then n5.
    EXPECT_EQ(idsOf(ordered),
              (QStringList{"due1", "due2", "n1", "n2", "n3", "n4", "late1", "late2", "n5"}));
    EXPECT_EQ(idsOf(input).first(), "n5"); // the input is untouched
}

TEST_F(SrsTest, PracticeOrderIgnoresRecordsOfOtherChildrenAndLanguages)
{
    givenStored("a", 2, 5 * day, QStringLiteral("2"));
    givenStored("b", 2, 5 * day, child, QStringLiteral("es-ES"));
    const auto ordered = srs.orderForPractice(items({"c", "b", "a"}), child, en);
    EXPECT_EQ(idsOf(ordered), (QStringList{"c", "b", "a"})); // all three are new picks
}

TEST_F(SrsTest, CountsOnlyTheChildAndLanguageAsked)
{
    givenStored("cat", 4, 21 * day);
    givenStored("dog", 4, 21 * day, child, QStringLiteral("es-ES"));
    givenStored("cow", 4, 21 * day, QStringLiteral("12")); // "1" is a prefix of "12"
    givenStored("hen", 4, 21 * day, QStringLiteral("1"));
    givenStored("pig", 0, -5);
    givenStored("owl", 1, -10);
    givenStored("fox", 2, 3 * day);

    EXPECT_EQ(srs.learnedCount(child, en), 1);
    EXPECT_EQ(srs.learnedCount(QStringLiteral("1"), en), 1);
    EXPECT_EQ(srs.dueItemIds(child, en), (QStringList{"owl", "pig"}));
    EXPECT_EQ(srs.countsByBox(child, en), (QMap<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 1}}));
    EXPECT_EQ(srs.countsByBox("nobody", en),
              (QMap<int, int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_TRUE(srs.dueItemIds("nobody", en).isEmpty());
}

TEST_F(SrsTest, StoredBoxesOutsideTheLadderAreClampedOnLoad)
{
    givenStored("cat", 7, 21 * day);
    givenStored("dog", -2, -5);
    EXPECT_EQ(srs.countsByBox(child, en), (QMap<int, int>{{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}));
    EXPECT_EQ(srs.learnedCount(child, en), 1);
}

TEST_F(SrsTest, AFailedWriteReachesTheCallerAndTheMapKeepsTheNewRecord)
{
    await(srs.recordAnswer(child, "cat", en, true));
    clock.advanceSecs(day);
    db.breakIt();
    EXPECT_THROW(await(srs.recordAnswer(child, "cat", en, true)), DbError);
    EXPECT_EQ(srs.progressOf(child, "cat", en).box, 2);
    EXPECT_THROW(await(srs.recordExposure(child, "dog", en)), DbError);
    EXPECT_EQ(srs.size(), 2);

    // The disk kept the old row.
    db.repair();
    SrsService restarted{*db, clock.fn()};
    await(restarted.load());
    EXPECT_EQ(restarted.progressOf(child, "cat", en).box, 1);
}

TEST_F(SrsTest, ALoadFailureThrowsAndKeepsWhatWasThere)
{
    await(srs.recordAnswer(child, "cat", en, true));
    db.breakIt();
    EXPECT_THROW(await(srs.load()), DbError);
    EXPECT_EQ(srs.progressOf(child, "cat", en).box, 1);
}

TEST_F(SrsTest, ARestartRestoresBoxesStreaksAndTimesToTheSecond)
{
    clock.now = clock.now.addMSecs(750);
    await(srs.recordAnswer(child, "cat", en, true));
    clock.advanceSecs(day);
    await(srs.recordAnswer(child, "cat", en, true));
    await(srs.recordAnswer(child, "dog", en, false));
    await(srs.recordExposure(QStringLiteral("anonimo"), "cow", QStringLiteral("pt-BR")));
    const WordProgress cat = srs.progressOf(child, "cat", en);

    db.reopen();
    SrsService restarted{*db, clock.fn()};
    await(restarted.load());
    const WordProgress back = restarted.progressOf(child, "cat", en);
    EXPECT_FALSE(back.mastered);
    EXPECT_EQ(back.box, 2);
    EXPECT_EQ(back.correctStreak, 2);
    EXPECT_EQ(back.nextDue.toSecsSinceEpoch(), cat.nextDue.toSecsSinceEpoch());
    EXPECT_EQ(back.nextDue.time().msec(), 0);
    EXPECT_LE(back.nextDue, cat.nextDue);
    EXPECT_EQ(restarted.progressOf(child, "dog", en).box, 0);
    EXPECT_EQ(restarted.size(), 3);
    EXPECT_EQ(restarted.progressOf("anonimo", "cow", "pt-BR").lastSeen.toSecsSinceEpoch(),
              clock.now.toSecsSinceEpoch());
}

} // namespace
