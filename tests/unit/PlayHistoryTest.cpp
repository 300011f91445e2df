// The play history: each child's day as play goes on, the weeks and days the progress page
// draws from it, and the file upgraded from the schema before it.
#include "history/PlayHistory.h"
#include "ServiceTestSupport.h"
#include "family/FamilyNotifier.h"
#include "history/HistoryCharts.h"
#include "providers/Registry.h"
#include "support/Profiles.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// A record of Ada's with only the columns that the figures below depend on; the other boxes keep
// their defaults. The weekly total of such a row is box3 plus box4, so 2 and 1 count as 3 words.
DayRecordRow row(const QString& day, const QString& lang, int box3, int box4, int seconds = 0)
{
    DayRecordRow r;
    r.profileId = QStringLiteral("ada");
    r.day = day;
    r.lang = lang;
    r.box3 = box3;
    r.box4 = box4;
    r.secondsPlayed = seconds;
    return r;
}

// 2024-03-04 is a Monday.
const QDate kToday(2024, 3, 6);

QList<int> totals(const QList<history::WeekPoint>& weeks)
{
    QList<int> out;
    for (const auto& week : weeks)
        out.append(week.total());
    return out;
}

} // namespace

// The labels under a picture: the newest always written, none outside the picture nor touching
// another, also where the end ones are pushed inside (a report's narrow column: "28 Dec 4 Jan").
TEST(PlayHistoryPictures, AxisLabelsStayInsideAndApart)
{
    const struct {
        const char* name;
        // Oldest first: the last width belongs to the newest label.
        QList<double> widths;
        double plotWidth;
        bool centred;
        double gap = 8;
    } cases[] = {
        {"twelve weeks, roomy", QList<double>(12, 40), 860, false},
        {"twelve weeks, narrow", QList<double>(12, 38), 410, false},
        {"twelve weeks, wide newest", {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 44, 70}, 420, false},
        {"fourteen days", QList<double>(14, 14), 400, true},
        {"fourteen days, tight", QList<double>(14, 30), 200, true},
        {"one day", {30}, 300, true},
        {"wider than the picture", {50, 500}, 300, false},
        // The report's labels, drawn at 300 dpi: "19 Oct" and "26 Oct" must not run together.
        {"twelve weeks on paper", QList<double>(12, 150), 2100, false, 40},
    };
    const double plotLeft = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Labels may run 4 beyond the right edge of the plot, but not beyond its left edge.
        const double right = plotLeft + c.plotWidth + 4;
        const auto placed =
            charts::placeLabels(c.widths, plotLeft, c.plotWidth, right, c.centred, c.gap);
        ASSERT_FALSE(placed.isEmpty());
        // The result comes newest first, and index points back into widths. Labels without room
        // are left out: twelve of 38 with gaps of 8 need 544, and the narrow case has 414.
        EXPECT_EQ(placed.first().index, c.widths.size() - 1);
        for (int i = 0; i < placed.size(); ++i) {
            EXPECT_GE(placed[i].left, plotLeft);
            // A label wider than the whole room cannot keep both edges, so it is held to the left
            // one alone: 500 wide in a room of 304 starts at 30 or later and runs out on the
            // right.
            if (placed[i].width <= right - plotLeft)
                EXPECT_LE(placed[i].left + placed[i].width, right);
            if (i > 0) { // drawn right to left
                EXPECT_LT(placed[i].index, placed[i - 1].index);
                EXPECT_LE(placed[i].left + placed[i].width + c.gap, placed[i - 1].left);
            }
        }
    }
    EXPECT_TRUE(charts::placeLabels({}, 0, 100, 100, false).isEmpty());
    // The room between labels grows with their font.
    QFont screen;
    screen.setPixelSize(12);
    QFont paper;
    paper.setPixelSize(37);
    // The paper font is about three times the screen font (37 pixels against 12), so its gap has
    // to be more than double; a fixed gap would fail here.
    EXPECT_GT(charts::labelGap(paper), 2 * charts::labelGap(screen));
}

TEST(PlayHistoryPictures, TheLimitsLabelStandsBesideTheBarsThatReachTheLine)
{
    // Five slots of 20 from 0; the label is 30 wide and its bottom at 50: a bar whose top is
    // above 50 reaches into it.
    const struct {
        const char* name;
        QList<double> tops;
        double left;
    } cases[] = {
        {"no bar reaches the line", {90, 90, 90, 90, 90}, 70},
        {"the newest bar reaches it", {90, 90, 90, 90, 10}, 50},
        {"the two newest reach it", {90, 90, 90, 10, 10}, 30},
        {"every bar reaches it", {10, 10, 10, 10, 10}, 70},
        {"only the oldest is free", {90, 10, 10, 10, 10}, 70},
    };
    // The slots end at 100, so the label rests at 100 - 30 = 70. A smaller top is a higher bar.
    // When the newest bar (slot 80 to 100) reaches the label, the label moves to end at 80, so
    // left is 50; with the two newest it ends at 60 and left is 30. When the free slots are
    // narrower than the label, as with the single slot of 20 in the last case, it goes back to 70.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(charts::limitLabelLeft(c.tops, 0, 20, 30, 50), c.left) << c.name;
}

TEST(PlayHistoryFigures, WeeksCarryTheLastRecordOfTheirLanguage)
{
    struct Case {
        const char* name;
        QList<DayRecordRow> rows;
        QList<int> lastFour; // the four weeks up to today's
    };
    const QList<Case> cases{
        {"no history", {}, {0, 0, 0, 0}},
        {"one day this week", {row("2024-03-05", "en", 2, 1)}, {0, 0, 0, 3}},
        {"the last record of a week counts",
         {row("2024-02-26", "en", 1, 0), row("2024-03-01", "en", 2, 2),
          row("2024-03-03", "en", 3, 2)},
         {0, 0, 5, 5}},
        {"a gap of weeks carries the figure",
         {row("2024-02-06", "en", 4, 0), row("2024-03-06", "en", 4, 4)},
         {4, 4, 4, 8}},
        {"another language is not counted",
         {row("2024-02-20", "en", 5, 5), row("2024-02-27", "es-ES", 1, 0),
          row("2024-03-05", "en", 6, 5)},
         {0, 10, 10, 11}},
        {"a day that is not a date is left out", {row("yesterday", "en", 9, 9)}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Twelve weeks starting on Mondays, the last one holding today. Sunday 3 March therefore
        // belongs to the week of 26 February, whose last record gives 3 + 2 = 5. A week without a
        // record in the language repeats the figure before it, and weeks ahead of the first record
        // are 0.
        const auto weeks = history::weeklyWords(c.rows, QStringLiteral("en"), kToday);
        ASSERT_EQ(weeks.size(), 12) << c.name;
        EXPECT_EQ(weeks.last().weekStart, QDate(2024, 3, 4)) << c.name;
        EXPECT_EQ(weeks.first().weekStart, QDate(2023, 12, 18)) << c.name;
        // Index 8 is the week of 12 February, the first of the last four.
        EXPECT_EQ(totals(weeks).mid(8), c.lastFour) << c.name;
    }
}

TEST(PlayHistoryFigures, DaysCountWholeMinutesAndZeroWithoutPlay)
{
    const QList<DayRecordRow> rows{row("2024-03-06", "en", 0, 0, 125),
                                   row("2024-03-04", "es-ES", 0, 0, 600),
                                   row("2024-02-01", "en", 0, 0, 6000)};
    // Fourteen days ending today, so index 0 is 22 February and index 11 is 4 March. Seconds are
    // cut to whole minutes, 125 giving 2, and the languages are counted together: the 600 seconds
    // in Spanish appear as 10. The record of 1 February is too old to appear.
    const auto days = history::dailyMinutes(rows, kToday);
    ASSERT_EQ(days.size(), 14);
    EXPECT_EQ(days.first().day, QDate(2024, 2, 22));
    EXPECT_EQ(days.last(), (history::DayPoint{kToday, 2}));
    EXPECT_EQ(days.at(11), (history::DayPoint{QDate(2024, 3, 4), 10}));
    EXPECT_EQ(days.at(12).minutes, 0);
}

namespace {

// The folders, preferences and clocks live here and outlast a registry, so dropping one registry
// and asking for the next acts as a restart of the app on the same data.
struct Home {
    test::TempFolder documents;
    test::TempFolder prefs;
    test::TestContent content;
    test::ManualClock clock;
    qint64 steady = 0;
    std::shared_ptr<Preferences> preferences = test::temporaryPreferences(prefs);

    std::unique_ptr<Registry> registry()
    {
        RegistryOverrides overrides;
        overrides.sharedPreferences = preferences;
        overrides.documentsFolder = [path = documents.path()] { return path; };
        overrides.clock = clock.fn();
        // Reads steady through this, so a Home must stay in place and outlive each registry it has
        // made.
        overrides.steadyClock = [this] { return steady; };
        overrides.assets = content.reader();
        return std::make_unique<Registry>(overrides);
    }
    void play(int seconds)
    {
        // Both clocks move together: the steady one, in milliseconds, gives the time played and
        // the calendar one gives the day. Moving the calendar alone, as advanceDays does, adds no
        // play time. The cast comes before the multiplication so that long stretches do not
        // overflow an int.
        steady += qint64(seconds) * 1000;
        clock.advanceSecs(seconds);
    }
};

class PlayRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry = home.registry();
        await(registry->loadPersistentServices());
        registry->familyNotifier().upsert(test::child("ada", "Ada"));
        registry->familyNotifier().upsert(test::child("ugo", "Ugo"));
        registry->familyNotifier().selectChild("ada");
        // Started after Ada is selected, and nothing is played before this, so the seconds in the
        // tests run from here.
        registry->playRecorder().start();
    }
    QList<DayRecordRow> rowsOf(const QString& id) { return registry->playHistory().rows(id); }

    // Declared before registry and so destroyed after it: the registry's clock still reads home
    // while it closes.
    Home home;
    std::unique_ptr<Registry> registry;
};

} // namespace

TEST_F(PlayRecorderTest, AGameWonAndTheSessionsEndAreInTheDaysRow)
{
    home.play(90);
    await(registry->rewardService().grantStars("ada", 3, {}));
    await(registry->srsService().recordAnswer("ada", "cat", "en-GB", true));
    registry->playRecorder().noteAdventure("ada");
    // No flush comes first, so the 90 seconds and the adventure have to be written while the
    // registry is being destroyed.
    registry.reset(); // the app closes

    registry = home.registry();
    const auto rows = rowsOf("ada");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].day, "2024-03-04");
    EXPECT_EQ(rows[0].lang, "en-GB");
    EXPECT_EQ(rows[0].stars, 3);
    EXPECT_EQ(rows[0].secondsPlayed, 90);
    EXPECT_EQ(rows[0].adventures, 1);
    // One word was answered, so the boxes add up to 1 whichever box it is in.
    EXPECT_EQ(rows[0].box0 + rows[0].box1 + rows[0].box2 + rows[0].box3 + rows[0].box4, 1);
}

TEST_F(PlayRecorderTest, DaysFollowTheClockAndEachChildKeepsTheirOwn)
{
    for (int day = 0; day < 3; ++day) {
        if (day > 0)
            home.clock.advanceDays(1);
        home.play(120);
        registry->playRecorder().flush();
        home.play(60);
        // Each flush adds only the time since the one before: 120 and then 60 give 180 in a single
        // row, not a second row for the day.
        registry->playRecorder().flush(); // the same day: added up
    }
    registry->familyNotifier().selectChild("ugo"); // Ada's day is written, Ugo's starts
    home.play(30);
    registry->playRecorder().flush();

    const auto ada = rowsOf("ada");
    ASSERT_EQ(ada.size(), 3);
    EXPECT_EQ(ada[0].day, "2024-03-04");
    EXPECT_EQ(ada[2].day, "2024-03-06");
    for (const auto& day : ada)
        EXPECT_EQ(day.secondsPlayed, 180) << day.day.toStdString();
    ASSERT_EQ(rowsOf("ugo").size(), 1);
    EXPECT_EQ(rowsOf("ugo")[0].secondsPlayed, 30);
}

TEST_F(PlayRecorderTest, ARemovedChildIsNotWrittenBackWhenTheirPlayIsCounted)
{
    home.play(90);
    registry->playRecorder().noteAdventure("ada");
    // Ada's 90 seconds and her adventure are still unwritten at this point. They must be dropped:
    // writing them during the switch to Ugo or at closing would bring her rows back, and Ugo must
    // not inherit them.
    await(registry->removeProfile("ada")); // the active child: Ugo takes over
    home.play(30);
    registry.reset();

    registry = home.registry();
    EXPECT_TRUE(rowsOf("ada").isEmpty());
    ASSERT_EQ(rowsOf("ugo").size(), 1);
    EXPECT_EQ(rowsOf("ugo")[0].secondsPlayed, 30);
    EXPECT_EQ(rowsOf("ugo")[0].adventures, 0);
}

TEST_F(PlayRecorderTest, ASleepingComputerAndTimesUpAreNotPlay)
{
    home.play(3 * 3600); // the lid closed for three hours
    registry->playRecorder().flush();
    // One stretch between two counts is cut to the longest allowed, so the three hours of 10800
    // seconds add no more than that limit.
    EXPECT_EQ(rowsOf("ada").at(0).secondsPlayed, PlayRecorder::longestStretchMs / 1000);
}

TEST_F(PlayRecorderTest, ARefusedWriteKeepsItsTimeForTheNext)
{
    const QString file = home.documents.file(QString::fromLatin1(AppDatabase::fileName));
    home.play(100);
    {
        // The table gone for a moment: every write to it fails at once.
        auto raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        // A second connection to the file that the registry has open, under a name of its own. The
        // inner block ends the query and the connection object before removeDatabase, which Qt
        // requires to be called when neither is in use.
        raw.setDatabaseName(file);
        ASSERT_TRUE(raw.open());
        QSqlQuery edit(raw);
        ASSERT_TRUE(edit.exec(QStringLiteral("DROP TABLE day_record_rows")));
        registry->playRecorder().flush(); // logged, nothing written
        // Recreated from the same definition the app uses, so the next flush finds the table it
        // expects, now empty.
        ASSERT_TRUE(edit.exec(DayRecordRow::table().createStatement()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    home.play(20);
    registry->playRecorder().flush();
    // The refused 100 seconds stayed with the recorder and went in with the next 20. A recorder
    // that forgot them at the failed write would leave 20 here.
    EXPECT_EQ(rowsOf("ada").at(0).secondsPlayed, 120);
}
