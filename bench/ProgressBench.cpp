// The progress page's history and the printed report for a child with two years of play: the
// figures the page reads when it opens, both pictures painted at the page's size, and the report
// gathered and written. Run on the release build: build/bench/bench/progress_bench.
#include "features/parents/ProgressHistory.h"
#include "features/parents/ProgressReport.h"
#include "history/HistoryCharts.h"
#include "preferences/Preferences.h"
#include "providers/Registry.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <qcoro/qcorotask.h>

using namespace lunaroo;

namespace {

// Times reading, painting and report writing against one seeded household that the benchmarks
// share through home(). Its first call fills a temporary database under this child id and later
// calls reuse it, so the benchmarks can run filtered or in a different order. The page figures are
// also the input of the painting benchmark. The set-up pumps the event loop, so main creates the
// application first and drops the registry before the application goes.
const QString kChild = QStringLiteral("bench-child");

// The two folders are declared before the registry, so they are destroyed after it and its files
// stay in place until it has gone.
struct TwoYears {
    QTemporaryDir documents;
    QTemporaryDir prefs;
    std::unique_ptr<Registry> registry;
    int words = 0;

    TwoYears()
    {
        RegistryOverrides overrides;
        overrides.sharedPreferences =
            std::make_shared<Preferences>(prefs.filePath(QStringLiteral("prefs.ini")));
        overrides.documentsFolder = [path = documents.path()] { return path; };
        registry = std::make_unique<Registry>(overrides);
        ChildProfile child;
        child.id = kChild;
        child.name = QStringLiteral("Ada");
        registry->familyNotifier().upsert(child);
        registry->contentState();
        QElapsedTimer waited;
        waited.start();
        // Loading needs the event loop, which does not run yet, so events are pumped here in
        // slices of up to 20 ms, for at most 30 seconds.
        while (registry->contentState() == Registry::LoadState::loading && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        // 400 learned words (the content's items, as many as there are), and a row a day.
        const QDateTime now = QDateTime::currentDateTime();
        const QString lang = localeCode(registry->settings().targetLanguage);
        // One transaction holds up to 400 words and 731 days. The words go first because the day
        // rows are scaled by their final count.
        registry->appDatabase().inTransaction([&] {
            for (const Item& item : registry->loadedContent().allItems()) {
                if (words == 400)
                    break;
                // The fourth value alternates 3, 4, 3, 4, so 400 words split into 200 and 200,
                // matching the last day row.
                registry->appDatabase().wordProgressRows().upsert(
                    {kChild, item.id, lang, 3 + words % 2, now, now.addDays(30), 5});
                ++words;
            }
            for (int day = 730; day >= 0; --day) {
                DayRecordRow row;
                row.profileId = kChild;
                row.day = now.date().addDays(-day).toString(Qt::ISODate);
                row.lang = lang;
                // Grows in a straight line from 0 on the oldest day to half the words today: with
                // 400 words, 365 days ago gives 365 × 400 / 1460 = 100. Multiplying first keeps
                // the integer division from yielding 0 throughout.
                row.box3 = (730 - day) * words / 1460;
                row.box4 = (730 - day) * words / 1460;
                // Cycles through 0, 10 and 20 minutes, so the history also has days without play.
                row.secondsPlayed = (day % 3) * 600;
                registry->appDatabase().dayRecordRows().upsert(row);
            }
        });
        // Comes after the transaction, so the services load from a database that already holds the
        // two years.
        QCoro::waitFor(registry->loadPersistentServices());
    }
};

TwoYears& home()
{
    static TwoYears twoYears;
    return twoYears;
}

progress::HistoryView pageFigures()
{
    Registry& registry = *home().registry;
    const DayFigures figures = registry.dayFigures(kChild);
    // The stored rows are joined with an entry for today made from the live figures, with no
    // earlier record passed in.
    return progress::historyView(
        registry.playHistory().rows(kChild),
        history::updated(std::nullopt, kChild, registry.now().date(), figures, 0, 0),
        registry.settings().sessionMinutes);
}

// What the progress page reads when it opens: the stored days and today's figures.
void BM_ProgressPageFigures(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pageFigures());
    state.counters["words"] = home().words;
}
BENCHMARK(BM_ProgressPageFigures)->Unit(benchmark::kMillisecond);

// Both pictures painted as the page paints them (900×150 each).
void BM_ProgressPagePictures(benchmark::State& state)
{
    // Gathered before the loop, so the timing covers painting alone.
    const progress::HistoryView view = pageFigures();
    QList<double> learned;
    QList<double> consolidated;
    for (const auto& week : view.weeks) {
        learned.append(week.learned);
        consolidated.append(week.consolidated);
    }
    QList<double> minutes;
    for (const auto& day : view.days)
        minutes.append(day.minutes);
    QImage image(900, 150, QImage::Format_ARGB32_Premultiplied);
    charts::Look look;
    look.font.setPixelSize(13);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        charts::paintArea(painter, image.rect(), view.weekLabels,
                          {{QStringLiteral("a"), Qt::green, learned},
                           {QStringLiteral("b"), Qt::yellow, consolidated}},
                          look);
        // The same image serves both pictures, so the first is wiped before the second is drawn.
        image.fill(Qt::transparent);
        charts::paintBars(painter, image.rect(), view.dayLabels,
                          {QStringLiteral("m"), Qt::blue, minutes}, 30, QStringLiteral("limit"),
                          look);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ProgressPagePictures)->Unit(benchmark::kMillisecond);

// The report: gathered on the interface thread, then written (a worker's part).
void BM_ReportGathered(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(progress::reportData(*home().registry, kChild, "en"));
}
BENCHMARK(BM_ReportGathered)->Unit(benchmark::kMillisecond);

void BM_ReportWritten(benchmark::State& state)
{
    // Gathered once outside the loop; each pass then writes the same file again.
    const auto data = progress::reportData(*home().registry, kChild, "en");
    const QString file = home().documents.filePath(QStringLiteral("report.pdf"));
    int pages = 0;
    for (auto _ : state)
        pages = report::write(*data, file);
    state.counters["pages"] = pages;
    state.counters["words"] = double(data->words.size());
}
BENCHMARK(BM_ReportWritten)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application is constructed, so this must be set
    // before; the benchmark then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // home() is a static that outlives app, so its registry is destroyed here while the
    // application still exists.
    home().registry.reset();
    return 0;
}
