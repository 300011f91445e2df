// The progress page's view model on a real registry, without a window: the bars' fractions and
// titles as tables, a child who never played, the figures after answers, the words to review
// (their titles, heard again in the target language), and the figures following the target
// language and the active child.
#include "features/parents/ProgressController.h"
#include "features/parents/ProgressHistory.h"
#include "l10n/Localization.h"
#include "learning/CurriculumService.h"
#include "preferences/Preferences.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

const QString kAda = test::ada().id;

// Fixture with one child, Ada, whose figures the page shows without her being selected. Words are
// given through the real review service with a movable clock, and the static helpers turn the
// controller's QVariant rows into plain lists that can be compared whole.
class ProgressControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        // The base makes the registry that the next line uses, so it goes first.
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::ada());
    }

    // The child's word moves up `correct` boxes (0: only seen, so it is in box 0 and due).
    void givenWord(const QString& itemId, int correct, const QString& lang = "en-GB",
                   const QString& childId = kAda)
    {
        // Makes the word known to the child in box 0. With `correct` at 0 nothing else happens and
        // the word is due at once.
        await(registry->srsService().recordExposure(childId, itemId, lang));
        // Each answer when the word is due again (a word climbs only then), the clock put back
        // after.
        const QDateTime start = clock.now;
        // The number of answers decides the state: 1 gives box 1, 2 box 2, 3 box 3. A fourth
        // reaches box 4, but the word is learned only with a fifth, which passes the review there.
        for (int i = 0; i < correct; ++i) {
            await(registry->srsService().recordAnswer(childId, itemId, lang, true));
            // Jumps to the moment this answer made the word due, so the next one counts as a
            // climb.
            clock.now = registry->srsService().progressOf(childId, itemId, lang).nextDue;
        }
        // Back to the start, so words given one after another share the same "now" and the climbed
        // ones have their next review in the future.
        clock.now = start;
    }
    // The controller reads the words again when the page becomes shown. Hiding it first makes the
    // second call a real change even if the page was already shown.
    void showAgain(ProgressController& progress)
    {
        progress.setShown(false);
        progress.setShown(true);
    }
    // The counts in the order of the rows, box 0 first. A missing row shortens the list, so
    // comparing with five numbers also checks how many rows there are.
    static QList<int> counts(const ProgressController& progress)
    {
        QList<int> counts;
        for (const QVariant& row : progress.states())
            counts.append(row.toMap().value("count").toInt());
        return counts;
    }
    static QList<double> fractions(const ProgressController& progress)
    {
        QList<double> fractions;
        for (const QVariant& row : progress.states())
            fractions.append(row.toMap().value("fraction").toDouble());
        return fractions;
    }
    // Each review row as "itemId title/subtitle".
    static QStringList reviews(const ProgressController& progress)
    {
        // Keeps the controller's order, so the tests check the order of the reviews as well as
        // their text.
        QStringList rows;
        for (const QVariant& review : progress.reviews()) {
            const QVariantMap r = review.toMap();
            rows.append(r.value("itemId").toString() + ' ' + r.value("title").toString() + '/' +
                        r.value("subtitle").toString());
        }
        return rows;
    }
};

// Content without curriculum weeks.
class ProgressWithoutWeeksTest : public ProgressControllerTest {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which starts the registry on this content.
        content.write("curriculum/cycleA.json", Json::parse(R"({"weeks": []})"));
        ProgressControllerTest::SetUp();
    }
};

} // namespace

TEST(ProgressRules, EachBarIsItsCountOverTheLargest)
{
    // In the first row the largest count is 6, so 3 gives 3/6 = 0.5 and 1 gives 1/6. When all
    // counts are 0 there is nothing to divide by and the bars stay at 0.
    const struct {
        QMap<int, int> byBox;
        progress::StateCounts counts;
        std::array<double, 5> fractions;
    } cases[] = {
        {{{0, 3}, {1, 0}, {2, 6}, {3, 0}, {4, 1}}, {3, 0, 6, 0, 1}, {0.5, 0, 1, 0, 1.0 / 6}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {{}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        // Missing states count 0; keys outside 0 to 4 are no state.
        {{{4, 2}, {7, 9}, {-1, 5}}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 1}},
        {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {{{1, 4}, {3, 1}}, {0, 4, 0, 1, 0}, {0, 1, 0, 0.25, 0}},
    };
    for (const auto& c : cases) {
        const progress::StateCounts counts = progress::stateCounts(c.byBox);
        EXPECT_EQ(counts, c.counts);
        // Fed with the counts just computed, not the expected ones, so the two steps are tested as
        // the chain the page uses.
        const auto fractions = progress::barFractions(counts);
        for (int state = 0; state < 5; ++state)
            EXPECT_DOUBLE_EQ(fractions[state], c.fractions[state]) << "state " << state;
    }
}

// The exact code wins, then the bare language: "en-US" finds "sunny", while "en-GB" has no entry
// and falls back to "en". A sister region is not borrowed, so "pt-PT" does not take the "pt-BR"
// word, and neither is the Italian one: the id is shown.
TEST(ProgressRules, AReviewTitleIsTheWordInTheTargetLanguageElseTheId)
{
    const Item sun = test::item("sun_1", {{"it", "sole"}, {"en", "sun"}, {"en-US", "sunny"}});
    const Item moon = test::item("moon_1", {{"it", "luna"}, {"pt-BR", "lua"}});
    const struct {
        const Item& item;
        const char* code;
        const char* title;
    } cases[] = {
        {sun, "en-US", "sunny"},  {sun, "en-GB", "sun"},     {sun, "es-ES", "sun_1"},
        {moon, "pt-BR", "lua"},   {moon, "pt-PT", "moon_1"}, {moon, "es-419", "moon_1"},
        {sun, "es-419", "sun_1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progress::reviewTitle(c.item, c.code), c.title)
            << c.item.id.toStdString() << " " << c.code;
}

TEST_F(ProgressControllerTest, AChildWhoNeverPlayedSeesZeroAndTheHints)
{
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    EXPECT_EQ(progress.learned(), 0);
    // Only the start is compared, because the rest is a count in the interface's language, which
    // this test does not choose.
    EXPECT_TRUE(progress.heading().startsWith(QStringLiteral("English · ")));
    EXPECT_FALSE(progress.hasWords());
    EXPECT_EQ(counts(progress), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(fractions(progress), (QList<double>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(progress.reviews().isEmpty());
    // The curriculum starts every child in its first week.
    EXPECT_EQ(progress.weekLine(), "Week 1: Farm"); // named as the adventure names it

    // The rows come in box order, so the labels and colours must stand in the same order as the
    // counts. The colours are compared with their alpha, FF for opaque.
    QStringList labels;
    QList<QRgb> colours;
    for (const QVariant& row : progress.states()) {
        labels.append(row.toMap().value("label").toString());
        colours.append(row.toMap().value("colour").value<QColor>().rgba());
    }
    EXPECT_EQ(labels, (QStringList{"New", "Seen", "Recognised", "Consolidated", "Learned"}));
    EXPECT_EQ(colours, (QList<QRgb>{0xFF4FC3E6, 0xFFB39DDB, 0xFFFFD447, 0xFFFF9F43, 0xFF69B259}));
}

TEST_F(ProgressWithoutWeeksTest, NoWeekMeansNoWeekLine)
{
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    // With no weeks to name, the line is empty, not a title without a week.
    EXPECT_EQ(progress.weekLine(), "");
    EXPECT_FALSE(progress.hasWords());
}

TEST_F(ProgressControllerTest, AnswersShowInTheStatesWhenThePageIsShownAgain)
{
    ProgressController progress;
    // Attached before the words are given, so the controller has already read a child without
    // words and its figures are out of date until the page is shown again.
    progress.attach(ScreenServices::of(*registry));
    // Three seen, six recognised, one learned (its review in box 4 passed): 3, 0, 6, 0, 1.
    for (const char* id : {"cow", "duck", "hen"})
        givenWord(id, 0);
    // Two correct answers bring a word to box 2, the third bar.
    for (const char* id : {"dog", "owl", "pig", "horse", "fish", "crab"})
        givenWord(id, 2);
    givenWord("whale", 5);
    // The week is moved as well, to check that showing the page again refreshes the week line
    // along with the words.
    await(registry->curriculumService().setWeek(kAda, "a-2"));
    EXPECT_FALSE(progress.hasWords()); // nothing says the words moved

    showAgain(progress);
    EXPECT_TRUE(progress.hasWords());
    EXPECT_EQ(counts(progress), (QList<int>{3, 0, 6, 0, 1}));
    const QList<double> shown = fractions(progress);
    // An assertion, because the next lines index into the list.
    ASSERT_EQ(shown.size(), 5);
    // Six recognised words are the largest count, so the bars are 3/6, 6/6 and 1/6.
    EXPECT_DOUBLE_EQ(shown[0], 0.5);
    EXPECT_DOUBLE_EQ(shown[2], 1.0);
    EXPECT_DOUBLE_EQ(shown[4], 1.0 / 6);
    EXPECT_EQ(progress.learned(), 1);
    EXPECT_EQ(progress.weekLine(), "Week 2: Sea");
    // Only the words seen and not yet answered are due now.
    EXPECT_EQ(reviews(progress),
              (QStringList{"cow cow/mucca", "duck duck/anatra", "hen hen/gallina"}));

    // Four days on (three after their second answer), the recognised words are due as well.
    clock.advanceDays(4);
    showAgain(progress);
    // The three seen and the six recognised words; the learned whale is not due yet.
    EXPECT_EQ(progress.reviews().size(), 9);
}

TEST_F(ProgressControllerTest, ReviewRowsCarryTheirPictureAndTitleFallsBackToTheId)
{
    // Set before the controller is attached, so its first reading is already in Spanish.
    registry->settingsNotifier().setTargetLanguage(TargetLanguage::esEs);
    // "photo" has no Spanish word (nor an English one); "dog" is "perro".
    givenWord("dog", 0, "es-ES");
    // A second apart, the two words fall due at different moments, which fixes their order in the
    // list.
    clock.advanceSecs(1);
    givenWord("photo", 0, "es-ES");
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    EXPECT_EQ(reviews(progress), (QStringList{"dog perro/cane", "photo photo/foto"}));
    // The second row is the photo, since the dog was seen first.
    const QVariantMap photo = progress.reviews().at(1).toMap().value("item").toMap();
    EXPECT_EQ(photo.value("image"), "custom:42");
    EXPECT_EQ(photo.value("emoji").toString(), QString::fromUtf8("📷"));
    EXPECT_TRUE(progress.heading().startsWith(QString::fromUtf8("Spanish · ")));
}

// Words of the child's home-made themes played in the language games come back for review with
// their photo; another child's photo does not.
TEST_F(ProgressControllerTest, HomeMadeWordsAreReviewedTooButOnlyTheChildsOwn)
{
    CustomThemeService& custom = registry->customThemeService();
    // Makes a theme with one photo for the given child and returns the item's id. The two words
    // differ by "-en", so a title and a subtitle that were swapped would be noticed.
    const auto photoOf = [&](const QString& childId, const QString& word) {
        const QString theme = await(custom.createTheme(childId, "🏠", "Casa"));
        // The result is dereferenced without a check, so the photo must have been accepted.
        const QString item = *await(custom.addPhoto(theme, test::smallPhoto(Qt::red)));
        await(custom.setItemWord(item, "it", word));
        await(custom.setItemWord(item, "en-GB", word + "-en"));
        return item;
    };
    const QString mine = photoOf(kAda, "nonna");
    // The theme belongs to another child, yet the word is recorded below as seen by Ada. What
    // keeps it off the list is therefore whose theme it is, not a lack of progress.
    const QString theirs = photoOf("someone-else", "zio");
    givenWord(mine, 0);
    clock.advanceSecs(1);
    givenWord(theirs, 0);
    clock.advanceSecs(1);
    givenWord("dog", 0);

    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    // Three words are due but two are listed, the earliest seen first.
    EXPECT_EQ(reviews(progress), (QStringList{mine + " nonna-en/nonna", "dog dog/cane"}));
    EXPECT_TRUE(progress.reviews()
                    .first()
                    .toMap()
                    .value("item")
                    .toMap()
                    .value("image")
                    .toString()
                    .startsWith("custom:"));
}

TEST_F(ProgressControllerTest, ListenSaysTheWordInTheTargetLanguage)
{
    givenWord("cow", 0);
    // Makes the cow due before the dog, so row 1 is the dog.
    clock.advanceSecs(1);
    givenWord("dog", 0);
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    ASSERT_EQ(progress.reviews().size(), 2);

    progress.listen(1);
    // Speaking happens after listen() has returned, so the test has to let the event loop run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tts->spoken.isEmpty(); }));
    EXPECT_EQ(tts->spoken, (QStringList{"dog"}));
    EXPECT_TRUE(tts->calls.contains("language en-GB")) << tts->calls.join(", ").toStdString();

    // Out of range: nothing is said.
    progress.listen(2);
    // 2 is the first index past the two rows.
    progress.listen(-1);
    // Gives a word started by mistake the time to reach the voice; checked at once, the list would
    // look right in any case.
    QTest::qWait(50);
    EXPECT_EQ(tts->spoken, (QStringList{"dog"}));
}

TEST_F(ProgressControllerTest, FiguresFollowTheTargetLanguageAndTheActiveChild)
{
    givenWord("cow", 5);
    givenWord("dog", 0);
    // One answer puts the cat in box 1 and its next review later, so in Spanish it is counted but
    // not due.
    givenWord("cat", 1, "es-ES");
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    EXPECT_EQ(progress.learned(), 1);
    // Only the English words: the dog in box 0 and the learned cow. The cat belongs to Spanish.
    EXPECT_EQ(counts(progress), (QList<int>{1, 0, 0, 0, 1}));
    EXPECT_EQ(reviews(progress), (QStringList{"dog dog/cane"}));

    // The figures must change by themselves here: the page is not shown again, unlike after
    // answers.
    registry->settingsNotifier().setTargetLanguage(TargetLanguage::esEs);
    EXPECT_EQ(progress.learned(), 0);
    EXPECT_EQ(counts(progress), (QList<int>{0, 1, 0, 0, 0}));
    EXPECT_TRUE(progress.reviews().isEmpty());
    EXPECT_TRUE(progress.heading().startsWith(QString::fromUtf8("Spanish · ")));

    // Another child has words of their own; with no child at all, "anonimo" has none.
    registry->familyNotifier().upsert(test::child("2002", "Bo"));
    // Selecting another child refreshes the figures too, with no call on the controller.
    registry->familyNotifier().selectChild("2002");
    EXPECT_FALSE(progress.hasWords());
    // Recorded for the profile used when there is no child, while Bo is still selected, so it must
    // not appear before both children are removed.
    givenWord("pig", 0, "es-ES", kAnonymousProfileId);
    registry->familyNotifier().remove("2002");
    registry->familyNotifier().remove(kAda);
    // Makes sure the fallback really happened before the figures are read as those of the profile
    // without a child.
    ASSERT_EQ(registry->activeProfileId(), kAnonymousProfileId);
    // The language is still Spanish, hence "cerdo" as the title.
    EXPECT_EQ(reviews(progress), (QStringList{"pig cerdo/maiale"}));
}

TEST_F(ProgressControllerTest, LearnedCountsOnlyWordsRememberedAndSaysWhatIsDueForReview)
{
    givenWord("cow", 4); // at the top, its review not yet passed
    givenWord("dog", 5); // passed it
    givenWord("pig", 5);
    Localization english;
    english.install(*QCoreApplication::instance(), QStringLiteral("en"));
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    EXPECT_EQ(progress.learned(), 2);
    // The cow has reached box 4 without passing its review there, so it is counted one state
    // lower, as consolidated, and the last bar agrees with the learned figure.
    EXPECT_EQ(counts(progress), (QList<int>{0, 0, 0, 1, 2}));
    EXPECT_EQ(progress.heading(), "English · 2 words learned");

    // Long unasked, the remembered words are to be reviewed again, not counted as learned.
    clock.advanceDays(100);
    showAgain(progress);
    EXPECT_EQ(progress.learned(), 0);
    // "2 to review" is the two words once learned. The cow, never learned, is not part of that
    // number.
    EXPECT_EQ(progress.heading(), "English · 0 words learned, 2 to review");
}

TEST_F(ProgressControllerTest, AfterTheLastWeekThePageSaysTheChildIsReviewing)
{
    const auto weeks = registry->loadedContent().weeks();
    // Without weeks the line would be empty for another reason and the test would prove nothing.
    ASSERT_FALSE(weeks.isEmpty());
    // One finished lap through the weeks, written straight into the preferences before the
    // controller reads them.
    registry->sharedPreferences().setInt(CurriculumService::lapsKey(kAda), 1);
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    EXPECT_EQ(progress.weekLine(), "All weeks done: now reviewing");
}

TEST_F(ProgressControllerTest, TheHeadingCountsWordsInTheInterfacesPluralForms)
{
    const struct {
        const char* language;
        int learned;
        QString heading;
    } cases[] = {
        {"en", 0, QStringLiteral("English · 0 words learned")},
        {"en", 1, QStringLiteral("English · 1 word learned")},
        {"en", 2, QStringLiteral("English · 2 words learned")},
        {"it", 0, QStringLiteral("Inglese · 0 parole imparate")},
        {"it", 1, QStringLiteral("Inglese · 1 parola imparata")},
        {"it", 2, QStringLiteral("Inglese · 2 parole imparate")},
    };
    // Gives each row a child of its own, 3001 and up, so words learned in one row do not count in
    // the next.
    int children = 0;
    for (const auto& c : cases) {
        Localization localization;
        // Installed before the controller is made, so the heading is built in this row's language.
        localization.install(*QCoreApplication::instance(), c.language);
        const QString child = QString::number(3000 + ++children);
        registry->familyNotifier().upsert(test::child(child));
        registry->familyNotifier().selectChild(child);
        // Takes the first `learned` names of a list of two, so a row asking for more needs a
        // longer list. Five answers make a word learned.
        for (int i = 0; i < c.learned; ++i)
            givenWord(QStringList{"cow", "dog"}.at(i), 5, "en-GB", child);
        ProgressController progress;
        progress.attach(ScreenServices::of(*registry));
        EXPECT_EQ(progress.heading().toStdString(), c.heading.toStdString())
            << c.language << " " << c.learned;
    }
}

namespace {

// A stored day of Ada's in one language. The time is kept in seconds, so 28 minutes become 1680;
// fields not set here keep their defaults.
DayRecordRow day(const char* date, const char* lang, int box3, int box4, int minutes = 0)
{
    DayRecordRow row;
    row.profileId = kAda;
    row.day = QString::fromLatin1(date);
    row.lang = QString::fromLatin1(lang);
    row.box3 = box3;
    row.box4 = box4;
    row.secondsPlayed = minutes * 60;
    return row;
}

// Runs a program of poppler-utils; its standard output.
QString run(const QString& program, const QStringList& arguments)
{
    // A program that does not start, takes longer than a minute or ends with an error gives a text
    // that names it, so the failure shows up in the message of the check that uses the output.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// -1 when pdfinfo fails or prints no page line, which can equal no real number of pages.
int pageCount(const QString& pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

TEST(ProgressHistoryRules, TheReadingsStateTheNumbers)
{
    Localization english;
    english.install(*QCoreApplication::instance(), QStringLiteral("en"));
    // Wednesday 6 March 2024; the day's live figures stand in for its row.
    const struct {
        const char* name;
        // Words count in today's language only, time in all of them: after the language switch the
        // Spanish day adds no words, but its 10 minutes count. A week without rows carries on the
        // last known figure, so the 6 words of 20 February still stand for last week.
        QList<DayRecordRow> rows;
        // Replaces the word counts of the same day's row but not its time: in "one day" 2 + 1 = 3
        // words come from here and the 28 minutes from the row.
        DayRecordRow today;
        std::optional<int> limit;
        // With no history at all there is no comparison. Otherwise the words of boxes 3 and 4 are
        // added up and set against last week's: 4 + 5 = 9 against 5 + 5 = 10 is "1 fewer".
        const char* words;
        // The average divides by all 14 days, played or not: 28 / 14 = 2, and 20 / 14 reads as 1.
        // The 14 days ending on 6 March begin on 22 February, so the 70 minutes of 20 February are
        // left out.
        const char* time;
    } cases[] = {
        {"no history",
         {},
         day("2024-03-06", "en-GB", 0, 0),
         std::nullopt,
         "0 words learned or consolidated this week",
         "0 minutes played today, 0 minutes a day on average over two weeks"},
        {"one day",
         {day("2024-03-06", "en-GB", 1, 0, 28)},
         day("2024-03-06", "en-GB", 2, 1),
         30,
         "3 words learned or consolidated this week, 3 more than last week",
         "28 minutes played today, 2 minutes a day on average over two weeks (limit: 30 minutes)"},
        {"a gap of days",
         {day("2024-02-20", "en-GB", 4, 2, 70), day("2024-03-05", "en-GB", 4, 2, 14)},
         day("2024-03-06", "en-GB", 4, 2),
         std::nullopt,
         "6 words learned or consolidated this week, as many as last week",
         "0 minutes played today, 1 minute a day on average over two weeks"},
        {"a language switch",
         {day("2024-02-27", "en-GB", 5, 5, 10), day("2024-03-04", "es-ES", 1, 0, 10)},
         day("2024-03-06", "en-GB", 4, 5),
         std::nullopt,
         "9 words learned or consolidated this week, 1 fewer than last week",
         "0 minutes played today, 1 minute a day on average over two weeks"},
    };
    for (const auto& c : cases) {
        const progress::HistoryView view = progress::historyView(c.rows, c.today, c.limit);
        EXPECT_EQ(view.wordsReading, c.words) << c.name;
        EXPECT_EQ(view.timeReading, c.time) << c.name;
        // The charts have a fixed length, 12 weeks and 14 days, even for a child without history.
        EXPECT_EQ(view.weeks.size(), 12) << c.name;
        EXPECT_EQ(view.days.size(), 14) << c.name;
        EXPECT_EQ(view.weekLabels.size(), 12) << c.name;
        // Weeks begin on Monday, so Wednesday 6 March falls in the week of 4 March.
        EXPECT_TRUE(view.wordsDescription.contains(QStringLiteral("week of 4 March: "))) << c.name;
    }
}

TEST_F(ProgressControllerTest, ThePicturesShowTheDaysAndTheReportPrintsThem)
{
    Localization english;
    english.install(*QCoreApplication::instance(), QStringLiteral("en"));
    // Set before the words are given, because their reviews are reckoned from this moment.
    clock.now = QDateTime(QDate(2024, 3, 6), QTime(18, 0));
    // One word learned, one consolidated and one merely seen: today's live figures are 1 and 1.
    givenWord("cat", 5);
    givenWord("dog", 3);
    givenWord("cow", 1);
    // The report names the grown-up of a mission, so the adult with the id used below must be in
    // the family.
    registry->familyNotifier().upsert(test::adult("mum", "Mamma"));
    registry->appDatabase().missionDoneRows().upsert(
        {kAda, "m1", "a-1", QStringLiteral("mum"), clock.now.addDays(-1)});
    auto rows = registry->appDatabase().dayRecordRows();
    // Last week's figure: 1 + 0 = 1 word, against today's 1 + 1 = 2, hence "1 more than last
    // week".
    rows.upsert(day("2024-02-26", "en-GB", 1, 0, 12));
    rows.upsert(day("2024-03-05", "en-GB", 1, 1, 25));
    await(registry->rewardService().grantStars(kAda, 7, {}));

    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    const QVariantMap words = progress.wordsChart();
    EXPECT_EQ(words.value("reading").toString(),
              "2 words learned or consolidated this week, 1 more than last week");
    const QVariantList series = words.value("series").toList();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0].toMap().value("name").toString(), "Learned");
    // The last value of a series is the current week. The first series is the learned words, the
    // second the consolidated ones.
    EXPECT_EQ(series[0].toMap().value("values").toList().last().toInt(), 1);
    EXPECT_EQ(series[1].toMap().value("values").toList().last().toInt(), 1);
    const QVariantMap time = progress.timeChart();
    const QVariantList minutes = time.value("series").toList()[0].toMap().value("values").toList();
    ASSERT_EQ(minutes.size(), 14);
    // Index 13 is today, 6 March, so 12 is 5 March with its 25 minutes.
    EXPECT_EQ(minutes.at(12).toInt(), 25);
    // No limit is set for the child, which the chart receives as 0.
    EXPECT_EQ(time.value("limit").toInt(), 0);

    const QString file = await(progress.makeReport());
    ASSERT_EQ(file, documents.file("Lunaroo-Ada-2024-03-06.pdf"));
    EXPECT_FALSE(progress.reportFailed());
    EXPECT_TRUE(progress.reportStatus().contains(file));
    // The "-" makes pdftotext write to standard output, where run() collects it.
    const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    for (const char* expected :
         {"Ada", "7 stars", "2 words learned or consolidated", "cat", "gatto", "dog", "cane",
          "Words learned", "Time played", "Page 1", "1 mission done", "Say hello · with Mamma",
          "Learning: English", "to 6 March 2024", "Lunaroo report, "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    // "mucca" is the cow's Italian word. With one answer it is in box 1, below the states the
    // report lists.
    EXPECT_FALSE(text.contains(QStringLiteral("mucca"))) << "a word only seen is not learned";
}

TEST_F(ProgressControllerTest, AReportThatCannotBeSavedSaysWhere)
{
    Localization english;
    english.install(*QCoreApplication::instance(), QStringLiteral("en"));
    // A folder where the file goes: refused even to root, who may write anywhere else.
    QDir().mkpath(documents.file("Lunaroo-Ada-2024-03-04.pdf.part"));
    // The clock is not moved in this test, so the date in the blocked name has to be the one the
    // fixture's clock starts at.
    ProgressController progress;
    progress.attach(ScreenServices::of(*registry));
    // An empty path is the sign of failure; the reason for the user is in the status.
    EXPECT_EQ(await(progress.makeReport()), QString());
    EXPECT_TRUE(progress.reportFailed());
    EXPECT_TRUE(progress.reportStatus().startsWith("The report could not be saved in"));
    // The busy flag has to fall after a failure as well, or the page would go on waiting.
    EXPECT_FALSE(progress.reportBusy());
}

TEST(ProgressReportPages, FourHundredWordsFillWholePagesWithNoRowCut)
{
    Localization english;
    english.install(*QCoreApplication::instance(), QStringLiteral("en"));
    test::TempFolder folder;
    ProgressReportData data;
    data.childName = QStringLiteral("Ada Lovelace");
    data.avatarEmoji = QStringLiteral("🦊");
    data.from = QDate(2024, 1, 1);
    data.to = QDate(2024, 3, 24);
    data.language = QStringLiteral("English");
    data.wordsReading = QStringLiteral("400 words");
    data.timeReading = QStringLiteral("10 minutes");
    // Twelve Mondays from 1 January: the last is 77 days on, 18 March, in the week that ends with
    // data.to.
    for (int i = 0; i < 12; ++i) {
        data.weeks.append({data.from.addDays(7 * i), i * 10, i * 20});
        data.weekLabels.append(QString::number(i));
    }
    for (int i = 0; i < 14; ++i) {
        // i - 13 runs from -13 to 0, so the days go from 11 to 24 March, oldest first.
        data.days.append({data.to.addDays(i - 13), i * 3});
        data.dayLabels.append(QString::number(i));
    }
    data.limitMinutes = 30;
    // The number links the two words of a cell: 7 gives "word007x" and "parola007y". Three fixed
    // digits let the search below read it back.
    for (int i = 0; i < 400; ++i)
        data.words.append({QStringLiteral("🐱"),
                           {},
                           {},
                           QStringLiteral("word%1x").arg(i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("parola%1y").arg(i, 3, 10, QLatin1Char('0'))});
    const QString file = folder.file(report::fileName(data.childName, data.to));
    // The space in the name becomes an underscore.
    EXPECT_TRUE(file.endsWith("Lunaroo-Ada_Lovelace-2024-03-24.pdf"));
    const int pages = report::write(data, file);
    // The number of pages the writer reports is checked against the finished file, since the loop
    // below relies on it.
    ASSERT_EQ(pageCount(file), pages);
    EXPECT_GT(pages, 5);

    // Every cell whole on one page: its word and its Italian word together, each once.
    QMap<QString, int> pageOfWord;
    QMap<QString, int> pageOfItalian;
    for (int page = 1; page <= pages; ++page) {
        // First and last page are the same, so the text is that of one page and a word found can
        // be tied to it.
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), file, QStringLiteral("-")});
        const QRegularExpression cell(QStringLiteral("(word|parola)(\\d{3})"));
        for (auto it = cell.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            // A reference to the map of the word's language, so the check and the insert below
            // serve both.
            auto& pagesOf = match.captured(1) == "word" ? pageOfWord : pageOfItalian;
            // A number already in the map was printed twice, on this page or an earlier one.
            EXPECT_FALSE(pagesOf.contains(match.captured(2))) << match.captured(0).toStdString();
            pagesOf.insert(match.captured(2), page);
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(page))) << page;
    }
    EXPECT_EQ(pageOfWord.size(), 400);
    // Equal maps mean that each number has its word and its Italian word on the same page; a cell
    // split over two pages would differ.
    EXPECT_EQ(pageOfWord, pageOfItalian);

    // Page 1 draws: a picture a person can look at.
    const QString png = folder.file(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), file, png});
    // pdftoppm adds the page number, padded to the width of the document's page count, so "-01"
    // fits a report of 10 to 99 pages.
    const QImage first(png + QStringLiteral("-01.png"));
    ASSERT_FALSE(first.isNull());
    // 210 mm / 25.4 × 60 = 496 pixels.
    EXPECT_EQ(first.width(), 496); // A4 at 60 dpi
    // Keeps the report for looking at when the variable names a path. QFile::copy does not
    // overwrite, so a file already there stays.
    if (qEnvironmentVariableIsSet("LUNAROO_REPORT_COPY"))
        QFile::copy(file, qEnvironmentVariable("LUNAROO_REPORT_COPY"));
}

TEST(ProgressReportFile, ASecondReportOfTheDayIsWrittenBesideTheFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QStringLiteral("Lunaroo-Mia-2024-03-24.pdf");
    // The steps depend on one another: the files of the earlier ones remain in the folder, and the
    // number added starts at 2.
    const struct {
        const char* expected;
    } steps[] = {{"Lunaroo-Mia-2024-03-24.pdf"},
                 {"Lunaroo-Mia-2024-03-24-2.pdf"},
                 {"Lunaroo-Mia-2024-03-24-3.pdf"}};
    for (const auto& step : steps) {
        const QString path = report::unusedPath(folder.path(), name);
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromUtf8(step.expected));
        QFile file(path);
        // Opening for writing creates the file and so takes the name; without it each step would
        // be offered the first name again.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}
