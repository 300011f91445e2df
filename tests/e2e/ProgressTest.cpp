// The progress page reached as a grown-up reaches it: the pairs game played first, then the
// parental gate from home, the parents page's progress link; the words just met show as new
// and to review, a word is heard again, a word learned meanwhile shows when the page is opened
// again, and another target language has figures of its own. The days played are drawn with
// their readings, and the report is printed from the page.
#include "AppFlow.h"
#include "MemoryTable.h"
#include "db/AppDatabase.h"
#include "learning/SrsService.h"
#include "support/Profiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace lunaroo;

namespace {

const QString kAda = test::ada().id;

} // namespace

class ProgressTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        givenAdaWithStars(0);
    }

    void wordsMetInAGameShowOnTheProgressPage()
    {
        QVERIFY(playFromHome(QStringLiteral("memory"), 4, QStringLiteral("memoryGamePage")));
        QVERIFY(harness->waitForItem(e2e::MemoryTable::card(3)));
        const QStringList dealt = table().dealt(4);
        QVERIFY(table().playAllPairs(dealt));
        QVERIFY(harness->waitForItem(QStringLiteral("memoryEndPanel")));
        QStringList met = dealt;
        met.removeDuplicates();
        QCOMPARE(met.size(), 2);
        QVERIFY(harness->waitFor([&] { return wordsOfAda() == 2; }));

        harness->registry().router().go(QStringLiteral("/"));
        QVERIFY(openProgressThroughTheGate());
        const auto week = harness->registry().curriculumService().currentWeek(kAda);
        QVERIFY(week);
        QCOMPARE(text("progressWeek"), QStringLiteral("Week 1: Animals"));
        QVERIFY(text("progressHeading").startsWith(QStringLiteral("English · 0 ")));

        // Both words are new, so the first bar is the full one and the others are empty.
        QVERIFY(!harness->find(QStringLiteral("statesHint")));
        QCOMPARE(counts(), (QList<int>{2, 0, 0, 0, 0}));
        QCOMPARE(fillWidth(0), barWidth(0));
        QCOMPARE(fillWidth(2), 0.0);

        // Both are due: each row has its English word and Italian word.
        QVERIFY(!harness->find(QStringLiteral("reviewHint")));
        QStringList titles;
        for (int i = 0; i < 2; ++i)
            titles.append(text(QStringLiteral("reviewRow_%1").arg(i), "title"));
        QVERIFY(!harness->find(QStringLiteral("reviewRow_2")));
        QStringList expected;
        for (const QString& id : met)
            expected.append(word(id, QStringLiteral("en")));
        titles.sort();
        expected.sort();
        QCOMPARE(titles, expected);

        tts().spoken.clear();
        QVERIFY(harness->click(QStringLiteral("listenButton_1")));
        QVERIFY(harness->waitFor([&] { return !tts().spoken.isEmpty(); }));
        QCOMPARE(tts().spoken, QStringList{text(QStringLiteral("reviewRow_1"), "title")});

        // Back to the parents page; one word learned meanwhile shows when the page opens again.
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents")));
        // Its review in the top box passed: remembered, due again in three weeks.
        const QDateTime now = harness->registry().now();
        harness->registry().appDatabase().wordProgressRows().upsert(WordProgressRow{
            kAda, met.first(), QStringLiteral("en-GB"), 4, now, now.addDays(21), 5, true});
        QCoro::waitFor(harness->registry().srsService().load());
        QVERIFY(harness->settle());
        QVERIFY(harness->click(QStringLiteral("progressLink")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents/progress")));
        QVERIFY(harness->settle());
        QVERIFY(harness->waitFor([&] { return counts() == QList<int>{1, 0, 0, 0, 1}; }));
        QVERIFY(text("progressHeading").startsWith(QStringLiteral("English · 1 ")));
        QCOMPARE(fillWidth(4), barWidth(4));
        QCOMPARE(text(QStringLiteral("reviewRow_0"), "title"), word(met.last(), "en"));
        QVERIFY(!harness->find(QStringLiteral("reviewRow_1")));

        // Spanish: nothing met yet in it.
        harness->registry().settingsNotifier().setTargetLanguage(TargetLanguage::esEs);
        QVERIFY(harness->waitForItem(QStringLiteral("statesHint")));
        QVERIFY(harness->find(QStringLiteral("reviewHint")));
        QVERIFY(!harness->find(QStringLiteral("stateRow_0")));
        QVERIFY(text("progressHeading").startsWith(QString::fromUtf8("Spanish · 0 ")));
        QVERIFY(harness->scrollToEnd(QStringLiteral("progressScroll")));
        QCOMPARE(text("progressPrivacy"),
                 QStringLiteral("All data stays on this device. No account, no ads, no tracking."));
    }

    void theDaysAreDrawnAndTheReportIsPrinted()
    {
        QVERIFY(harness->start());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        const QDate today = harness->registry().now().date();
        auto days = harness->registry().appDatabase().dayRecordRows();
        DayRecordRow before;
        before.profileId = kAda;
        before.day = today.addDays(-7).toString(Qt::ISODate);
        before.lang = QStringLiteral("en-GB");
        before.box4 = 2;
        before.secondsPlayed = 20 * 60;
        days.upsert(before);
        harness->registry().settingsNotifier().setSessionMinutes(30);

        QVERIFY(openProgressThroughTheGate());
        QVERIFY(harness->find(QStringLiteral("wordsChart")));
        QVERIFY(harness->find(QStringLiteral("timeChart")));
        // Nothing is in the top boxes now: two fewer than the week before.
        QCOMPARE(
            text(QStringLiteral("wordsChartReading")),
            QStringLiteral("0 words learned or consolidated this week, 2 fewer than last week"));
        QVERIFY(text(QStringLiteral("timeChartReading"))
                    .endsWith(QStringLiteral("(limit: 30 minutes)")));
        QCOMPARE(harness->property(QStringLiteral("timeChart"), "limit").toInt(), 30);
        QCOMPARE(harness->property(QStringLiteral("wordsChart"), "labels").toStringList().size(),
                 12);
        harness->screenshot(QStringLiteral("progress-history"));

        const QString report =
            QDir(harness->registry().documentsFolder())
                .filePath(QStringLiteral("Lunaroo-Ada-%1.pdf").arg(today.toString(Qt::ISODate)));
        QVERIFY(harness->click(QStringLiteral("printReportRow")));
        QVERIFY(harness->waitFor([&] { return QFile::exists(report); }, 20000));
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("printReportRow"), "subtitle").startsWith("Report saved");
        }));
    }

private:
    bool openProgressThroughTheGate()
    {
        return harness->waitForLocation(QStringLiteral("/")) && openParentsArea() &&
               harness->click(QStringLiteral("progressLink")) &&
               harness->waitForItem(QStringLiteral("progressPage")) && harness->settle();
    }

    QString text(const QString& objectName, const char* property = "text") const
    {
        return harness->property(objectName, property).toString();
    }
    QList<int> counts() const
    {
        QList<int> counts;
        for (int i = 0; i < 5; ++i)
            counts.append(harness->property(QStringLiteral("stateRow_%1").arg(i), "figures")
                              .toMap()
                              .value("count", -1)
                              .toInt());
        return counts;
    }
    qreal barWidth(int state) const
    {
        return harness->property(QStringLiteral("stateBar_%1").arg(state), "width").toReal();
    }
    qreal fillWidth(int state) const
    {
        const QQuickItem* bar = harness->find(QStringLiteral("stateBar_%1").arg(state));
        const auto* fill = bar ? bar->findChild<QQuickItem*>(QStringLiteral("fill")) : nullptr;
        return fill ? fill->width() : -1;
    }
    QString word(const QString& itemId, const QString& code) const
    {
        const auto item = harness->registry().loadedContent().item(itemId);
        return item ? item->wordFor(code).value_or(itemId) : QString();
    }
    int wordsOfAda() const
    {
        return harness->registry()
            .appDatabase()
            .wordProgressRows()
            .where(QStringLiteral("profile_id"), kAda)
            .size();
    }

    e2e::MemoryTable table() const { return e2e::MemoryTable(*harness); }
};

QTEST_MAIN(ProgressTest)
#include "ProgressTest.moc"
