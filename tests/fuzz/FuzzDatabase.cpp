// Opening a database file made of the input, as start-up does: the word progress, rewards,
// looks and custom themes load, or the first failure ends the load with an exception that
// start-up logs. Then the app goes on writing to it.
#include "FuzzSupport.h"
#include "custom_themes/CustomThemeService.h"
#include "customization/LookService.h"
#include "db/AppDatabase.h"
#include "learning/SrsService.h"
#include "rewards/RewardService.h"

#include <QDateTime>
#include <QFile>
#include <qcoro/qcorotask.h>

using namespace lunaroo;

namespace {

QDateTime fixedNow()
{
    return QDateTime::fromSecsSinceEpoch(1'780'000'000);
}

QCoro::Task<> startUpAndPlay(AppDatabase& database)
{
    SrsService srs(database, fixedNow);
    RewardService rewards(database, fixedNow, seededRandom(7));
    LookService looks(database);
    CustomThemeService themes(database, fixedNow, [] { return qint64(1); });
    co_await srs.load();
    co_await rewards.load();
    co_await looks.load();
    co_await themes.load();
    co_await srs.recordAnswer(QStringLiteral("1"), QStringLiteral("cat"), QStringLiteral("en"),
                              true);
    co_await rewards.grantStars(QStringLiteral("1"), 5, {QStringLiteral("cat")});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz::scratchFolder();
    const QString path = folder + u'/' + QLatin1String(AppDatabase::fileName);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    AppDatabase database([folder] { return folder; });
    try {
        fuzz::run(startUpAndPlay(database));
    } catch (const std::exception&) {
    }
    database.close();
    return 0;
}
