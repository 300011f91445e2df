// Weekly curriculum: the current week, the 70% rule, advancing and the review list.
#include "ServiceTestSupport.h"
#include "learning/CurriculumService.h"
#include "learning/SrsService.h"
#include "preferences/Preferences.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// Progress rows are keyed by child, word and language, so the tests pass the same en to the rows
// and to the service; a row in another language is not counted.
const QString en = QStringLiteral("en-GB");
// The child id becomes part of the preference keys: 1001 is stored under curriculum_week_1001 and
// curriculum_laps_1001.
const QString ann = QStringLiteral("1001");
const QString ben = QStringLiteral("1002");

// Builds count consecutive ids starting at from: wordIds(10, 1) gives just w10 and wordIds(0, 10)
// gives w0 to w9. A count of 0 still gives an empty array, because ids starts as one.
Json wordIds(int from, int count)
{
    Json ids = Json::array();
    for (int i = from; i < from + count; ++i)
        ids.push_back("w" + std::to_string(i));
    return ids;
}

// Members are built in declaration order, so clock and db must stay above srs, and prefsFolder
// above preferences, which are made from them. Destruction runs the other way, so the curriculum
// goes before the services it was given.
class CurriculumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 25 items w0..w24; weeks: "a-1" has 10 words, "a-2" one, "a-3" (the last) none.
        Json list = Json::array();
        // Each id doubles as its word in both languages. The range covers every id the weeks
        // target; an id outside it, such as ghost below, has no item in the content.
        for (int i = 0; i < 25; ++i) {
            const std::string id = "w" + std::to_string(i);
            list.push_back({{"id", id}, {"emoji", "🐱"}, {"word", {{"it", id}, {"en", id}}}});
        }
        content.write("items.json", {{"items", list}});
        content.write("curriculum/cycleA.json", {{"weeks",
                                                  {{{"id", "a-1"},
                                                    {"ageBand", "4-5"},
                                                    {"themeId", "farm"},
                                                    {"targetItemIds", wordIds(0, 10)}},
                                                   {{"id", "a-2"},
                                                    {"ageBand", "4-5"},
                                                    {"themeId", "sea"},
                                                    {"targetItemIds", wordIds(10, 1)}},
                                                   {{"id", "a-3"},
                                                    {"ageBand", "4-5"},
                                                    {"themeId", "sea"},
                                                    {"targetItemIds", Json::array()}}}}});
        // The files must be written before this load. A test that rewrites them afterwards has to
        // call load() again and build another service from the result, since this curriculum was
        // given this repository.
        repository = content.load();
        curriculum = std::make_unique<CurriculumService>(preferences, repository, srs);
    }

    // GIVEN the child's words w{from}.. in the box.
    void givenBox(const QString& child, int from, int count, int box, bool mastered = false)
    {
        // Writes straight to the table, with last seen and next due both at the clock's present
        // time and a streak of 0. The upsert replaces an earlier row for the same child, word and
        // language, so a second call can move a word to another box.
        for (int i = from; i < from + count; ++i) {
            db->wordProgressRows().upsert(WordProgressRow{child, QStringLiteral("w%1").arg(i), en,
                                                          box, clock.now, clock.now, 0, mastered});
        }
        // The rows went in behind the service's back, so it has to read them again before any
        // figure is asked of it.
        await(srs->load());
    }

    test::ManualClock clock;
    test::TestDatabase db;
    test::TestContent content;
    test::TempFolder prefsFolder;
    std::shared_ptr<Preferences> preferences = test::temporaryPreferences(prefsFolder);
    std::shared_ptr<SrsService> srs = std::make_shared<SrsService>(*db, clock.fn());
    std::shared_ptr<ContentRepository> repository;
    // Made in SetUp and not here, because its repository exists only once the content files are
    // written and loaded.
    std::unique_ptr<CurriculumService> curriculum;
};

TEST_F(CurriculumTest, ANewChildIsInTheFirstWeekWithoutAStoredEntry)
{
    EXPECT_EQ(curriculum->currentWeek(ann)->id, "a-1");
    EXPECT_FALSE(preferences->getString("curriculum_week_1001").has_value());
}

// The unknown id is passed over without an error. The second half changes the preference under the
// same service and sees a-2 at once, so the stored value is read at each call.
TEST_F(CurriculumTest, AStoredWeekTheContentNoLongerHasFallsBackToTheFirst)
{
    preferences->setString("curriculum_week_1001", "b-7");
    EXPECT_EQ(curriculum->currentWeek(ann)->id, "a-1");
    preferences->setString("curriculum_week_1001", "a-2");
    EXPECT_EQ(curriculum->currentWeek(ann)->id, "a-2");
}

TEST_F(CurriculumTest, ContentWithoutWeeksHasNoCurrentWeek)
{
    // ContentRepository::empty() hands out an object that this pointer does not own, so the
    // deleter does nothing; the default one would delete it.
    CurriculumService none{
        preferences,
        std::shared_ptr<const ContentRepository>(&ContentRepository::empty(), [](auto*) {}), srs};
    EXPECT_FALSE(none.currentWeek(ann).has_value());
    EXPECT_FALSE(await(none.advanceIfReady(ann, en)).has_value());
}

// The week a-1 has ten words, so 70% falls exactly between the rows with 6 and 7 recognised words.
// The test checks both sides of that limit and both ends.
TEST_F(CurriculumTest, SeventyPercentOfTheWeekRecognisedCompletesIt)
{
    // Three right answers, each given when due: a day, then three days apart at least.
    constexpr int recognised = CurriculumService::recognisedBox;
    // The boxes below are worked out from this constant: one under it is 2, not recognised, and
    // one over it is 4, the top box. A higher constant would put words in a box 5.
    static_assert(recognised == 3);
    const auto week = *curriculum->currentWeek(ann);
    const struct {
        int recognised;
        bool complete;
    } table[] = {{0, false}, {6, false}, {7, true}, {10, true}};
    for (const auto& row : table) {
        // Each row of the table gets its own database and services, so words recognised in one
        // case cannot count in the next.
        test::TestDatabase fresh;
        auto freshSrs = std::make_shared<SrsService>(*fresh, clock.fn());
        CurriculumService service{preferences, repository, freshSrs};
        // With 7 recognised, w0 to w6 alternate between boxes 3 and 4 and w7 to w9 stay in box 2.
        // Boxes above the limit therefore count as much as the limit itself.
        for (int i = 0; i < 10; ++i) {
            fresh->wordProgressRows().upsert(WordProgressRow{
                ann, QStringLiteral("w%1").arg(i), en,
                i < row.recognised ? recognised + i % 2 : recognised - 1, clock.now, clock.now, 0});
        }
        await(freshSrs->load());
        EXPECT_EQ(service.recognisedCount(ann, week, en), row.recognised);
        EXPECT_EQ(service.isWeekComplete(ann, week, en), row.complete) << row.recognised;
    }
}

// The same ten words are in box 1 in English and box 4 in Spanish. The language is part of the
// row's key, so both sets exist side by side and the English count must stay 0.
TEST_F(CurriculumTest, OnlyTheTargetLanguageCountsAndDuplicatesCountTwice)
{
    givenBox(ann, 0, 10, 1);
    for (int i = 0; i < 10; ++i) {
        db->wordProgressRows().upsert(WordProgressRow{ann, QStringLiteral("w%1").arg(i), "es-ES", 4,
                                                      clock.now, clock.now, 0});
    }
    await(srs->load());
    EXPECT_EQ(curriculum->recognisedCount(ann, *curriculum->currentWeek(ann), en), 0);

    CurriculumWeek doubled;
    doubled.targetItemIds = QStringList{"w0", "w0", "w1"};
    // Only w0 moves to box 3; w1 is still in box 1 from the first call. The count of 2 therefore
    // comes from w0 being listed twice.
    givenBox(ann, 0, 1, 3);
    EXPECT_EQ(curriculum->recognisedCount(ann, doubled, en), 2);
    // A week with no target words is not complete: zero out of zero does not pass the 70% rule.
    EXPECT_FALSE(curriculum->isWeekComplete(ann, CurriculumWeek{}, en));
}

// Six words of ten are too few, and w6 makes the seventh. The week a-2 then needs w10, its only
// word, so knowing most of a-1 does not carry the child through it.
TEST_F(CurriculumTest, AdvancingMovesOneWeekOnlyWhenComplete)
{
    givenBox(ann, 0, 6, CurriculumService::recognisedBox);
    EXPECT_FALSE(await(curriculum->advanceIfReady(ann, en)).has_value());
    EXPECT_EQ(curriculum->currentWeek(ann)->id, "a-1");

    givenBox(ann, 6, 1, CurriculumService::recognisedBox);
    EXPECT_EQ(await(curriculum->advanceIfReady(ann, en))->id, "a-2");
    EXPECT_EQ(preferences->getString("curriculum_week_1001"), "a-2");
    // a-2 is not complete yet: one call, one week at most.
    EXPECT_FALSE(await(curriculum->advanceIfReady(ann, en)).has_value());

    givenBox(ann, 10, 1, CurriculumService::recognisedBox);
    EXPECT_EQ(await(curriculum->advanceIfReady(ann, en))->id, "a-3");
}

TEST_F(CurriculumTest, CompletingTheLastWeekStartsTheWeeksAgainForReview)
{
    await(curriculum->setWeek(ann, "a-2"));
    givenBox(ann, 10, 1, 4);
    EXPECT_EQ(await(curriculum->advanceIfReady(ann, en))->id, "a-3");
    // Arriving at the last week is not finishing it. This turns true only after the step from the
    // last week back to the first, as checked below.
    EXPECT_FALSE(curriculum->allWeeksDone(ann));

    // The last week, complete, leads to the first again: the child goes on, reviewing.
    content.write("curriculum/cycleA.json", {{"weeks",
                                              {{{"id", "a-1"},
                                                {"ageBand", "4-5"},
                                                {"themeId", "farm"},
                                                {"targetItemIds", wordIds(0, 10)}},
                                               {{"id", "a-2"},
                                                {"ageBand", "4-5"},
                                                {"themeId", "sea"},
                                                {"targetItemIds", wordIds(10, 1)}}}}});
    // This service shares the preferences and srs with the first one, so the stored week and the
    // known words carry over. Here a-2 is the last week, and w10, still in box 4, completes it at
    // once.
    CurriculumService two{preferences, content.load(), srs};
    await(two.setWeek(ann, "a-2"));
    EXPECT_EQ(await(two.advanceIfReady(ann, en))->id, "a-1");
    EXPECT_TRUE(two.allWeeksDone(ann));
    EXPECT_EQ(preferences->getInt("curriculum_laps_1001"), 1);
    EXPECT_FALSE(two.allWeeksDone(ben));
    // The first week's words are not known: the child stays there until they are.
    EXPECT_FALSE(await(two.advanceIfReady(ann, en)).has_value());
    // Advancing does not take words out of their boxes: once w0 to w9 are known, a-1 and a-2 are
    // both complete, and two calls make the whole second lap.
    givenBox(ann, 0, 10, 4);
    EXPECT_EQ(await(two.advanceIfReady(ann, en))->id, "a-2");
    EXPECT_EQ(await(two.advanceIfReady(ann, en))->id, "a-1");
    EXPECT_EQ(preferences->getInt("curriculum_laps_1001"), 2);

    // A curriculum of one week has nowhere else to go.
    await(curriculum->setWeek(ann, "a-2"));
    content.write("curriculum/cycleA.json", {{"weeks",
                                              {{{"id", "a-2"},
                                                {"ageBand", "4-5"},
                                                {"themeId", "sea"},
                                                {"targetItemIds", wordIds(10, 1)}}}}});
    // The only week is complete, as w10 is still known, yet the result is empty and the stored
    // week stays a-2.
    CurriculumService single{preferences, content.load(), srs};
    EXPECT_FALSE(await(single.advanceIfReady(ann, en)).has_value());
    EXPECT_EQ(single.currentWeek(ann)->id, "a-2");
}

TEST_F(CurriculumTest, TheLastWeekOfCycleAGoesOnToCycleBWhoseLastWeekLeadsBackToTheFirst)
{
    // Cycle B follows cycle A in the curriculum order: a-1 (here the last of A) leads to b-1,
    // and b-2, the last week of all, back to a-1.
    content.write("curriculum/cycleA.json", {{"weeks",
                                              {{{"id", "a-1"},
                                                {"ageBand", "4-5"},
                                                {"themeId", "farm"},
                                                {"targetItemIds", wordIds(0, 10)}}}}});
    content.write("curriculum/cycleB.json", {{"weeks",
                                              {{{"id", "b-1"},
                                                {"ageBand", "2-3"},
                                                {"themeId", "farm"},
                                                {"targetItemIds", wordIds(10, 1)}},
                                               {{"id", "b-2"},
                                                {"ageBand", "2-3"},
                                                {"themeId", "farm"},
                                                {"targetItemIds", wordIds(11, 1)}}}}});
    content.write("missions/cycleB.json", {{"missions", Json::array()}});
    CurriculumService cycles{preferences, content.load(), srs};
    // The words w0 to w11 cover all three weeks: ten for a-1, w10 for b-1 and w11 for b-2. Every
    // call below can therefore advance, and each still moves by one week only.
    givenBox(ann, 0, 12, CurriculumService::recognisedBox);
    EXPECT_EQ(await(cycles.advanceIfReady(ann, en))->id, "b-1");
    EXPECT_EQ(await(cycles.advanceIfReady(ann, en))->id, "b-2");
    // Passing from cycle A to cycle B does not count as a finished lap; only leaving b-2, the last
    // week of both cycles together, does.
    EXPECT_FALSE(cycles.allWeeksDone(ann));
    EXPECT_EQ(await(cycles.advanceIfReady(ann, en))->id, "a-1");
    EXPECT_TRUE(cycles.allWeeksDone(ann));
}

TEST_F(CurriculumTest, TwoChildrenAdvanceIndependently)
{
    givenBox(ann, 0, 10, CurriculumService::recognisedBox);
    EXPECT_EQ(await(curriculum->advanceIfReady(ann, en))->id, "a-2");
    // Ben has no progress rows, so his call changes nothing and, as checked below, stores nothing
    // either.
    EXPECT_FALSE(await(curriculum->advanceIfReady(ben, en)).has_value());
    EXPECT_EQ(curriculum->currentWeek(ben)->id, "a-1");
    EXPECT_EQ(preferences->getString("curriculum_week_1001"), "a-2");
    EXPECT_FALSE(preferences->getString("curriculum_week_1002").has_value());
    EXPECT_EQ(CurriculumService::storageKey("anonimo"), "curriculum_week_anonimo");
}

TEST_F(CurriculumTest, WordsToReviewAreTheTwelveDueEarliest)
{
    // 20 due words w0..w19, w19 due earliest; plus an id the content does not have.
    for (int i = 0; i < 20; ++i) {
        // Word i was due 100 * (i + 1) seconds ago: w0 100 seconds ago, w19 2000 seconds ago. A
        // higher number means a longer wait.
        db->wordProgressRows().upsert(WordProgressRow{ann, QStringLiteral("w%1").arg(i), en, 1,
                                                      clock.now, clock.now.addSecs(-100 * (i + 1)),
                                                      0});
    }
    // This row has been due longest of all and would head the list. The expected twelve are all
    // real words, so an unknown id is dropped without using up a place.
    db->wordProgressRows().upsert(
        WordProgressRow{ann, "ghost", en, 1, clock.now, clock.now.addSecs(-999999), 0});
    await(srs->load());
    QStringList expected;
    // From w19 down to w8 makes 19 - 8 + 1 = 12 words, longest overdue first; w7 to w0 are due as
    // well but fall past the limit.
    for (int i = 19; i >= 8; --i)
        expected.append(QStringLiteral("w%1").arg(i));
    EXPECT_EQ(test::idsOf(curriculum->wordsToReview(ann, en)), expected);
}

TEST_F(CurriculumTest, ProgressFiguresCountOnlyRememberedWordsAsLearned)
{
    givenBox(ann, 0, 3, 4, true); // remembered
    givenBox(ann, 3, 2, 1);
    givenBox(ann, 5, 1, 4); // at the top, its review still to pass
    // The word w6 is in box 4 and mastered, but its review is 22 days overdue. It is left out of
    // the 3 learned words, which are w0 to w2, and appears under box 3 together with w5.
    db->wordProgressRows().upsert(
        WordProgressRow{ann, "w6", en, 4, clock.now, clock.now.addSecs(-22 * 86400), 0, true});
    await(srs->load());
    EXPECT_EQ(curriculum->learnedTotal(ann, en), 3);
    EXPECT_EQ(curriculum->toReviewTotal(ann, en), 1);
    // Box-4 words not remembered are shown as consolidated.
    EXPECT_EQ(curriculum->boxCounts(ann, en),
              (QMap<int, int>{{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 3}}));
    EXPECT_EQ(curriculum->weekWords(ann).size(), 10);
    EXPECT_EQ(curriculum->weekWords(ann).first(), "w0");
    EXPECT_EQ(curriculum->missionsOf(*curriculum->currentWeek(ann)).size(), 2);
}

} // namespace
