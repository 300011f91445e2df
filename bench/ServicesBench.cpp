// Per-child services: practice order over 1,000 items, loading 20,000 word-progress rows,
// normalising a 12-megapixel photo, and the start-up loads with 12 custom themes of 12 photos
// each (time and the memory they keep).
#include "custom_themes/CustomThemeService.h"
#include "custom_themes/SquarePhoto.h"
#include "db/AppDatabase.h"
#include "family/FamilyCopy.h"
#include "learning/SrsService.h"
#include "preferences/Preferences.h"
#include "providers/Registry.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace lunaroo;

namespace {

const QDateTime benchNow(QDate(2024, 3, 4), QTime(10, 0), Qt::LocalTime);

// Rows written in one transaction on a side connection (the app writes row by row).
void bulkInsertWordProgress(const QString& folder, int children, int itemsPerChild)
{
    {
        AppDatabase schema([folder] { return folder; });
        schema.open();
        schema.close();
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
        db.setDatabaseName(folder + QStringLiteral("/lunaroo.sqlite"));
        db.open();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO word_progress_rows VALUES (?, ?, ?, ?, ?, ?, ?)"));
        const qint64 now = benchNow.toSecsSinceEpoch();
        for (int c = 0; c < children; ++c) {
            for (int i = 0; i < itemsPerChild; ++i) {
                insert.addBindValue(QStringLiteral("17000000000000%1").arg(c));
                insert.addBindValue(QStringLiteral("item%1").arg(i));
                insert.addBindValue(i % 3 == 0 ? QStringLiteral("es-ES") : QStringLiteral("en-GB"));
                insert.addBindValue(i % 5);
                insert.addBindValue(now - 86400);
                insert.addBindValue(now + (i % 7 - 3) * 86400);
                insert.addBindValue(i % 4);
                insert.exec();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
}

QList<Item> itemList(int count)
{
    QList<Item> items;
    for (int i = 0; i < count; ++i) {
        Item item;
        // ids item3500..item4499, not in id order: half have records (below 4000), half not.
        item.id = QStringLiteral("item%1").arg(3500 + (i * 7919) % count);
        items.append(item);
    }
    return items;
}

void BM_OrderForPractice(benchmark::State& state)
{
    QTemporaryDir dir;
    // Five children with 4,000 records each; the child asked for has records for half of the
    // 1,000 items (some due, some not) and none for the other half.
    bulkInsertWordProgress(dir.path(), 5, 4000);
    AppDatabase db([path = dir.path()] { return path; });
    SrsService srs(db, [] { return benchNow; });
    QCoro::waitFor(srs.load());
    const QList<Item> items = itemList(int(state.range(0)));
    const QString child = QStringLiteral("170000000000002");
    int recorded = 0;
    for (const auto& item : items)
        recorded += srs.progressOf(child, item.id, QStringLiteral("en-GB")).lastSeen != benchNow;
    for (auto _ : state) {
        auto ordered = srs.orderForPractice(items, child, QStringLiteral("en-GB"));
        benchmark::DoNotOptimize(ordered.data());
    }
    state.counters["items"] = double(items.size());
    state.counters["with_records"] = recorded;
    state.counters["map_size"] = double(srs.size());
}
BENCHMARK(BM_OrderForPractice)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SrsLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const int rows = int(state.range(0));
    bulkInsertWordProgress(dir.path(), 4, rows / 4);
    AppDatabase db([path = dir.path()] { return path; });
    SrsService srs(db, [] { return benchNow; });
    for (auto _ : state) {
        QCoro::waitFor(srs.load());
        benchmark::DoNotOptimize(srs.size());
    }
    state.counters["rows"] = double(srs.size());
}
BENCHMARK(BM_SrsLoad)->Arg(20000)->Unit(benchmark::kMillisecond);

// A photo-like picture: smooth light, a few shapes and sensor-like noise (so the JPEG has
// the size of a real photo, unlike a flat test card).
QImage photoLike(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width * 0.3, height);
    sky.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 90, 230));
    sky.setColorAt(1, QColor::fromHsv(int(random.bounded(360)), 140, 120));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 24; ++i) {
        painter.setBrush(QColor::fromHsv(int(random.bounded(360)), 120 + int(random.bounded(120)),
                                         80 + int(random.bounded(170)), 200));
        painter.setPen(Qt::NoPen);
        const int w = width / 12 + int(random.bounded(width / 4));
        const int h = height / 12 + int(random.bounded(height / 4));
        painter.drawEllipse(int(random.bounded(width)) - w / 2, int(random.bounded(height)) - h / 2,
                            w, h);
    }
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = int(random.bounded(13)) - 6;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                           qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

void BM_SquarePhoto(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const QByteArray input = jpeg(photoLike(width, height, 42), 92);
    qsizetype output = 0;
    for (auto _ : state) {
        const auto square = squarePhoto(input);
        if (!square)
            state.SkipWithError("not decoded");
        else
            output = square->size();
    }
    state.counters["input_KB"] = double(input.size()) / 1024;
    state.counters["output_KB"] = double(output) / 1024;
}
BENCHMARK(BM_SquarePhoto)->Args({4000, 3000})->Args({8160, 6120})->Unit(benchmark::kMillisecond);

// 12 custom themes of 12 photos (each a normalised 512×512 JPEG) with a voice on every
// third photo, plus the rest of a family's data: three children with 200 words each.
struct StartupData {
    QTemporaryDir documents;
    QTemporaryDir prefs;
    qint64 mediaBytes = 0;

    StartupData()
    {
        bulkInsertWordProgress(documents.path(), 3, 200);
        AppDatabase db([path = documents.path()] { return path; });
        const QByteArray voice(22050 * 2 * 1, '\x10'); // one second of 16-bit mono at 22050 Hz
        for (int t = 0; t < 12; ++t) {
            const QString theme = QStringLiteral("custom_%1").arg(1700000000000000 + t);
            db.customThemeRows().upsert(CustomThemeRow{theme, QStringLiteral("1001"),
                                                       QStringLiteral("Tema %1").arg(t),
                                                       QStringLiteral("🏠"), t % 2 == 0, benchNow});
            for (int i = 0; i < 12; ++i) {
                const QString item = QStringLiteral("ci_%1").arg(1700000001000000 + t * 100 + i);
                const QByteArray photo =
                    *squarePhoto(jpeg(photoLike(1600, 1200, quint32(t * 12 + i)), 90));
                db.customMediaRows().upsert(
                    CustomMediaRow{CustomThemeService::photoMediaId(item), photo});
                mediaBytes += photo.size();
                std::optional<QString> voiceJson;
                if (i % 3 == 0) {
                    const QString voiceId = CustomThemeService::voiceMediaId(item);
                    db.customMediaRows().upsert(CustomMediaRow{voiceId, voice});
                    mediaBytes += voice.size();
                    voiceJson = QStringLiteral("{\"it\":\"%1\"}").arg(voiceId);
                }
                db.customItemRows().upsert(
                    CustomItemRow{item, theme, CustomThemeService::photoMediaId(item),
                                  QStringLiteral("{\"it\":\"cosa\",\"en\":\"thing\"}"), voiceJson,
                                  std::nullopt, i});
            }
        }
        db.close();
    }

    std::unique_ptr<Registry> registry()
    {
        RegistryOverrides overrides;
        overrides.sharedPreferences =
            std::make_shared<Preferences>(prefs.filePath(QStringLiteral("prefs.ini")));
        overrides.documentsFolder = [path = documents.path()] { return path; };
        return std::make_unique<Registry>(overrides);
    }
};

StartupData& startupData()
{
    static StartupData data;
    return data;
}

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : 0;
}

// Memory kept by the loads: heap bytes in use and resident set, before and after.
void BM_StartupLoadsMemory(benchmark::State& state)
{
    StartupData& data = startupData();
    double heapMb = 0, rssMb = 0, mediaMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const size_t heapBefore = mallinfo2().uordblks;
        const long rssBefore = residentKb();
        state.ResumeTiming();
        auto registry = data.registry();
        QCoro::waitFor(registry->loadPersistentServices());
        state.PauseTiming();
        heapMb = double(mallinfo2().uordblks - heapBefore) / (1024 * 1024);
        rssMb = double(residentKb() - rssBefore) / 1024;
        mediaMb = double(registry->customThemeService().mediaBytes()) / (1024 * 1024);
        registry.reset();
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = heapMb;
    state.counters["rss_MB"] = rssMb;
    state.counters["media_MB"] = mediaMb;
    state.counters["photos"] = 144;
}
BENCHMARK(BM_StartupLoadsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartupLoads(benchmark::State& state)
{
    StartupData& data = startupData();
    for (auto _ : state) {
        auto registry = data.registry();
        QCoro::waitFor(registry->loadPersistentServices());
        benchmark::DoNotOptimize(registry->customThemeService().mediaBytes());
    }
}
BENCHMARK(BM_StartupLoads)->Unit(benchmark::kMillisecond);

void BM_CustomThemeLoad(benchmark::State& state)
{
    StartupData& data = startupData();
    AppDatabase db([path = data.documents.path()] { return path; });
    CustomThemeService themes(db, [] { return benchNow; });
    for (auto _ : state) {
        QCoro::waitFor(themes.load());
        benchmark::DoNotOptimize(themes.mediaBytes());
    }
}
BENCHMARK(BM_CustomThemeLoad)->Unit(benchmark::kMillisecond);

// A copy of that family saved to one file (its size as a counter), then checked and restored
// into another home.
void BM_FamilyCopySave(benchmark::State& state)
{
    StartupData& data = startupData();
    AppDatabase db([path = data.documents.path()] { return path; });
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("family.lunaroo"));
    for (auto _ : state)
        benchmark::DoNotOptimize(FamilyCopy::save(db, {}, file, benchNow));
    state.counters["file_MB"] = double(QFileInfo(file).size()) / (1024 * 1024);
}
BENCHMARK(BM_FamilyCopySave)->Unit(benchmark::kMillisecond);

// What "Restore a copy" does before it asks: the file's own check and its header.
void BM_FamilyCopyCheck(benchmark::State& state)
{
    StartupData& data = startupData();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("family.lunaroo"));
    {
        AppDatabase db([path = data.documents.path()] { return path; });
        FamilyCopy::save(db, {}, file, benchNow);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FamilyCopy::inspect(file));
}
BENCHMARK(BM_FamilyCopyCheck)->Unit(benchmark::kMillisecond);

void BM_FamilyCopyRestore(benchmark::State& state)
{
    StartupData& data = startupData();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("family.lunaroo"));
    {
        AppDatabase db([path = data.documents.path()] { return path; });
        FamilyCopy::save(db, {}, file, benchNow);
    }
    QTemporaryDir home;
    AppDatabase target([path = home.path()] { return path; });
    Preferences prefs(home.filePath(QStringLiteral("prefs.ini")));
    for (auto _ : state)
        benchmark::DoNotOptimize(FamilyCopy::restore(file, target, prefs, {}));
}
BENCHMARK(BM_FamilyCopyRestore)->Unit(benchmark::kMillisecond);

// The part of a restore left on the interface thread: the files swapped, the preferences
// replaced.
void BM_FamilyCopyRestoreSwap(benchmark::State& state)
{
    StartupData& data = startupData();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("family.lunaroo"));
    {
        AppDatabase db([path = data.documents.path()] { return path; });
        FamilyCopy::save(db, {}, file, benchNow);
    }
    QTemporaryDir home;
    AppDatabase target([path = home.path()] { return path; });
    Preferences prefs(home.filePath(QStringLiteral("prefs.ini")));
    for (auto _ : state) {
        state.PauseTiming();
        target.open();
        const FamilyCopy::PreparedRestore prepared =
            FamilyCopy::prepareRestore(file, target.filePath());
        state.ResumeTiming();
        benchmark::DoNotOptimize(FamilyCopy::commitRestore(prepared, target, prefs, {}));
    }
}
BENCHMARK(BM_FamilyCopyRestoreSwap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
